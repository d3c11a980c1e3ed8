// The application shell: start-up, the main window with its menus, picture and system menu,
// the About box and the exit question. This test program has a name of its own
// (TALVANE_APP_TESTS_NAME), which its message boxes carry as the program's carry Talvane.

#include "app/SolverDlg.h"
#include "app/SolverApp.h"
#include "platform/GuideWindow.h"
#include "platform/Menu.h"
#include "platform/NotifyLockout.h"
#include "res/resource.h"
#include "tests/calculators/Calculators.h"
#include "tests/calculators/Monkey.h"
#include "tests/support/GuiTest.h"

#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

#include <cstdlib>
#include <memory>

namespace {

using namespace talvane::test;

CSolverDlg* MainWindow()
{
    return static_cast<CSolverDlg*>(AfxGetMainWnd());
}

QMenuBar* MenuBar()
{
    return MainWindow()->GetSafeWidget()->findChild<QMenuBar*>();
}

// The menu command with this text, on the bar or in one of its pop-ups.
QAction* MenuCommand(const QString& text)
{
    for (QAction* action : MenuBar()->actions()) {
        if (action->text() == text)
            return action;
        if (QMenu* popup = action->menu()) {
            for (QAction* item : popup->actions()) {
                if (item->text() == text)
                    return item;
            }
        }
    }
    ADD_FAILURE() << "no menu command " << text.toStdString();
    return nullptr;
}

void Choose(const QString& text)
{
    if (QAction* action = MenuCommand(text))
        action->trigger();
}

// The template of the dialog in the innermost modal loop, or 0 when the main window's.
UINT OpenTemplate()
{
    CDialog* open = CDialog::GetActiveModal();
    return open == MainWindow() || !open ? 0 : open->GetTemplateID();
}

// Centred within a pixel: odd differences of size cannot split evenly.
void ExpectCentredOver(const QRect& window, const QRect& over)
{
    EXPECT_LE(std::abs(window.center().x() - over.center().x()), 1);
    EXPECT_LE(std::abs(window.center().y() - over.center().y()), 1);
}

class SolverAppTest : public ::testing::Test
{
protected:
    // Runs the program's start-up; the script runs once the main window is up. Returns the
    // main window's DoModal result, which InitInstance itself ignores.
    INT_PTR Start(const std::function<void()>& script)
    {
        INT_PTR result = -1;
        whenModal([&] {
            CSolverDlg* main = MainWindow();
            ASSERT_NE(main, nullptr);
            activate(main->GetSafeWidget());
            auto* window = qobject_cast<QDialog*>(main->GetSafeWidget());
            QObject::connect(window, &QDialog::finished, [&](int r) { result = r; });
            script();
            if (MainWindow())
                endIfOpen(*MainWindow(), IDABORT);
        });
        {
            const ModalWatchdog watchdog;
            EXPECT_FALSE(theApp.InitInstance());
        }
        EXPECT_EQ(AfxGetMainWnd(), nullptr);
        expectScriptsRan();
        return result;
    }

    // Runs the script inside the dialog that the next step opens, then closes it with Cancel.
    static void InNextDialog(UINT expectedTemplate, const std::function<void(CDialog&)>& script)
    {
        whenModal([=] {
            EXPECT_EQ(OpenTemplate(), expectedTemplate);
            CDialog* open = CDialog::GetActiveModal();
            script(*open);
            endIfOpen(*open, IDCANCEL);
        });
    }

