// Every calculator's "Ход решения" window as a user reaches it: Ctrl+R or the system-menu item
// opens it, each "Ответ" redraws it, Esc on the calculator closes both, Ctrl+Shift+C and
// "Копировать" put the answer and the working on the clipboard.

#include "calculators/QuadraticDlg.h"
#include "calculators/WorkingText.h"
#include "platform/DialogFont.h"
#include "platform/Menu.h"
#include "res/resource.h"
#include "tests/calculators/Calculators.h"
#include "tests/support/ExactCases.h"
#include "tests/support/GuiTest.h"
#include "tests/support/Workings.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace {

using namespace talvane::test;

// The calculator's working window while it is open, or null.
QWidget* workingWindow(const CDialog& dlg)
{
    for (QWidget* child : dlg.GetSafeWidget()->findChildren<QWidget*>()) {
        if (child->isWindow() && child->isVisible() && child->findChild<QPlainTextEdit*>())
            return child;
    }
    return nullptr;
}

QString workingText(const CDialog& dlg)
{
    QWidget* window = workingWindow(dlg);
    EXPECT_NE(window, nullptr) << "no working window";
    return window ? window->findChild<QPlainTextEdit*>()->toPlainText() : QString();
}

// The operands typed as a user types them, in the exercise's order: "-3" is 3 with "--".
void typeExercise(const Calculator& c, CDialog& dlg, const std::vector<std::string>& operands)
{
    const Exercise& exercise = *FindExercise(c.name);
    ASSERT_EQ(exercise.operands.size(), operands.size());
    for (std::size_t i = 0; i < operands.size(); ++i) {
        const auto op = std::find_if(c.operands.begin(), c.operands.end(), [&](const auto& o) {
            return o.name == exercise.operands[i].name;
        });
        ASSERT_NE(op, c.operands.end());
        enterSigned(dlg, op->field, op->sign ? op->plus : 0, QString::fromStdString(operands[i]));
    }
}

// The operands as a user pastes them, each whole, with its sign pair clicked first: a text such
// as "1e-300", typed key by key, would be refused on its way at "1e".
void pasteExercise(const Calculator& c, CDialog& dlg, const std::vector<std::string>& operands)
{
    const Exercise& exercise = *FindExercise(c.name);
    ASSERT_EQ(exercise.operands.size(), operands.size());
    for (std::size_t i = 0; i < operands.size(); ++i) {
        const auto op = std::find_if(c.operands.begin(), c.operands.end(), [&](const auto& o) {
            return o.name == exercise.operands[i].name;
        });
        ASSERT_NE(op, c.operands.end());
        std::string text = operands[i];
        if (op->sign) {
            const bool minus = text.starts_with('-');
            click(minus ? minusButton(dlg, op->plus) : button(dlg, op->plus));
            if (minus)
                text.erase(0, 1);
        }
        pasteOver(edit(dlg, op->field), QString::fromStdString(text));
    }
}

// The lines of the window's exact section: after a blank line and its heading, up to the
// blank line before the picture's sentence or the end.
QStringList exactSection(const QString& text)
{
    const QString heading = "\n\nТочно\n";
    const qsizetype at = text.indexOf(heading);
    if (at < 0)
        return {};
    QString section = text.mid(at + heading.size());
    const qsizetype end = section.indexOf("\n\nГрафик: ");
    if (end >= 0)
        section.truncate(end);
    return section.split('\n');
}

struct WindowCase
{
    std::string calculator;
    std::vector<std::string> operands;
    QString working; // the window's whole text after "Ответ"
};

void PrintTo(const WindowCase& c, std::ostream* os)
{
    *os << c.calculator;
}

