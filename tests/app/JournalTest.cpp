// The journal as a user meets it: every "Ответ" kept, the window "Журнал" on Ctrl+J or the
// system menu, an entry reopened with Enter or a double click, copied, saved, opened, cleared,
// the setting, and a file that is damaged or cannot be written.
#include "journal/Journal.h"
#include "app/SolverApp.h"
#include "app/SolverDlg.h"
#include "calculators/PowerDlg.h"
#include "calculators/QuadraticDlg.h"
#include "platform/JournalFile.h"
#include "platform/JournalWindow.h"
#include "res/resource.h"
#include "tests/support/GuiTest.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListView>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>

namespace {

using namespace talvane::test;

CSolverDlg* MainWindow()
{
    return static_cast<CSolverDlg*>(AfxGetMainWnd());
}

QString JournalPath()
{
    return QString::fromUtf8(CJournalFile::GetDefaultPath().GetString());
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QWidget* JournalWindow()
{
    return MainWindow()->GetJournal().GetWindow().GetSafeWidget();
}

QListView* JournalList()
{
    QWidget* window = JournalWindow();
    return window ? window->findChild<QListView*>() : nullptr;
}

QAbstractButton* JournalButton(const QString& text)
{
    QWidget* window = JournalWindow();
    if (!window)
        return nullptr;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (b->text() == text)
            return b;
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

QStringList Rows()
{
    QStringList rows;
    if (QListView* list = JournalList()) {
        for (int i = 0; i < list->model()->rowCount(); ++i)
            rows << list->model()->index(i, 0).data().toString();
    }
    return rows;
}

// Ctrl+J in a window that the user works in.
void PressCtrlJ(CWnd& wnd)
{
    // The offscreen platform does not always hand the activation back to a calculator when
    // another window went away; a window manager does.
    QApplication::setActiveWindow(wnd.GetSafeWidget()->window());
    activate(wnd.GetSafeWidget()->window());
    pressKey(wnd, Qt::Key_J, Qt::ControlModifier);
}

// Runs the events queued so far, as the event loop does between two keys.
void RunQueued()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

struct Operand
{
    int nField;
    int nPlus;
    const char* text;
};

class JournalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test starts with no journal, kept between runs.
        QDir folder = QFileInfo(JournalPath()).absoluteDir();
        folder.removeRecursively();
        QFile::remove(folder.absolutePath()); // where a test made a file of it
        AfxSetJournalKept(TRUE);
    }
    void TearDown() override
    {
        AfxSetFileDialogPresenter({});
        QFile::remove(QFileInfo(JournalPath()).absolutePath());
        AfxSetJournalKept(TRUE);
    }

    void Start(const std::function<void()>& script)
    {
        whenModal([&] {
            ASSERT_NE(MainWindow(), nullptr);
            activate(MainWindow()->GetSafeWidget());
            script();
            if (MainWindow())
                endIfOpen(*MainWindow(), IDABORT);
        });
        {
            const ModalWatchdog watchdog;
            EXPECT_FALSE(theApp.InitInstance());
        }
        expectScriptsRan();
    }

    // Opens a calculator from the menu, enters the operands, presses "Ответ", then runs the
    // script in it and closes it with Cancel.
    static void Solve(UINT nCommand, std::vector<Operand> operands,
                      const std::function<void(CDialog&)>& then = {})
    {
        whenModal([=] {
            CDialog& dlg = *CDialog::GetActiveModal();
            for (const Operand& op : operands)
                enterSigned(dlg, op.nField, op.nPlus, QString::fromUtf8(op.text));
            click(button(dlg, IDC_ANSWER));
            if (then)
                then(dlg);
            endIfOpen(dlg, IDCANCEL);
        });
        MainWindow()->SendMessage(WM_COMMAND, nCommand);
    }
    static void SolveQuadratic(const char* a, const char* b, const char* c,
                               const std::function<void(CDialog&)>& then = {})
    {
        Solve(ID_QUADRATIC,
              {{IDC_A, IDC_PLUS_A, a}, {IDC_B, IDC_PLUS_B, b}, {IDC_C, IDC_PLUS_C, c}}, then);
    }

    MessageBoxLog m_boxes;
};

TEST_F(JournalTest, EveryAnswerIsAppendedAndListedWithTheNewestSelected)
{
    Start([&] {
        SolveQuadratic("1", "-3", "2");
        Solve(ID_POWER, {{IDC_A, IDC_POWER_PLUS_A, "2"}, {IDC_N, IDC_PLUS_N, "10"}});
        // Written at once, before anything has read the file.
        EXPECT_FALSE(MainWindow()->GetJournal().IsLoaded());
        const QList<QByteArray> lines = Contents(JournalPath()).split('\n');
        ASSERT_EQ(lines.size(), 5);
        EXPECT_EQ(lines[0], "quadratic 1 -3 2");
        EXPECT_TRUE(lines[1].startsWith("# 20")) << lines[1].toStdString();
        EXPECT_TRUE(lines[1].endsWith("Z\tX1 = 2\tX2 = 1")) << lines[1].toStdString();
        EXPECT_EQ(lines[2], "power 2 10");
        EXPECT_TRUE(lines[3].endsWith("Z\tK = 1024"));

        PressCtrlJ(*MainWindow());
        ASSERT_NE(JournalWindow(), nullptr);
        EXPECT_TRUE(JournalWindow()->isVisible());
        EXPECT_EQ(JournalWindow()->windowTitle(), "Журнал");
        const QStringList rows = Rows();
        ASSERT_EQ(rows.size(), 2);
        const JournalEntry& first = MainWindow()->GetJournal().GetJournal().At(0);
        const QString clock = QString::fromStdString(LocalClock(first.time));
        EXPECT_EQ(rows[0], clock + ", квадратное уравнение, A = 1, B = −3, C = 2: X1 = 2, X2 = 1");
        EXPECT_TRUE(rows[1].endsWith(", возведение в степень, A = 2, n = 10: K = 1024"));
        // A screen reader reads the same sentence.
        QListView* list = JournalList();
        EXPECT_EQ(list->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(), rows[0]);
        EXPECT_EQ(list->currentIndex().row(), 1);
        EXPECT_TRUE(list->selectionModel()->isRowSelected(1, {}));
        EXPECT_EQ(JournalWindow()->focusWidget(), list);

        // A new answer comes in below, selected.
        SolveQuadratic("1", "2", "5");
        ASSERT_EQ(Rows().size(), 3);
        EXPECT_TRUE(Rows()[2].endsWith(": X1 = Дискриминант меньше нуля!, X2 = Дискриминант "
                                       "меньше нуля!"));
        EXPECT_EQ(list->currentIndex().row(), 2);
        // Esc closes it.
        QTest::keyClick(list, Qt::Key_Escape);
        EXPECT_FALSE(JournalWindow()->isVisible());
    });
    EXPECT_TRUE(m_boxes.texts().empty());
}

TEST_F(JournalTest, TheSystemMenuItemAndCtrlJInACalculatorOpenIt)
{
    Start([&] {
        // In a calculator, from its own window.
        SolveQuadratic("1", "-3", "2", [](CDialog& dlg) {
            PressCtrlJ(dlg);
            ASSERT_NE(JournalWindow(), nullptr);
            EXPECT_TRUE(JournalWindow()->isVisible());
            // It belongs to the calculator's window while that is open, so the calculator's
            // modal loop does not shut it out.
            EXPECT_EQ(JournalWindow()->parentWidget(), dlg.GetSafeWidget()->window());
            EXPECT_EQ(Rows().size(), 1);
        });
        // The calculator closed: the journal stays open, under the main window.
        ASSERT_NE(JournalWindow(), nullptr);
        EXPECT_TRUE(JournalWindow()->isVisible());
        EXPECT_EQ(JournalWindow()->parentWidget(), MainWindow()->GetSafeWidget()->window());

        // Open while a calculator opens: it goes along with it.
        Solve(ID_POWER, {{IDC_A, IDC_POWER_PLUS_A, "2"}, {IDC_N, IDC_PLUS_N, "10"}},
              [](CDialog& dlg) {
                  EXPECT_TRUE(JournalWindow()->isVisible());
                  EXPECT_EQ(JournalWindow()->parentWidget(), dlg.GetSafeWidget()->window());
                  EXPECT_EQ(Rows().size(), 2);
              });
        QTest::keyClick(JournalList(), Qt::Key_Escape);
        EXPECT_FALSE(JournalWindow()->isVisible());

        // The main window's system menu item.
        MainWindow()->SendMessage(WM_SYSCOMMAND, IDM_JOURNAL);
        EXPECT_TRUE(JournalWindow()->isVisible());
    });
}

// Enter or a double click types the exercise into its calculator and answers it there.
TEST_F(JournalTest, EnterOrADoubleClickReopensTheExerciseInItsCalculator)
{
    const std::function<void(QListView*, int)> ways[] = {
        [](QListView* list, int row) {
            list->setCurrentIndex(list->model()->index(row, 0));
            QTest::keyClick(list, Qt::Key_Return);
        },
        [](QListView* list, int row) {
            const QRect at = list->visualRect(list->model()->index(row, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at.center());
        },
    };
    for (const auto& way : ways) {
        SetUp();
        Start([&] {
            SolveQuadratic("1", "-3", "2");
            SolveQuadratic("2", "5", "1");
            PressCtrlJ(*MainWindow());
            QListView* list = JournalList();
            ASSERT_NE(list, nullptr);
            QTest::keyClick(list, Qt::Key_Home);
            EXPECT_EQ(list->currentIndex().row(), 0);
            bool ran = false;
            whenModal([&] {
                auto& dlg = *static_cast<CQuadraticDlg*>(CDialog::GetActiveModal());
                EXPECT_EQ(dlg.GetTemplateID(), IDD_QUADRATIC);
                EXPECT_EQ(edit(dlg, IDC_A)->text(), "1");
                EXPECT_EQ(edit(dlg, IDC_B)->text(), "3");
                EXPECT_TRUE(minusButton(dlg, IDC_PLUS_B)->isChecked());
                EXPECT_FALSE(button(dlg, IDC_PLUS_B)->isChecked());
                EXPECT_TRUE(button(dlg, IDC_PLUS_A)->isChecked());
                EXPECT_EQ(edit(dlg, IDC_C)->text(), "2");
                EXPECT_EQ(edit(dlg, IDC_X1)->text(), "2");
                EXPECT_EQ(edit(dlg, IDC_X2)->text(), "1");
                // Its last exercise is now that one.
                EXPECT_EQ(dlg.m_dA, 1);
                EXPECT_EQ(dlg.m_nSignB, 1);
                EXPECT_EQ(dlg.m_strX1, "2");
                // The journal went along, and the answer given here is in it.
                EXPECT_EQ(JournalWindow()->parentWidget(), dlg.GetSafeWidget()->window());
                EXPECT_EQ(Rows().size(), 3);
                ran = true;
                endIfOpen(dlg, IDCANCEL);
            });
            way(list, 0);
            RunQueued();
            EXPECT_TRUE(ran);
        });
        EXPECT_TRUE(m_boxes.texts().empty());
    }
}

TEST_F(JournalTest, AnExerciseOfTheOpenCalculatorIsTypedIntoIt)
{
    Start([&] {
        SolveQuadratic("1", "-3", "2");
        SolveQuadratic("2", "5", "1", [](CDialog& dlg) {
            PressCtrlJ(dlg);
            QListView* list = JournalList();
            ASSERT_NE(list, nullptr);
            QTest::keyClick(list, Qt::Key_Up);
            EXPECT_EQ(list->currentIndex().row(), 0);
            QTest::keyClick(list, Qt::Key_Return);
            RunQueued();
            // The same dialog, still open, now with the first exercise and its answer.
            EXPECT_EQ(CDialog::GetActiveModal(), &dlg);
            EXPECT_EQ(edit(dlg, IDC_A)->text(), "1");
            EXPECT_EQ(edit(dlg, IDC_B)->text(), "3");
            EXPECT_TRUE(minusButton(dlg, IDC_PLUS_B)->isChecked());
            EXPECT_EQ(edit(dlg, IDC_X1)->text(), "2");
            EXPECT_EQ(edit(dlg, IDC_X2)->text(), "1");
            EXPECT_EQ(Rows().size(), 3);
        });
    });
    EXPECT_TRUE(m_boxes.texts().empty());
}

TEST_F(JournalTest, AnExerciseOfAnotherCalculatorClosesTheOpenOneAndOpensItsOwn)
{
    Start([&] {
        SolveQuadratic("1", "-3", "2");
        Solve(ID_POWER, {{IDC_A, IDC_POWER_PLUS_A, "2"}, {IDC_N, IDC_PLUS_N, "10"}},
              [](CDialog& dlg) {
                  PressCtrlJ(dlg);
                  QListView* list = JournalList();
                  ASSERT_NE(list, nullptr);
                  list->setCurrentIndex(list->model()->index(0, 0));
                  QTest::keyClick(list, Qt::Key_Return);
                  RunQueued(); // the power calculator ends as Cancel ends it
              });
        bool ran = false;
        whenModal([&] {
            auto& dlg = *static_cast<CQuadraticDlg*>(CDialog::GetActiveModal());
            EXPECT_EQ(dlg.GetTemplateID(), IDD_QUADRATIC);
            EXPECT_EQ(edit(dlg, IDC_X1)->text(), "2");
            ran = true;
            endIfOpen(dlg, IDCANCEL);
        });
        RunQueued();
        EXPECT_TRUE(ran);
        // The power calculator kept its exercise.
        EXPECT_EQ(MainWindow()->GetCalculator<CPowerDlg>()->m_strK, "1024");
    });
}

TEST_F(JournalTest, CopyTakesTheSelectedRowsOneLineEach)
{
    Start([&] {
        SolveQuadratic("1", "-3", "2");
        Solve(ID_POWER, {{IDC_A, IDC_POWER_PLUS_A, "2"}, {IDC_N, IDC_PLUS_N, "10"}});
        PressCtrlJ(*MainWindow());
        click(JournalButton("Копировать"));
        const QString newest = QGuiApplication::clipboard()->text();
        EXPECT_TRUE(newest.endsWith(", возведение в степень, A = 2, n = 10: K = 1024\n"))
            << newest.toStdString();
        EXPECT_EQ(newest.count('\n'), 1);

        QTest::keyClick(JournalList(), Qt::Key_A, Qt::ControlModifier);
        click(JournalButton("Копировать"));
        const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
        ASSERT_EQ(lines.size(), 3);
        EXPECT_TRUE(
            lines[0].endsWith("квадратное уравнение, A = 1, B = −3, C = 2: X1 = 2, X2 = 1"));
        EXPECT_TRUE(lines[1].endsWith("K = 1024"));
    });
}

TEST_F(JournalTest, SaveWritesTheWorksheetOrShowsWhyItCouldNot)
{
    QTemporaryDir dir;
    QString chosen;
    AfxSetFileDialogPresenter([&chosen](BOOL bSave, const char*) {
        EXPECT_TRUE(bSave);
        return CString(chosen.toUtf8().constData());
    });
    Start([&] {
        SolveQuadratic("1", "-3", "2");
        Solve(ID_POWER, {{IDC_A, IDC_POWER_PLUS_A, "2"}, {IDC_N, IDC_PLUS_N, "10"}});
        PressCtrlJ(*MainWindow());

        // One row selected: the whole journal, as its file holds it.
        chosen = dir.filePath("homework.txt");
        click(JournalButton("Сохранить…"));
        EXPECT_EQ(Contents(chosen), Contents(JournalPath()));
        EXPECT_TRUE(Contents(chosen).startsWith("quadratic 1 -3 2\n# "));

        // Several: those.
        QTest::keyClick(JournalList(), Qt::Key_Home, Qt::ShiftModifier);
        chosen = dir.filePath("two.txt");
        click(JournalButton("Сохранить…"));
        EXPECT_EQ(Contents(chosen).count('\n'), 4);
        EXPECT_TRUE(m_boxes.texts().empty());

        // A folder that is not there: the reason in a message box, the journal as it was.
        chosen = dir.filePath("no such folder/homework.txt");
        const QByteArray before = Contents(JournalPath());
        click(JournalButton("Сохранить…"));
        ASSERT_EQ(m_boxes.texts().size(), 1u);
        EXPECT_NE(m_boxes.texts()[0].find("Не удалось сохранить журнал в файл"), std::string::npos);
        EXPECT_NE(m_boxes.texts()[0].find("homework.txt"), std::string::npos);
        EXPECT_EQ(Rows().size(), 2);
        EXPECT_EQ(Contents(JournalPath()), before);

        // Cancelled: nothing.
        m_boxes.clear();
        chosen.clear();
        click(JournalButton("Сохранить…"));
        EXPECT_TRUE(m_boxes.texts().empty());
    });
}

TEST_F(JournalTest, OpenAnswersAWorksheetAndListsTheLinesThatAreNotExercises)
{
    QTemporaryDir dir;
    const QString sheet = dir.filePath("sheet.txt");
    WriteBytes(sheet, "# homework\nroot 16 -4\npower x 2\n");
    AfxSetFileDialogPresenter([&sheet](BOOL bSave, const char*) {
        EXPECT_FALSE(bSave);
        return CString(sheet.toUtf8().constData());
    });
    Start([&] {
        PressCtrlJ(*MainWindow());
        click(JournalButton("Открыть…"));
        const QStringList rows = Rows();
        ASSERT_EQ(rows.size(), 2);
        EXPECT_TRUE(rows[0].endsWith(", извлечение корня, M = 16, N = −4: K = 0.5"))
            << rows[0].toStdString();
        EXPECT_TRUE(rows[1].endsWith("«power x 2», строка 3: A: Please enter a number."))
            << rows[1].toStdString();
        EXPECT_EQ(JournalList()->currentIndex().row(), 1);
        // The exercise is kept in the file; the refused line only in the list.
        EXPECT_TRUE(Contents(JournalPath()).startsWith("root 16 -4\n# "));
        EXPECT_EQ(Contents(JournalPath()).count('\n'), 2);
    });
}

TEST_F(JournalTest, ClearAsksFirstThenEmptiesTheJournalAndItsFile)
{
    Start([&] {
        SolveQuadratic("1", "-3", "2");
        PressCtrlJ(*MainWindow());
        m_boxes.answers = {IDNO};
        click(JournalButton("Очистить"));
        ASSERT_EQ(m_boxes.requests().size(), 1u);
        EXPECT_EQ(m_boxes.requests()[0].nType & 0xF, UINT{MB_YESNO});
        EXPECT_EQ(Rows().size(), 1);
        EXPECT_FALSE(Contents(JournalPath()).isEmpty());

        m_boxes.answers = {IDYES};
        click(JournalButton("Очистить"));
        EXPECT_TRUE(Rows().isEmpty());
        EXPECT_TRUE(QFile::exists(JournalPath()));
        EXPECT_TRUE(Contents(JournalPath()).isEmpty());
    });
}

TEST_F(JournalTest, TurnedOffNothingIsWrittenAndTheFileGoesAndTheSettingIsKept)
{
    Start([&] {
        SolveQuadratic("1", "-3", "2");
        PressCtrlJ(*MainWindow());
        auto* kept = JournalWindow()->findChild<QCheckBox*>();
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->text(), "Хранить журнал между запусками");
        EXPECT_TRUE(kept->isChecked());
        kept->setFocus();
        QTest::keyClick(kept, Qt::Key_Space);
        EXPECT_FALSE(QFile::exists(JournalPath()));
        SolveQuadratic("1", "0", "-4");
        EXPECT_FALSE(QFile::exists(JournalPath()));
        EXPECT_EQ(Rows().size(), 2); // the run's journal goes on
    });
    EXPECT_FALSE(AfxGetJournalKept());
    Start([&] {
        SolveQuadratic("1", "-3", "2");
        EXPECT_FALSE(QFile::exists(JournalPath()));
        PressCtrlJ(*MainWindow());
        auto* kept = JournalWindow()->findChild<QCheckBox*>();
        EXPECT_FALSE(kept->isChecked());
        EXPECT_EQ(Rows().size(), 1);
        // On again: the journal of the run is written, and answers after it.
        kept->setFocus();
        QTest::keyClick(kept, Qt::Key_Space);
        SolveQuadratic("1", "0", "-4");
        EXPECT_EQ(Contents(JournalPath()).count('\n'), 4);
    });
    EXPECT_TRUE(AfxGetJournalKept());
    EXPECT_TRUE(m_boxes.texts().empty());
}

TEST_F(JournalTest, ADamagedFileIsKeptAsideAndWhatCanBeReadIsListed)
{
    const QByteArray damaged = "power 2 10\n# 2027-01-01T14:05:07Z\tK = 1024\n"
                               "\x7F"
                               "ELF\x01\x02\n"
                               "quadratic 1 -3\n"
                               "root 16 -4\n# 2027-01-01T14:06:07Z\tK = 0.5\n"
                               "quadratic 1 -3 2\n# 2027-01-01T14:0";
    WriteBytes(JournalPath(), damaged);
    Start([&] {
        // Not read at start-up, nor by an answer, which goes on a line of its own after the
        // last line that was cut short.
        SolveQuadratic("1", "0", "-4");
        EXPECT_FALSE(MainWindow()->GetJournal().IsLoaded());
        EXPECT_TRUE(m_boxes.texts().empty());

        PressCtrlJ(*MainWindow());
        // One message, with the count.
        ASSERT_EQ(m_boxes.texts().size(), 1u);
        const std::string message = m_boxes.texts()[0];
        EXPECT_NE(message.find("Журнал: 3 строк"), std::string::npos) << message;
        EXPECT_NE(message.find(".bad-"), std::string::npos) << message;
        const QStringList rows = Rows();
        ASSERT_EQ(rows.size(), 3);
        EXPECT_TRUE(rows[0].endsWith("K = 1024"));
        EXPECT_TRUE(rows[1].endsWith("K = 0.5"));
        EXPECT_TRUE(rows[2].endsWith("X1 = 2, X2 = -2")) << rows[2].toStdString();
        // The damaged file as it was, aside; the journal's file holds what could be read.
        const QStringList aside =
            QFileInfo(JournalPath()).absoluteDir().entryList({"journal.txt.bad-*"}, QDir::Files);
        ASSERT_EQ(aside.size(), 1);
        const QByteArray asideBytes =
            Contents(QFileInfo(JournalPath()).absoluteDir().filePath(aside[0]));
        EXPECT_TRUE(asideBytes.startsWith(damaged));
        EXPECT_EQ(Contents(JournalPath()).count('\n'), 6);
    });
    EXPECT_EQ(m_boxes.texts().size(), 1u);
}

// A data folder that cannot be made, or a disk that is full: one message in the run, and the
// journal goes on in memory.
TEST_F(JournalTest, AFileThatCannotBeWrittenCostsOneMessageAndTheJournalGoesOn)
{
    struct Case
    {
        const char* what;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"a folder that cannot be made",
         [] { WriteBytes(QFileInfo(JournalPath()).absolutePath(), "a file, not a folder"); }},
#ifndef _WIN32
        {"a full disk",
         [] {
             QDir().mkpath(QFileInfo(JournalPath()).absolutePath());
             ASSERT_TRUE(QFile::link("/dev/full", JournalPath()));
         }},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.spoil();
        m_boxes.clear();
        Start([&] {
            SolveQuadratic("1", "-3", "2");
            SolveQuadratic("1", "0", "-4");
            ASSERT_EQ(m_boxes.texts().size(), 1u);
            EXPECT_NE(m_boxes.texts()[0].find("Журнал не удаётся записать"), std::string::npos);
            PressCtrlJ(*MainWindow());
            EXPECT_EQ(Rows().size(), 2);
        });
        EXPECT_EQ(m_boxes.texts().size(), 1u);
    }
}

} // namespace