    MessageBoxLog m_boxes;
};

TEST_F(SolverAppTest, MainWindowCaptionMenuAndSize)
{
    Start([] {
        QWidget* window = MainWindow()->GetSafeWidget();
        EXPECT_EQ(window->windowTitle(), "Zorvik  Version 3.0");
        EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_FALSE(window->windowIcon().isNull());
        EXPECT_FALSE(window->parentWidget());
        ExpectCentredOver(window->frameGeometry(), window->screen()->availableGeometry());

        QStringList bar;
        for (QAction* action : MenuBar()->actions())
            bar << action->text();
        EXPECT_EQ(bar, QStringList({QStringLiteral("Уравнение"), QStringLiteral("Матрицы"),
                                    QStringLiteral("Степени"), QStringLiteral("Помощь"),
                                    QStringLiteral("Выход")}));
        // In the pop-ups: every calculator of the main window's table, once, and the About item.
        QStringList items;
        for (QAction* action : MenuBar()->actions()) {
            if (QMenu* popup = action->menu()) {
                for (QAction* item : popup->actions())
                    items << item->text();
            }
        }
        EXPECT_EQ(items.size(), qsizetype(std::size(kCalculators)) + 1);
        EXPECT_EQ(items.count(QStringLiteral("О программе")), 1);
        for (const CCalculatorRow& row : kCalculators) {
            const std::string_view title = row.pExercise->title;
            EXPECT_EQ(items.count(QString::fromUtf8(title.data(), title.size())), 1) << title;
        }
        EXPECT_EQ(MenuBar()->actions()[4]->menu(), nullptr);

        // 196 x 9 dialog units below the menu bar; with the classic face, 294 x 15 pixels.
        if (QFontMetrics(window->font()).height() == 13) {
            CRect client;
            MainWindow()->GetClientRect(&client);
            EXPECT_EQ(client.Width(), 294);
            EXPECT_EQ(client.Height(), 15);
        }
    });
}

TEST_F(SolverAppTest, QuadraticOpensOverTheMainWindowWithPlusSignsAndKeepsItsValues)
{
    Start([&] {
        InNextDialog(IDD_QUADRATIC, [](CDialog& dlg) {
            EXPECT_EQ(dlg.GetSafeWidget()->parentWidget(), MainWindow()->GetSafeWidget());
            ExpectCentredOver(dlg.GetSafeWidget()->frameGeometry(),
                              MainWindow()->GetSafeWidget()->frameGeometry());
            for (int plus : {IDC_PLUS_A, IDC_PLUS_B, IDC_PLUS_C})
                EXPECT_TRUE(button(dlg, plus)->isChecked());
            // The sign reaches its member with the next read, which the typing starts.
            click(button(dlg, IDC_MINUS_B));
            typeOver(edit(dlg, IDC_A), "2.50");
        });
        Choose(QStringLiteral("Квадратное"));
        EXPECT_EQ(OpenTemplate(), 0u);

        InNextDialog(IDD_QUADRATIC, [](CDialog& dlg) {
            EXPECT_EQ(edit(dlg, IDC_A)->text(), "2.5");
            EXPECT_TRUE(button(dlg, IDC_MINUS_B)->isChecked());
            EXPECT_FALSE(button(dlg, IDC_PLUS_B)->isChecked());
        });
        Choose(QStringLiteral("Квадратное"));
    });
    EXPECT_TRUE(m_boxes.texts().empty());
}

// Each menu item opens its calculator over the main window, the one the main window holds for
// its command, every sign pair at "+" the first time; the main window is the active modal loop
// again once it closes. The item is called as the calculator's description names it.
TEST_F(SolverAppTest, EveryCalculatorOpensFromItsMenuItemWithPlusSigns)
{
    Start([&] {
        for (const Calculator& calculator : calculators()) {
            const Calculator* c = &calculator;
            SCOPED_TRACE(c->name);
            InNextDialog(c->templateId, [c](CDialog& dlg) {
                EXPECT_EQ(&dlg, MainWindow()->GetCalculator(c->menuCommand));
                EXPECT_EQ(dlg.GetSafeWidget()->parentWidget(), MainWindow()->GetSafeWidget());
                for (const OperandView& op : c->operands) {
                    if (op.sign) {
                        EXPECT_TRUE(button(dlg, op.plus)->isChecked()) << op.name;
                        EXPECT_FALSE(minusButton(dlg, op.plus)->isChecked()) << op.name;
                    }
                    EXPECT_EQ(edit(dlg, op.field)->text(), "0") << op.name;
                }
            });
            Choose(QString::fromUtf8(c->exercise->title.data(), c->exercise->title.size()));
            EXPECT_EQ(OpenTemplate(), 0u);
        }
    });
    EXPECT_TRUE(m_boxes.texts().empty());
}

TEST_F(SolverAppTest, ExitAsksAndOnlyYesEnds)
{
    m_boxes.answers = {IDNO, IDYES};
    const INT_PTR result = Start([&] {
        InNextDialog(IDD_QUADRATIC, [](CDialog& dlg) { typeOver(edit(dlg, IDC_C), "7"); });
        Choose(QStringLiteral("Квадратное"));

        Choose(QStringLiteral("Выход"));
        ASSERT_EQ(m_boxes.requests().size(), 1u);
        const CMessageBoxRequest& question = m_boxes.requests()[0];
        EXPECT_EQ(question.text, "Вы действительно хотите выйти?");
        EXPECT_EQ(question.caption, "Выход?");
        EXPECT_EQ(question.nType, 0x24u);
        EXPECT_EQ(question.pOwner, MainWindow());
        // No: everything as it was.
        EXPECT_TRUE(MainWindow()->GetSafeWidget()->isVisible());
        EXPECT_EQ(MainWindow()->GetCalculator<CQuadraticDlg>()->m_dC, 7);

        Choose(QStringLiteral("Выход"));
        EXPECT_FALSE(MainWindow()->GetSafeWidget()->isVisible());
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_boxes.requests().size(), 2u);
}

TEST_F(SolverAppTest, EnterEscAndTheCloseBoxEndAtOnce)
{
    struct EndCase
    {
        const char* what;
        std::function<void()> act;
        INT_PTR result;
    };
    const EndCase cases[] = {
        {"Enter", [] { QTest::keyClick(MainWindow()->GetSafeWidget(), Qt::Key_Return); }, IDOK},
        {"Esc", [] { QTest::keyClick(MainWindow()->GetSafeWidget(), Qt::Key_Escape); }, IDCANCEL},
        {"close box", [] { MainWindow()->GetSafeWidget()->close(); }, IDCANCEL},
        {"system menu Close", [] { MainWindow()->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0); },
         IDCANCEL},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Start([&] { c.act(); }), c.result);
    }
    EXPECT_TRUE(m_boxes.texts().empty());
}