// clang-format off
const WindowCase kWindowCases[] = {
    {"quadratic", {"1", "-3", "2"},
     "Уравнение: 1·x² − 3·x + 2 = 0\n"
     "D = B² − 4·A·C = (−3)² − 4·1·2 = 1\n"
     "√D = √1 = 1\n"
     "X1 = (−B + √D) / (2·A) = (−(−3) + 1) / (2·1) = 2\n"
     "X2 = (−B − √D) / (2·A) = (−(−3) − 1) / (2·1) = 1\n"
     "\n"
     "Точно\n"
     "D = 1\n"
     "X1 = 2\n"
     "X2 = 1\n"
     "\n"
     "График: парабола, ветви вверх, вершина (1.5; −0.25), пересекает ось x в точках 1 и 2."},
    {"power", {"0", "-2"},
     "Степень: 0^(−2)\n"
     "K = A^n = 0^(−2) = 1.#INF\n"
     "0 в отрицательной степени — это 1, делённая на 0 в положительной степени, то есть на 0: степень бесконечна.\n"
     "\n"
     "Точно\n"
     "K: 0 в отрицательной степени не определено (деление на 0).\n"
     "\n"
     "График: кривая y = x^(−2), точка (0; 1.#INF) не отмечена: 0 в отрицательной степени — деление на 0."},
    {"root", {"5", "0"},
     "Корень степени 0 из 5\n"
     "1/N = 1/0 = 1.#INF\n"
     "K = M^(1/N) = 5^(1.#INF) = 1.#INF\n"
     "Корня степени 0 не бывает: показатель 1/0 бесконечен, и M > 1 в бесконечной степени даёт бесконечность.\n"
     "\n"
     "Точно\n"
     "K: корня степени 0 не бывает, точной формы нет.\n"
     "\n"
     "График: кривой нет: при N = 0 показатель 1/0 бесконечен."},
    // The rows as typed, although the dialog's own table holds the constants last.
    {"system3", {"3", "0", "0", "1",  "0", "3", "0", "2",  "0", "0", "3", "-1"},
     "Система уравнений:\n"
     "3·x + 0·y + 0·z = 1\n"
     "0·x + 3·y + 0·z = 2\n"
     "0·x + 0·y + 3·z = −1\n"
     "D = a11·(a22·a33 − a23·a32) − a12·(a21·a33 − a23·a31) + a13·(a21·a32 − a22·a31) = 3·(3·3 − 0·0) − 0·(0·3 − 0·0) + 0·(0·0 − 3·0) = 27\n"
     "Dx (столбец x заменён свободными членами) = k1·(a22·a33 − a23·a32) − a12·(k2·a33 − a23·k3) + a13·(k2·a32 − a22·k3) = 1·(3·3 − 0·0) − 0·(2·3 − 0·(−1)) + 0·(2·0 − 3·(−1)) = 9\n"
     "Dy (столбец y заменён свободными членами) = a11·(k2·a33 − a23·k3) − k1·(a21·a33 − a23·a31) + a13·(a21·k3 − k2·a31) = 3·(2·3 − 0·(−1)) − 1·(0·3 − 0·0) + 0·(0·(−1) − 2·0) = 18\n"
     "Dz (столбец z заменён свободными членами) = a11·(a22·k3 − k2·a32) − a12·(a21·k3 − k2·a31) + k1·(a21·a32 − a22·a31) = 3·(3·(−1) − 2·0) − 0·(0·(−1) − 2·0) + 1·(0·0 − 3·0) = −9\n"
     "X = Dx / D = 9 / 27 = 0.333333\n"
     "Y = Dy / D = 18 / 27 = 0.666667\n"
     "Z = Dz / D = (−9) / 27 = −0.333333\n"
     "\n"
     "Точно\n"
     "D = 27\n"
     "Dx = 9\n"
     "Dy = 18\n"
     "Dz = −9\n"
     "X = 1/3\n"
     "Y = 2/3\n"
     "Z = −1/3"},
    {"system4", {"1", "2", "3", "4", "1",  "5", "6", "7", "8", "2",  "9", "10", "11", "12", "3",  "13", "14", "15", "16", "4"},
     "Система уравнений:\n"
     "1·x + 2·y + 3·z + 4·m = 1\n"
     "5·x + 6·y + 7·z + 8·m = 2\n"
     "9·x + 10·y + 11·z + 12·m = 3\n"
     "13·x + 14·y + 15·z + 16·m = 4\n"
     "D = 1·|6 7 8; 10 11 12; 14 15 16| − 2·|5 7 8; 9 11 12; 13 15 16| + 3·|5 6 8; 9 10 12; 13 14 16| − 4·|5 6 7; 9 10 11; 13 14 15| = 0\n"
     "Определитель равен нулю!\n"
     "Правило Крамера неприменимо: при D = 0 у системы нет единственного решения.\n"
     "\n"
     "Точно\n"
     "D = 0\n"
     "Dx = 0\n"
     "Dy = 0\n"
     "Dz = 0\n"
     "Dm = 0\n"
     "X = −1/2 + t + 2·u\n"
     "Y = 3/4 − 2·t − 3·u\n"
     "Z = t\n"
     "M = u\n"
     "D = 0, и решений бесконечно много (ранг матрицы 2, расширенной матрицы 2); t, u — любые числа."},
};
// clang-format on