TEST_F(SolverAppTest, AboutBoxFromTheMenuAndEverySystemCommandFrom16To31)
{
    Start([] {
        InNextDialog(IDD_ABOUTBOX, [](CDialog& about) {
            EXPECT_EQ(about.GetSafeWidget()->windowTitle(), "About");
            // The version line keeps its blanks; its tab advances to the next tab stop.
            const QList<QLabel*> labels = about.GetSafeWidget()->findChildren<QLabel*>();
            QStringList texts;
            for (const QLabel* label : labels)
                texts << label->text();
            ASSERT_EQ(texts.size(), 4);
            EXPECT_FALSE(labels[0]->pixmap().isNull()); // the program's icon, named after it
            EXPECT_EQ(labels[0]->accessibleName(), TALVANE_APP_TESTS_NAME);
            EXPECT_TRUE(texts[1].startsWith("Zorvik ")) << texts[1].toStdString();
            EXPECT_TRUE(texts[1].endsWith("         Version 3.0")) << texts[1].toStdString();
            EXPECT_FALSE(texts[1].contains(u'\t'));
            EXPECT_EQ(about.GetSafeWidget()->parentWidget(), MainWindow()->GetSafeWidget());
            // Enter is the OK command: the box only closes.
            pressKey(about, Qt::Key_Return);
            EXPECT_FALSE(about.GetSafeWidget()->isVisible());
        });
        Choose(QStringLiteral("О программе"));

        for (UINT command = 16; command <= 32; ++command) {
            SCOPED_TRACE(command);
            bool opened = false;
            if (command < 32)
                InNextDialog(IDD_ABOUTBOX, [&](CDialog&) { opened = true; });
            MainWindow()->SendMessage(WM_SYSCOMMAND, command, 0);
            EXPECT_EQ(opened, command < 32);
            EXPECT_TRUE(MainWindow()->GetSafeWidget()->isVisible());
        }
    });
}

TEST_F(SolverAppTest, SystemMenuStandInOffersTheAboutItem)
{
    Start([] {
        CMenu* menu = MainWindow()->GetSystemMenu(FALSE);
        ASSERT_NE(menu, nullptr);
        const std::vector<CMenu::Item>& items = menu->GetItems();
        // The window manager's commands as a Russian desktop words them; the program's own
        // item keeps its text.
        const std::pair<UINT, const char*> standard[] = {
            {SC_RESTORE, "&Восстановить"},
            {SC_MOVE, "&Переместить"},
            {SC_MINIMIZE, "С&вернуть"},
            {SC_CLOSE, "&Закрыть\tAlt+F4"},
        };
        ASSERT_EQ(items.size(), std::size(standard) + 4);
        for (std::size_t i = 0; i < std::size(standard); ++i) {
            EXPECT_EQ(items[i].nID, standard[i].first);
            EXPECT_EQ(items[i].text, standard[i].second);
        }
        // The About item after its separator, then the journal's after its own.
        EXPECT_EQ(items[items.size() - 4].nFlags, MF_SEPARATOR);
        EXPECT_EQ(items[items.size() - 3].nID, UINT{IDM_ABOUTBOX});
        EXPECT_EQ(items[items.size() - 3].text, "&About Talvane...");
        EXPECT_EQ(items[items.size() - 2].nFlags, MF_SEPARATOR);
        EXPECT_EQ(items.back().nID, UINT{IDM_JOURNAL});
        EXPECT_EQ(items.back().text, "Журнал…\tCtrl+J");

        // A right click on the window shows the menu; choosing the About item opens the box.
        bool opened = false;
        whenModal([&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(popup, nullptr);
            QAction* about = popup->actions()[popup->actions().size() - 3];
            EXPECT_EQ(about->text(), "&About Talvane...");
            InNextDialog(IDD_ABOUTBOX, [&](CDialog&) { opened = true; });
            popup->setActiveAction(about);
            QTest::keyClick(popup, Qt::Key_Return);
        });
        QWidget* client = MainWindow()->GetSafeClientWidget();
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                client->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(client, &click);
        EXPECT_TRUE(opened);
    });
}

TEST_F(SolverAppTest, PictureCoversClientPixelsOneToFourHundredFifty)
{
    Start([] {
        QWidget* client = MainWindow()->GetSafeClientWidget();
        // Let the client area be large enough to show the whole picture and a margin.
        client->setFixedSize(470, 310);
        const QImage shot = client->grab().toImage();
        const QImage picture(QStringLiteral(":/images/Background.bmp"));
        ASSERT_FALSE(picture.isNull());
        const QRgb background = shot.pixel(460, 300);
        for (const QPoint outside : {QPoint(0, 0), QPoint(0, 100), QPoint(200, 0), QPoint(451, 100),
                                     QPoint(200, 296), QPoint(451, 296)})
            EXPECT_EQ(shot.pixel(outside), background) << outside.x() << "," << outside.y();
        EXPECT_EQ(shot.pixel(1, 1), picture.pixel(0, 0));
        EXPECT_EQ(shot.pixel(450, 1), picture.pixel(319, 0));
        EXPECT_EQ(shot.pixel(1, 295), picture.pixel(0, 239));
        EXPECT_EQ(shot.pixel(450, 295), picture.pixel(319, 239));
        EXPECT_NE(shot.pixel(1, 1), background);
    });
}

// The main window's message map serves each calculator's command by its number and no other:
// a command that lies between two calculators' (the About box's, the working window's) reaches
// a handler of its own or none, whichever row of the map comes first.
TEST(MainWindowCommands, OnlyTheCalculatorsCommandsReachTheCalculatorHandler)
{
    struct Map : CSolverDlg
    {
        static const CMessageMap* Get() { return GetThisMessageMap(); }
    };
    const auto serves = [](const CMessageEntry& entry, UINT nID) {
        return entry.nMessage == WM_COMMAND && entry.nCode == BN_CLICKED &&
               (entry.ids.empty() ? entry.nID == nID : std::ranges::count(entry.ids, nID) > 0);
    };
    const std::span<const CMessageEntry> rows = Map::Get()->entries;
    const auto calculatorRow =
        std::ranges::find_if(rows, [](const CMessageEntry& entry) { return !entry.ids.empty(); });
    ASSERT_NE(calculatorRow, rows.end()) << "no row for the calculators' commands";

    std::vector<UINT> commands = {ID_EXIT, ID_ABOUT, ID_WORKING, ID_COPY_ANSWER, IDOK, IDCANCEL};
    for (UINT nID = 32768; nID < 32800; ++nID)
        commands.push_back(nID);
    for (const UINT nID : commands) {
        SCOPED_TRACE(nID);
        const bool isCalculators = FindCalculatorRow(nID) >= 0;
        EXPECT_EQ(serves(*calculatorRow, nID), isCalculators);
        // Every other row that serves it is a row for that command alone.
        for (const CMessageEntry& entry : rows) {
            if (&entry != &*calculatorRow && entry.pfn && serves(entry, nID)) {
                EXPECT_FALSE(isCalculators) << "a calculator's command in another row";
            }
        }
    }
    for (const Calculator& c : calculators())
        EXPECT_TRUE(serves(*calculatorRow, c.menuCommand)) << c.name;
    // The About box's and the exit's rows are there, each for its own command.
    for (const UINT nID : {ID_ABOUT, ID_EXIT}) {
        EXPECT_EQ(
            std::ranges::count_if(rows, [&](const CMessageEntry& e) { return serves(e, nID); }), 1)
            << nID;
    }
}

TEST(IconOrigin, HalvesTowardZero)
{
    struct Case
    {
        int width, height, x, y;
    };
    // clang-format off
    const Case cases[] = {
        // client      origin
        {33, 33,       1, 1},  // one pixel wider than the icon
        {32, 32,       0, 0},  // as wide as the icon
        {30, 30,       0, 0},  // two narrower: 0, not -1
        {29, 31,      -1, 0},
        {294, 15,    131, -8},
    };
    // clang-format on
    for (const Case& c : cases) {
        const CIconOrigin at = IconOrigin(CRect{0, 0, c.width, c.height}, 32, 32);
        EXPECT_EQ(at.x, c.x) << c.width;
        EXPECT_EQ(at.y, c.y) << c.height;
    }
}

TEST_F(SolverAppTest, F1ReachesTheHelpHandlerFromEveryWindow)
{
    std::vector<std::string> requests;
    CHelpViewer previous =
        AfxSetHelpViewer([&](const CString& file) { requests.push_back(file.Str()); });
    Start([&] {
        // Without a help file of the application's name, the program's own guide.
        QTest::keyClick(MainWindow()->GetSafeWidget(), Qt::Key_F1);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_TRUE(requests[0].ends_with("/share/" TALVANE_APP_TESTS_NAME "/guide.html"))
            << requests[0];
        EXPECT_TRUE(QFile::exists(QString::fromStdString(requests[0])));

        InNextDialog(IDD_QUADRATIC, [&](CDialog& dlg) {
            QTest::keyClick(edit(dlg, IDC_B), Qt::Key_F1);
            ASSERT_EQ(requests.size(), 2u);
            EXPECT_EQ(requests[1], requests[0]);
            EXPECT_TRUE(dlg.GetSafeWidget()->isVisible());
            EXPECT_EQ(edit(dlg, IDC_B)->text(), "0");
        });
        Choose(QStringLiteral("Квадратное"));
    });

    // Where a help file of the application's name lies beside it, that file. (In this test, not
    // one of its own: it would be beside the same program as the one above, run in parallel.)
    const QString helpFile =
        QCoreApplication::applicationDirPath() + "/" TALVANE_APP_TESTS_NAME ".hlp";
    QFile file(helpFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    requests.clear();
    Start([] { QTest::keyClick(MainWindow()->GetSafeWidget(), Qt::Key_F1); });
    QFile::remove(helpFile);
    AfxSetHelpViewer(std::move(previous));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], helpFile.toStdString());

#ifdef Q_OS_WIN
    // Installed on Windows, the guide lies beside the program, and is found before share/'s.
    const QString besideGuide = QCoreApplication::applicationDirPath() + "/guide.html";
    QFile guide(besideGuide);
    ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
    guide.close();
    requests.clear();
    previous = AfxSetHelpViewer([&](const CString& file) { requests.push_back(file.Str()); });
    Start([] { QTest::keyClick(MainWindow()->GetSafeWidget(), Qt::Key_F1); });
    QFile::remove(besideGuide);
    AfxSetHelpViewer(std::move(previous));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(QString::fromStdString(requests[0]), besideGuide);
#endif
}