const Calculator& calculatorNamed(const std::string& name)
{
    for (const Calculator& c : calculators()) {
        if (c.name == name)
            return c;
    }
    ADD_FAILURE() << "no calculator " << name;
    return calculators().front();
}

class WorkingWindowTest : public ::testing::TestWithParam<WindowCase>
{};

TEST_P(WorkingWindowTest, CtrlROpensItAndEachAnswerRedrawsItAndItClosesWithItsCalculator)
{
    const WindowCase& w = GetParam();
    const Calculator& c = calculatorNamed(w.calculator);
    const std::unique_ptr<CDialog> dlg = c.make();
    setSignsToPlus(c, *dlg);
    MessageBoxLog boxes;
    QPointer<QWidget> opened;
    runModal(*dlg, [&] {
        EXPECT_EQ(workingWindow(*dlg), nullptr) << "it opens only when asked";
        pressKey(*dlg, Qt::Key_R, Qt::ControlModifier);
        opened = workingWindow(*dlg);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->windowTitle(), "Ход решения");
        // The calculator's name heads the window instead.
        auto* heading = opened->findChild<QLabel*>();
        ASSERT_NE(heading, nullptr);
        EXPECT_TRUE(heading->isVisible());
        EXPECT_EQ(heading->text(), dlg->GetSafeWidget()->windowTitle());
        EXPECT_EQ(workingText(*dlg), QString::fromUtf8(kWorkingHint));

        // Back in the calculator, the window follows what it answers.
        activate(dlg->GetSafeWidget());
        typeExercise(c, *dlg, w.operands);
        EXPECT_EQ(workingText(*dlg), QString::fromUtf8(kWorkingHint)) << "typing is no answer";
        click(button(*dlg, IDC_ANSWER));
        EXPECT_EQ(workingText(*dlg), w.working);
        // Every result field's text is in it, as the field shows it.
        for (const ResultView& result : c.results) {
            const QString shown = edit(*dlg, result.field)->text().replace(u'-', u'−');
            EXPECT_TRUE(shown.isEmpty() || workingText(*dlg).contains(shown)) << result.name;
        }

        pressKey(*dlg, Qt::Key_Escape);
        EXPECT_FALSE(dlg->GetSafeWidget()->isVisible());
    });
    EXPECT_TRUE(opened.isNull()) << "closed with its calculator";
    EXPECT_TRUE(boxes.texts().empty());

    // Reopened, the calculator shows its last exercise, and so does the window.
    runModal(*dlg, [&] {
        pressKey(*dlg, Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(workingText(*dlg), w.working);
    });
}