// F1 shows the guide in the program's own window whatever the desktop's viewer does: there is
// none, it fails, or it works. The window stays one: F1 in a calculator brings it forward over
// the calculator, it outlives the calculator, F1 in it opens nothing new and Esc closes it.
// "Открыть в браузере" hands the guide to the desktop's viewer, and where that cannot take it,
// the user learns where the file lies.
TEST_F(SolverAppTest, F1ShowsTheGuideInTheProgramsOwnWindowWhateverTheViewer)
{
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString opened = bin.filePath("opened");
    const auto opener = [&](const QString& folder, const QByteArray& script) {
        QDir().mkpath(folder);
        QFile file(folder + "/xdg-open");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + script);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return folder;
    };
    struct Case
    {
        const char* what;
        QString path;      // PATH while the program runs
        bool browserTakes; // the desktop's viewer takes the guide
    };
#ifdef Q_OS_WIN
    // There the viewer is the shell's for the file type, which the toolkit reaches, not an
    // xdg-open found on PATH: a stand-in takes the toolkit's call where a viewer works, and
    // without it the offscreen platform has none. The shell tells only whether a viewer could be
    // started, so a viewer that fails is the case of none.
    (void)opener;
    const Case cases[] = {
        {"no viewer", "/nonexistent", false},
        {"a working viewer", "/nonexistent", true},
    };
#else
    const Case cases[] = {
        {"no viewer", "/nonexistent", false},
        {"a failing viewer", opener(bin.filePath("failing"), "exit 3\n"), false},
        {"a working viewer",
         opener(bin.filePath("working"), "printf %s \"$1\" > '" + opened.toUtf8() + "'\n"), true},
    };
#endif
    const QString guide = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                          QStringLiteral("/../share/app_tests/guide.html"));
    ASSERT_TRUE(QFile::exists(guide));
    const CHelpViewer previous = AfxSetHelpViewer({}); // the program's own
    const QByteArray path = qgetenv("PATH");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qputenv("PATH", c.path.toUtf8());
        QFile::remove(opened);
#ifdef Q_OS_WIN
        std::unique_ptr<FileViewerStandIn> viewer;
        if (c.browserTakes)
            viewer = std::make_unique<FileViewerStandIn>(opened);
#endif
        m_boxes.clear();
        Start([&] {
            QTest::keyClick(MainWindow()->GetSafeWidget(), Qt::Key_F1);
            QPointer<QWidget> window = talvane::guideWindow();
            ASSERT_NE(window, nullptr);
            auto* browser = window->findChild<QTextBrowser*>();
            ASSERT_NE(browser, nullptr);
            EXPECT_EQ(window->windowTitle(), "Talvane — руководство пользователя");
            EXPECT_TRUE(browser->toPlainText().contains("Ход решения"));
            // The screenshots the guide holds as data are shown.
            int pictures = 0;
            for (QTextBlock block = browser->document()->begin(); block.isValid();
                 block = block.next()) {
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    const QTextCharFormat format = it.fragment().charFormat();
                    if (!format.isImageFormat())
                        continue;
                    const QVariant image = browser->document()->resource(
                        QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
                    EXPECT_FALSE(image.value<QImage>().isNull()) << "a picture is missing";
                    ++pictures;
                }
            }
            EXPECT_GT(pictures, 0);
            // The contents lead to their sections: a click on one brings its heading up.
            QTextCursor link = browser->document()->find("Клавиатура");
            ASSERT_FALSE(link.isNull());
            ASSERT_TRUE(link.charFormat().isAnchor()) << "the first mention is the contents'";
            link.setPosition(link.selectionStart() + 2);
            window->show();
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, {},
                              browser->cursorRect(link).center());
            QTextCursor heading = link;
            do
                heading = browser->document()->find("Клавиатура", heading,
                                                    QTextDocument::FindCaseSensitively);
            while (!heading.isNull() && heading.blockFormat().headingLevel() != 2);
            ASSERT_FALSE(heading.isNull());
            EXPECT_GT(browser->verticalScrollBar()->value(), 0);
            EXPECT_LT(std::abs(browser->cursorRect(heading).top()),
                      browser->viewport()->height() / 4);
            // F1 in the guide itself opens nothing new.
            QTest::keyClick(browser, Qt::Key_F1);
            EXPECT_EQ(talvane::guideWindow(), window);

            InNextDialog(IDD_QUADRATIC, [&](CDialog& dlg) {
                QTest::keyClick(edit(dlg, IDC_B), Qt::Key_F1);
                EXPECT_EQ(talvane::guideWindow(), window) << "one guide, brought forward";
                // Over the calculator, where its modal loop lets the user reach it.
                EXPECT_EQ(window->parentWidget(), dlg.GetSafeWidget());
                EXPECT_EQ(edit(dlg, IDC_B)->text(), "0");
            });
            Choose(QStringLiteral("Квадратное"));
            ASSERT_EQ(talvane::guideWindow(), window) << "it outlives the calculator";
            EXPECT_EQ(window->parentWidget(), MainWindow()->GetSafeWidget());

            QPushButton* inBrowser = nullptr;
            for (QPushButton* button : window->findChildren<QPushButton*>()) {
                if (button->text() == "Открыть в браузере")
                    inBrowser = button;
            }
            ASSERT_NE(inBrowser, nullptr);
            click(inBrowser);
            // The viewer runs apart; its answer is awaited, bounded.
            QDeadlineTimer deadline(10000);
            while (!deadline.hasExpired() && m_boxes.requests().empty() && !QFile::exists(opened))
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            if (c.browserTakes) {
                QFile file(opened);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                EXPECT_EQ(QUrl(QString::fromUtf8(file.readAll())).toLocalFile(), guide);
                EXPECT_TRUE(m_boxes.requests().empty());
            } else {
                ASSERT_EQ(m_boxes.requests().size(), 1u);
                const CMessageBoxRequest& box = m_boxes.requests()[0];
                EXPECT_TRUE(QString::fromStdString(box.text.Str())
                                .endsWith(u'\n' + QDir::toNativeSeparators(guide)))
                    << box.text.Str();
                EXPECT_EQ(box.caption, TALVANE_APP_TESTS_NAME);
                EXPECT_EQ(box.nType, UINT(MB_OK | MB_ICONEXCLAMATION));
            }
            EXPECT_EQ(talvane::guideWindow(), window) << "the guide stays open";

            QTest::keyClick(browser, Qt::Key_Escape);
            EXPECT_EQ(talvane::guideWindow(), nullptr);
            EXPECT_NE(MainWindow(), nullptr) << "Esc closed the guide only";
        });
    }
    qputenv("PATH", path);
    AfxSetHelpViewer(previous);
}

// The program's file name without its extension: Talvane for the program, this test program's
// own name here, and the same through a link of another name (packaging.LowerCaseLinkKeepsCaption).
TEST_F(SolverAppTest, MessageBoxesAreCaptionedWithTheProgramsName)
{
    Start([&] {
        InNextDialog(IDD_QUADRATIC, [](CDialog& dlg) { typeOver(edit(dlg, IDC_A), "x"); });
        Choose(QStringLiteral("Квадратное"));
    });
    ASSERT_EQ(m_boxes.requests().size(), 1u);
    EXPECT_EQ(m_boxes.requests()[0].caption, TALVANE_APP_TESTS_NAME);
    EXPECT_EQ(m_boxes.requests()[0].text, "Please enter a number.");
}

} // namespace

namespace {

using namespace talvane::test;

class NewUserTest : public SolverAppTest
{};

// A key as the window system delivers it: to the open pop-up, else to the widget with the
// keyboard focus, else to the main window. Alt alone is pressed and released.
void Type(Qt::Key key)
{
    QWidget* target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        target = MainWindow()->GetSafeWidget();
    if (key == Qt::Key_Alt) {
        QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(target, Qt::Key_Alt);
    } else {
        QTest::keyClick(target, key);
    }
}

void Type(std::initializer_list<Qt::Key> keys)
{
    for (const Qt::Key key : keys)
        Type(key);
}

void ClickTitle(int index)
{
    QMenuBar* bar = MenuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions()[index]).center());
}

// The highlighted title of the menu bar, or "" outside menu mode.
QString HighlightedTitle()
{
    const QAction* active = MenuBar()->activeAction();
    return active ? active->text() : QString();
}

// The title whose pop-up is open, or "" with none open.
QString OpenPopup()
{
    const QWidget* popup = QApplication::activePopupWidget();
    for (const QAction* title : MenuBar()->actions()) {
        if (popup && title->menu() == popup)
            return title->text();
    }
    return popup ? QStringLiteral("(another pop-up)") : QString();
}

// Menu mode from the keyboard: Alt and F10 enter it with the first title highlighted, Left and
// Right move round the titles, Down and Enter open, and each Esc goes back one step: an open
// pop-up closes, then menu mode ends, and only an Esc outside menu mode ends the program.
TEST_F(NewUserTest, MenuModeKeysAndTheEscSequence)
{
    struct Case
    {
        const char* what;
        std::function<void()> keys;
        const char* highlighted; // "" outside menu mode
        const char* popup;       // "" with none open
    };
    // clang-format off
    const Case cases[] = {
        {"Alt",                            [] { Type({Qt::Key_Alt}); },                                 "Уравнение", ""},
        {"F10",                            [] { Type({Qt::Key_F10}); },                                 "Уравнение", ""},
        {"Alt, Right",                     [] { Type({Qt::Key_Alt, Qt::Key_Right}); },                  "Матрицы",   ""},
        {"F10, Right, Right, Left",        [] { Type({Qt::Key_F10, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}); }, "Матрицы", ""},
        {"F10, Left: round to the last",   [] { Type({Qt::Key_F10, Qt::Key_Left}); },                   "Выход",     ""},
        {"Alt, Right, Down",               [] { Type({Qt::Key_Alt, Qt::Key_Right, Qt::Key_Down}); },    "Матрицы",   "Матрицы"},
        {"F10, Enter",                     [] { Type({Qt::Key_F10, Qt::Key_Return}); },                 "Уравнение", "Уравнение"},
        {"Alt, Right, Down, Esc",          [] { Type({Qt::Key_Alt, Qt::Key_Right, Qt::Key_Down, Qt::Key_Escape}); }, "Матрицы", ""},
        {"Alt, Right, Down, Esc, Esc",     [] { Type({Qt::Key_Alt, Qt::Key_Right, Qt::Key_Down, Qt::Key_Escape, Qt::Key_Escape}); }, "", ""},
        {"a click on a title, Esc",        [] { ClickTitle(0); Type({Qt::Key_Escape}); },               "Уравнение", ""},
        {"a click on a title, Esc, Esc",   [] { ClickTitle(0); Type({Qt::Key_Escape, Qt::Key_Escape}); }, "",        ""},
        {"Alt, Alt",                       [] { Type({Qt::Key_Alt, Qt::Key_Alt}); },                    "",          ""},
        {"F10, F10",                       [] { Type({Qt::Key_F10, Qt::Key_F10}); },                    "",          ""},
        {"F10, Right, Alt",                [] { Type({Qt::Key_F10, Qt::Key_Right, Qt::Key_Alt}); },     "",          ""},
        {"Alt, Esc, Alt",                  [] { Type({Qt::Key_Alt, Qt::Key_Escape, Qt::Key_Alt}); },    "Уравнение", ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Start([&] {
                      c.keys();
                      EXPECT_EQ(HighlightedTitle(), QString::fromUtf8(c.highlighted));
                      EXPECT_EQ(OpenPopup(), QString::fromUtf8(c.popup));
                      // Back out one step at a time; the window stays until the last Esc.
                      const int steps = (*c.popup ? 1 : 0) + (*c.highlighted ? 1 : 0);
                      for (int i = 0; i < steps; ++i) {
                          Type(Qt::Key_Escape);
                          ASSERT_TRUE(MainWindow()->GetSafeWidget()->isVisible())
                              << "Esc " << i + 1;
                      }
                      EXPECT_EQ(HighlightedTitle(), "");
                      EXPECT_EQ(OpenPopup(), "");
                      Type(Qt::Key_Escape);
                      EXPECT_FALSE(MainWindow()->GetSafeWidget()->isVisible());
                  }),
                  IDCANCEL);
    }
    EXPECT_TRUE(m_boxes.texts().empty());
}