INSTANTIATE_TEST_SUITE_P(Calculators, WorkingWindowTest, ::testing::ValuesIn(kWindowCases),
                         [](const auto& info) { return info.param.calculator; });

class ExactSectionTest : public ::testing::TestWithParam<talvane::exact::ExactCase>
{};

// The window ends with the exact working, after a blank line and its heading.
TEST_P(ExactSectionTest, EndsTheWindowAfterEveryAnswer)
{
    const talvane::exact::ExactCase& e = GetParam();
    const Calculator& c = calculatorNamed(std::string(e.exercise));
    const std::unique_ptr<CDialog> dlg = c.make();
    setSignsToPlus(c, *dlg);
    MessageBoxLog boxes;
    runModal(*dlg, [&] {
        pressKey(*dlg, Qt::Key_R, Qt::ControlModifier);
        activate(dlg->GetSafeWidget());
        pasteExercise(c, *dlg, e.operands);
        click(button(*dlg, IDC_ANSWER));
        QStringList expected;
        for (const std::string& line : e.lines)
            expected << QString::fromStdString(line);
        EXPECT_EQ(exactSection(workingText(*dlg)), expected) << workingText(*dlg).toStdString();
        pressKey(*dlg, Qt::Key_Escape);
    });
    EXPECT_TRUE(boxes.texts().empty());
}

INSTANTIATE_TEST_SUITE_P(Exercises, ExactSectionTest,
                         ::testing::ValuesIn(talvane::exact::kExactCases));

class QuadraticWorkingTest : public ::testing::Test
{
protected:
    QuadraticWorkingTest() { SetSignsToPlus(m_dlg, CQuadraticDlg::kOperands); }

    void answer(const std::vector<std::string>& operands)
    {
        typeExercise(calculatorNamed("quadratic"), m_dlg, operands);
        click(button(m_dlg, IDC_ANSWER));
    }

    CQuadraticDlg m_dlg;
    MessageBoxLog m_boxes;
};

TEST_F(QuadraticWorkingTest, TheSystemMenuItemOpensItThroughTheMenu)
{
    runModal(m_dlg, [&] {
        CMenu* menu = m_dlg.GetSystemMenu(FALSE);
        ASSERT_NE(menu, nullptr);
        const std::vector<CMenu::Item>& items = menu->GetItems();
        ASSERT_EQ(items.size(), 5u);
        // The window manager's items stay first, as they were.
        EXPECT_EQ(items[0].text, "&Восстановить");
        EXPECT_EQ(items[1].text, "&Переместить");
        EXPECT_EQ(items[2].text, "&Закрыть\tAlt+F4");
        EXPECT_EQ(items[3].nFlags, MF_SEPARATOR);
        EXPECT_EQ(items[4].nID, UINT{IDM_WORKING});
        EXPECT_EQ(items[4].text, "Ход решения…\tCtrl+R");

        // A right click on the calculator shows the menu; its last item opens the window.
        whenModal([&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->actions().back()->text(), "Ход решения…\tCtrl+R");
            popup->setActiveAction(popup->actions().back());
            QTest::keyClick(popup, Qt::Key_Return);
        });
        QWidget* client = m_dlg.GetSafeClientWidget();
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2),
                                client->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(client, &click);
        ASSERT_NE(workingWindow(m_dlg), nullptr);
        EXPECT_EQ(workingText(m_dlg), QString::fromUtf8(kWorkingHint));
        // Asked again, the same window comes forward.
        QWidget* first = workingWindow(m_dlg);
        m_dlg.SendMessage(WM_SYSCOMMAND, IDM_WORKING, 0);
        EXPECT_EQ(workingWindow(m_dlg), first);
    });
    // The next opening's menu has the item once, not twice.
    runModal(m_dlg, [&] { EXPECT_EQ(m_dlg.GetSystemMenu(FALSE)->GetItems().size(), 5u); });
}