// Every menu command is reached from the keyboard alone: the title by Right, the item by Down,
// Enter to choose; "Выход", a command on the bar itself, by Enter on its title.
TEST_F(NewUserTest, EveryMenuCommandIsReachedByTheKeys)
{
    struct Case
    {
        int right, down;
        UINT opens; // the dialog's template, or 0 for the exit question
    };
    // clang-format off
    const Case cases[] = {
        {0, 0, IDD_QUADRATIC},
        {1, 0, IDD_SYSTEM3},
        {1, 1, IDD_SYSTEM4},
        {2, 0, IDD_POWER},
        {2, 1, IDD_ROOT},
        {3, 0, IDD_ABOUTBOX},
        {4, 0, 0},
    };
    // clang-format on
    m_boxes.answers = {IDNO};
    Start([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.opens);
            bool opened = false;
            if (c.opens)
                InNextDialog(c.opens, [&](CDialog& dlg) {
                    opened = true;
                    pressKey(dlg, Qt::Key_Escape);
                });
            // The window a user works in, active again once the last dialog has closed.
            activate(MainWindow()->GetSafeWidget());
            Type(Qt::Key_F10);
            for (int i = 0; i < c.right; ++i)
                Type(Qt::Key_Right);
            if (c.opens) {
                Type(Qt::Key_Down);
                for (int i = 0; i < c.down; ++i)
                    Type(Qt::Key_Down);
            }
            m_boxes.clear();
            Type(Qt::Key_Return);
            if (c.opens) {
                EXPECT_TRUE(opened);
            } else {
                ASSERT_EQ(m_boxes.texts().size(), 1u);
                EXPECT_EQ(m_boxes.texts()[0], "Вы действительно хотите выйти?");
            }
            // The command ended menu mode; the main window is as it was.
            EXPECT_EQ(HighlightedTitle(), "");
            EXPECT_TRUE(MainWindow()->GetSafeWidget()->isVisible());
        }
    });
}

// Menu mode shows: the highlighted title looks different from its usual self, and only that
// one; moving on puts the first title back as it was.
TEST_F(NewUserTest, TheHighlightedTitleIsVisible)
{
    Start([] {
        QMenuBar* bar = MenuBar();
        const auto titleImage = [bar](int index) {
            const QRect r = bar->actionGeometry(bar->actions()[index]);
            return bar->grab(r).toImage();
        };
        const auto changed = [](const QImage& a, const QImage& b) {
            qsizetype n = 0;
            for (int y = 0; y < a.height(); ++y) {
                for (int x = 0; x < a.width(); ++x)
                    n += a.pixel(x, y) != b.pixel(x, y);
            }
            return static_cast<double>(n) / (a.width() * a.height());
        };
        const QImage first = titleImage(0), second = titleImage(1);
        Type(Qt::Key_Alt);
        EXPECT_GT(changed(titleImage(0), first), 0.5);
        EXPECT_EQ(changed(titleImage(1), second), 0);
        Type(Qt::Key_Right);
        EXPECT_EQ(changed(titleImage(0), first), 0);
        EXPECT_GT(changed(titleImage(1), second), 0.5);
        Type(Qt::Key_Escape);
        EXPECT_EQ(changed(titleImage(1), second), 0);
    });
}

// The Menu key and Shift+F10 open the window's own menu, as a right click does. The window
// system delivers the Menu key as a keyboard request for a context menu, to the widget with
// the focus or else the window; Shift+F10 arrives as a key.
TEST_F(NewUserTest, TheMenuKeyAndShiftF10OpenTheSystemMenuStandIn)
{
    const std::function<void(QWidget*)> presses[] = {
        [](QWidget* target) {
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                      target->mapToGlobal(QPoint(0, 0)));
            QApplication::sendEvent(target, &menuKey);
        },
        [](QWidget* target) { QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier); },
    };
    for (const auto& press : presses) {
        Start([&press] {
            QString about, last;
            whenModal([&] {
                auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                ASSERT_NE(popup, nullptr);
                const QList<QAction*> actions = popup->actions();
                about = actions.size() >= 3 ? actions[actions.size() - 3]->text() : QString();
                last = actions.back()->text();
                popup->close();
            });
            QWidget* focus = QApplication::focusWidget();
            press(focus ? focus : MainWindow()->GetSafeWidget());
            EXPECT_EQ(about, "&About Talvane...");
            EXPECT_EQ(last, "Журнал…\tCtrl+J");
        });
    }
}

} // namespace