TEST_F(QuadraticWorkingTest, CtrlShiftCCopiesTheAnswerAndTheButtonTheWholeWorking)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    runModal(m_dlg, [&] {
        // Before an answer there is nothing to copy, and the clipboard keeps what it had.
        clipboard->setText("до того");
        pressKey(m_dlg, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(clipboard->text(), "до того");

        answer({"1", "-3", "2"});
        QLineEdit* a = edit(m_dlg, IDC_A);
        a->setFocus();
        pressKey(m_dlg, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(clipboard->text(),
                  "Уравнение: 1·x² - 3·x + 2 = 0\nX1 = 2\nX2 = 1\nТочно: X1 = 2; X2 = 1\n");
        EXPECT_EQ(a->text(), "1") << "the field never sees the keys";

        answer({"1", "2", "5"});
        pressKey(m_dlg, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(clipboard->text(), "Уравнение: 1·x² + 2·x + 5 = 0\nДискриминант меньше нуля!\n"
                                     "Точно: X1 = -1 + 2·i; X2 = -1 - 2·i\n");

        pressKey(m_dlg, Qt::Key_R, Qt::ControlModifier);
        QWidget* window = workingWindow(m_dlg);
        ASSERT_NE(window, nullptr);
        click(window->findChild<QPushButton*>());
        EXPECT_EQ(clipboard->text(), "Уравнение: 1·x² + 2·x + 5 = 0\n"
                                     "D = B² - 4·A·C = 2² - 4·1·5 = -16\n"
                                     "Дискриминант меньше нуля!\n"
                                     "X1,2 = -B/(2·A) ± i·√(-D)/(2·A) = -1 ± 2·i\n"
                                     "\n"
                                     "Точно\n"
                                     "D = -16\n"
                                     "X1 = -1 + 2·i\n"
                                     "X2 = -1 - 2·i\n"
                                     "При D < 0 корни комплексные.\n"
                                     "\n"
                                     "График: парабола, ветви вверх, вершина (-1; 4), ось x не "
                                     "пересекает.\n");
        // The window itself keeps the typographic minus for reading.
        EXPECT_TRUE(workingText(m_dlg).contains(QChar(0x2212)));
        // The dialog's fields keep the message.
        EXPECT_EQ(edit(m_dlg, IDC_X1)->text(), "Дискриминант меньше нуля!");
    });
    EXPECT_TRUE(m_boxes.texts().empty());
}

// What Ctrl+Shift+C copies is data: each result line's value is the result field's text exactly
// and reads back as the number it shows, a negative one included.
TEST(CopiedAnswerTest, EachResultPastesBackAsTheNumberItsFieldShows)
{
    // A root is never negative; every other case has a negative result.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"quadratic", {"1", "1", "-1"}},
        {"power", {"-3", "3"}},
        {"root", {"0.125", "-3"}},
        {"system3", {"1", "0", "0", "-1", "0", "1", "0", "2", "0", "0", "1", "-3"}},
        {"system4", {"-2", "0", "0", "0", "1", "0", "1", "0", "0", "-2",
                     "0",  "0", "1", "0", "3", "0", "0", "0", "1", "-4"}},
    };
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const auto& [name, operands] : cases) {
        SCOPED_TRACE(name);
        const Calculator& c = calculatorNamed(name);
        const std::unique_ptr<CDialog> dlg = c.make();
        setSignsToPlus(c, *dlg);
        MessageBoxLog boxes;
        runModal(*dlg, [&] {
            typeExercise(c, *dlg, operands);
            click(button(*dlg, IDC_ANSWER));
            clipboard->clear();
            pressKey(*dlg, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            const QStringList lines = clipboard->text().split('\n', Qt::SkipEmptyParts);
            int negatives = 0;
            for (const ResultView& result : c.results) {
                const QString shown = edit(*dlg, result.field)->text();
                // The working calls the determinant D, as its formulas do.
                const QString prefix =
                    QString::fromStdString(result.name == "Det" ? "D" : result.name) + " = ";
                const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString& l) {
                    return l.startsWith(prefix);
                });
                ASSERT_NE(line, lines.end()) << result.name << " is not on the clipboard";
                const QString value = line->mid(prefix.size());
                EXPECT_EQ(value, shown) << result.name;
                bool isNumber = false;
                const double number = value.toDouble(&isNumber);
                EXPECT_TRUE(isNumber) << value.toStdString();
                EXPECT_EQ(number, shown.toDouble()) << result.name;
                negatives += number < 0;
            }
            if (name != "root") {
                EXPECT_GT(negatives, 0) << "the case has a negative result";
            }
            EXPECT_FALSE(clipboard->text().contains(QChar(0x2212)));
        });
        EXPECT_TRUE(boxes.texts().empty());
    }
}