namespace {

using namespace talvane::test;

// A window manager that minimises a dialog despite its hints (openbox does, with its owner):
// both come back at once; the main window, which has a minimise box, may stay minimised.
TEST_F(NewUserTest, AMinimisedDialogComesBackWithItsOwner)
{
    Start([] {
        QWidget* main = MainWindow()->GetSafeWidget();
        InNextDialog(IDD_ABOUTBOX, [main](CDialog& about) {
            QWidget* box = about.GetSafeWidget();
            main->showMinimized();
            box->showMinimized();
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return !box->isMinimized() && !main->isMinimized(); }, 2000));
            EXPECT_TRUE(box->isVisible());
        });
        Choose(QStringLiteral("О программе"));

        main->showMinimized();
        QTest::qWait(20);
        EXPECT_TRUE(main->isMinimized());
        main->showNormal();
    });
}

} // namespace

namespace {

using namespace talvane::test;

// The main window through a seeded random walk: its menus open every calculator (where a walk of
// its own runs), the About box and the exit question (answered either way), keys and clicks on
// the window, and the program started again whenever it ends. After every step no modal loop is
// left behind and no exchange has begun inside another. TALVANE_MONKEY_SEED replays it;
// TALVANE_MONKEY_STEPS sets its length (10000 by default, the calculators' steps included).
TEST_F(SolverAppTest, ARandomWalkThroughTheMainWindowLeavesNothingOpen)
{
    const std::uint64_t steps = envNumber("TALVANE_MONKEY_STEPS", 10000);
    std::mt19937_64 random(monkeySeed());
    const auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    const CHelpViewer viewer = AfxSetHelpViewer([](const CString&) {});
    std::uint64_t done = 0;
    const auto where = [&] {
        return "step " + std::to_string(done) +
               " (replay with TALVANE_MONKEY_SEED=" + std::to_string(monkeySeed()) + ")";
    };
    for (int run = 1; done < steps && !HasFailure(); ++run) {
        Start([&] {
            while (done < steps && MainWindow() && MainWindow()->GetSafeWidget()->isVisible() &&
                   !HasFailure()) {
                QWidget* window = MainWindow()->GetSafeWidget();
                ++done;
                m_boxes.clear(); // a long walk keeps only its last step's boxes
                switch (pick(10)) {
                case 0:
                case 1:
                case 2:
                case 3: {
                    const Calculator& c = calculators()[pick(calculators().size())];
                    InNextDialog(c.templateId, [&](CDialog& dlg) {
                        Monkey monkey(c, dlg, random, "run " + std::to_string(run), &m_boxes);
                        monkey.expectFieldsShowTheMembers();
                        done += monkey.walk(1 + pick(40));
                    });
                    Choose(QString::fromUtf8(c.exercise->title.data(), c.exercise->title.size()));
                    break;
                }
                case 4:
                    InNextDialog(IDD_ABOUTBOX, [&](CDialog& about) {
                        pressKey(about, pick(2) ? Qt::Key_Return : Qt::Key_Escape);
                    });
                    if (pick(2))
                        Choose(QStringLiteral("О программе"));
                    else
                        MainWindow()->SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
                    break;
                case 5:
                    m_boxes.answers = {pick(8) == 0 ? IDYES : IDNO};
                    Choose(QStringLiteral("Выход"));
                    break;
                case 6:
                    QTest::keyClick(window, Qt::Key_F1);
                    break;
                case 7: {
                    whenModal([] {
                        if (QWidget* popup = QApplication::activePopupWidget())
                            popup->close();
                    });
                    QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                           window->mapToGlobal(QPoint(0, 0)));
                    QApplication::sendEvent(window, &menu);
                    break;
                }
                case 8:
                    QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
                    QTest::keyRelease(window, Qt::Key_Alt);
                    break;
                default:
                    if (pick(8) == 0) {
                        QWidget* focus = QApplication::focusWidget();
                        QTest::keyClick(focus ? focus : window,
                                        pick(2) ? Qt::Key_Escape : Qt::Key_Return);
                    }
                    break;
                }
                // A menu the keys opened (Alt, then Enter) stays open until it is dismissed, as
                // a user dismisses it: with Esc.
                if (QWidget* popup = QApplication::activePopupWidget()) {
                    QTest::keyClick(popup, Qt::Key_Escape);
                    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << where();
                }
                EXPECT_EQ(AfxGetLockoutWindow(), nullptr) << where();
                EXPECT_EQ(AfxLockoutReentries(), 0) << where();
                if (MainWindow() && window->isVisible()) {
                    EXPECT_EQ(CDialog::GetActiveModal(), MainWindow()) << where();
                }
            }
        });
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << where();
    }
    AfxSetHelpViewer(viewer);
}

} // namespace