// The working window of every calculator, with its longest working, in either face: every
// line shows without scrolling, and the window lies clear of the calculator, or at least of
// its fields where the screen leaves no room beside, below or above it. The same test runs on
// screens of 1024×768 to 1920×1080 at 100 % to 200 % (TALVANE_FIT_SCREEN names it).
TEST(WorkingWindowFitTest, EveryLineShowsAndTheFieldsStayClear)
{
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"quadratic", {"-9999999", "-9999999", "-9999999"}},
        {"power", {"-8", "0.5"}},
        {"root", {"0.5", "-0"}},
        {"system3",
         {"-999999", "0.1", "0.2", "-1", "0.4", "-999999", "0.6", "2", "0.7", "0.8", "-999999",
          "3"}},
        {"system4", {"2", "1", "-1", "1",  "-2.5", "1",  "-3", "2", "-1", "12.5",
                     "3", "2", "1",  "-2", "1",    "-1", "1",  "4", "3",  "10.5"}},
    };
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    SCOPED_TRACE(QString("screen %1×%2 at %3")
                     .arg(screen.width())
                     .arg(screen.height())
                     .arg(QGuiApplication::primaryScreen()->devicePixelRatio())
                     .toStdString());
    for (const bool classic : {true, false}) {
        AfxWithholdClassicDialogFace(!classic);
        for (const auto& [name, operands] : cases) {
            SCOPED_TRACE(name + (classic ? ", classic face" : ", stand-in face"));
            const Calculator& c = calculatorNamed(name);
            const std::unique_ptr<CDialog> dlg = c.make();
            setSignsToPlus(c, *dlg);
            MessageBoxLog boxes;
            runModal(*dlg, [&] {
                typeExercise(c, *dlg, operands);
                click(button(*dlg, IDC_ANSWER));
                pressKey(*dlg, Qt::Key_R, Qt::ControlModifier);
                QWidget* window = workingWindow(*dlg);
                ASSERT_NE(window, nullptr);
                auto* text = window->findChild<QPlainTextEdit*>();
                ASSERT_NE(text, nullptr);
                EXPECT_TRUE(screen.contains(window->frameGeometry()))
                    << "on the screen, not past its edge";
                // As the user sees it: once the edit has laid itself out at its new size.
                QCoreApplication::processEvents();
                EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);
                const QRect calculator = dlg->GetSafeWidget()->frameGeometry();
                const QRect working = window->frameGeometry();
                if (text->verticalScrollBar()->maximum() > 0) {
                    // A screen too small for the whole working (a four-unknown system with its
                    // exact answers at 150 % on 1366×768): the text scrolls only where the
                    // window already takes the whole height of the room it went into.
                    const bool beside =
                        working.left() > calculator.right() || working.right() < calculator.left();
                    const int room = beside ? screen.height()
                                     : working.top() > calculator.bottom()
                                         ? screen.bottom() - calculator.bottom()
                                         : calculator.top() - screen.top();
                    EXPECT_GE(working.height(), room - QFontMetrics(text->font()).lineSpacing())
                        << "a line hidden below the window: " << text->document()->blockCount()
                        << " lines in a window of " << window->height() << " pixels, in a room of "
                        << room;
                }
                for (QLineEdit* field : dlg->GetSafeWidget()->findChildren<QLineEdit*>()) {
                    const QRect at(field->mapToGlobal(QPoint(0, 0)), field->size());
                    EXPECT_FALSE(working.intersects(at)) << "over a field";
                }
                // Over the calculator only where neither side, nor above, nor below it would
                // hold the window.
                const int beside = std::max(screen.right() - calculator.right(),
                                            calculator.left() - screen.left());
                const int aboveOrBelow = std::max(screen.bottom() - calculator.bottom(),
                                                  calculator.top() - screen.top());
                const bool room = beside >= working.width() || aboveOrBelow >= working.height();
                if (room) {
                    EXPECT_FALSE(working.intersects(calculator)) << "over the calculator";
                }
            });
            EXPECT_TRUE(boxes.texts().empty());
        }
    }
    AfxWithholdClassicDialogFace(false);
}

TEST_F(QuadraticWorkingTest, AfterOKTheWorkingOfTheClearedAnswerIsGone)
{
    const INT_PTR result = runModal(m_dlg, [&] {
        answer({"1", "-3", "2"});
        click(button(m_dlg, IDOK)); // OK clears the results, then closes
    });
    EXPECT_EQ(result, IDOK);
    runModal(m_dlg, [&] {
        pressKey(m_dlg, Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(workingText(m_dlg), QString::fromUtf8(kWorkingHint));
    });
}

// Every character of every worked example's working, √, ², ·, − and ± among them, is drawn from
// a face that has it: the dialog face, or a face the toolkit falls back to that has the
// character, never a missing glyph or another face's stand-in for it.
TEST(WorkingGlyphsTest, EveryCharacterOfTheWorkingIsDrawnFromAFaceThatHasIt)
{
    QString all;
    for (const talvane::workings::WorkingCase& w : talvane::workings::kWorkings) {
        for (const std::string& line : w.lines)
            all += QString::fromStdString(line) + u'\n';
    }
    for (const QChar c : QStringLiteral("√²·−±"))
        ASSERT_TRUE(all.contains(c)) << QString(c).toStdString() << " is in no working";
    const std::unique_ptr<CDialog> dlg = calculatorNamed("quadratic").make();
    runModal(*dlg, [&] {
        pressKey(*dlg, Qt::Key_R, Qt::ControlModifier);
        QWidget* window = workingWindow(*dlg);
        ASSERT_NE(window, nullptr);
        const QFont font = window->findChild<QPlainTextEdit*>()->font();
        const std::map<QString, QString> faces = facesDrawing(all, font);
        EXPECT_EQ(faces.count(QString()), 0u)
            << "drawn without a face that has them: " << faces.at(QString()).toStdString();
    });
}

} // namespace

// The exact answer comes from the fields' texts as "Ответ" reads them; a field that holds no
// number leaves its member's old value, and then there is no exact answer.
TEST_F(QuadraticWorkingTest, TheExactAnswerIsTheFieldsTextsOrNone)
{
    runModal(m_dlg, [&] {
        answer({"0.1", "0.2", "-0.3"});
        pressKey(m_dlg, Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(exactSection(workingText(m_dlg)), QStringList({"D = 4/25", "X1 = 1", "X2 = −3"}));

        activate(m_dlg.GetSafeWidget());
        pasteOver(edit(m_dlg, IDC_B), "x");
        click(button(m_dlg, IDC_ANSWER));
        EXPECT_EQ(exactSection(workingText(m_dlg)),
                  QStringList({"Точного ответа нет: в поле B не число."}));
    });
    // The paste, then both reads of "Ответ".
    EXPECT_EQ(m_boxes.texts().size(), 3u);
}
