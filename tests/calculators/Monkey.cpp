#include "tests/calculators/Monkey.h"

#include "calculators/Exercise.h"
#include "calculators/Graph.h"
#include "numbers/MagnitudeParse.h"
#include "numbers/NumberFormat.h"
#include "numbers/ResultText.h"
#include "numbers/SignedValue.h"
#include "platform/NotifyLockout.h"
#include "platform/PlotWidget.h"
#include "res/resource.h"
#include "tests/support/GuiTest.h"

#include <QCheckBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <bit>

namespace talvane::test {

namespace {

bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// What a user may type: digits and what numbers are made of, blanks, junk, Cyrillic.
const QString kKeys = QStringLiteral("0123456789012345678.....eEdD+-- ,x#*/йЖ1е");

// One character as a key press with its text; the key code of an ASCII character, none for
// the others (Cyrillic comes from a keyboard layout, not a key of its own).
void typeCharacter(QWidget* target, QChar ch)
{
    const char16_t code = ch.toUpper().unicode();
    QTest::sendKeyEvent(QTest::Click, target, code < 0x80 ? Qt::Key(code) : Qt::Key_unknown,
                        QString(ch), Qt::NoModifier);
}

} // namespace

std::uint64_t envNumber(const char* name, std::uint64_t fallback)
{
    const QByteArray text = qgetenv(name);
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    return ok ? value : fallback;
}

std::uint64_t monkeySeed()
{
    return envNumber("TALVANE_MONKEY_SEED", 20261222);
}

Monkey::Monkey(const Calculator& c, CDialog& dlg, std::mt19937_64& random, std::string context,
               MessageBoxLog* boxes)
    : m_c(c), m_dlg(dlg), m_random(random), m_context(std::move(context)), m_boxes(boxes)
{}

std::uint64_t Monkey::walk(std::uint64_t steps)
{
    std::uint64_t taken = 0;
    while (taken < steps && m_dlg.GetSafeWidget() && m_dlg.GetSafeWidget()->isVisible() &&
           !::testing::Test::HasFailure()) {
        const std::vector<double> before = magnitudes();
        m_bAnswered = false;
        act();
        ++m_step;
        ++taken;
        check(before);
        if (m_boxes)
            m_boxes->clear();
    }
    return taken;
}

std::string Monkey::where() const
{
    return m_c.name + ", " + m_context + ", step " + std::to_string(m_step) +
           " (replay with TALVANE_MONKEY_SEED=" + std::to_string(monkeySeed()) + ")";
}

std::size_t Monkey::pick(std::size_t n)
{
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_random);
}

QWidget* Monkey::anyControl()
{
    const DialogTemplate* tmpl = AfxFindDialogTemplate(m_c.templateId);
    for (;;) {
        const DialogItem& item = tmpl->items[pick(tmpl->items.size())];
        if (CWnd* wnd = m_dlg.GetDlgItem(item.id))
            return wnd->GetSafeWidget();
    }
}

QWidget* Monkey::focus() const
{
    QWidget* focused = focusWidget(m_dlg);
    return focused ? focused : m_dlg.GetSafeWidget();
}

void Monkey::act()
{
    switch (pick(22)) {
    case 20:
        // The working window opens, or comes forward, and stays open while the walk goes on.
        QTest::keyClick(focus(), Qt::Key_R, Qt::ControlModifier);
        break;
    case 21:
        // Inside the working window: the check box "График", a click on the picture, or
        // "Копировать рисунок".
        if (QWidget* window = workingWindow()) {
            const std::size_t what = pick(3);
            QWidget* target = window->findChild<talvane::PlotWidget*>();
            if (what == 0)
                target = window->findChild<QCheckBox*>();
            for (QPushButton* b : window->findChildren<QPushButton*>()) {
                if (what == 2 && b->text() == "Копировать рисунок")
                    target = b;
            }
            if (target && target->isVisible() && target->isEnabled())
                QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        }
        break;
    case 0:
        QTest::keyClick(focus(), Qt::Key_Backspace);
        break;
    case 1:
        QTest::keyClick(focus(), Qt::Key_Tab);
        break;
    case 2:
        QTest::keyClick(focus(), Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case 3:
        // The dialog closes: not too often, or little gets typed.
        if (pick(4) == 0)
            QTest::keyClick(focus(), pick(2) ? Qt::Key_Return : Qt::Key_Escape);
        break;
    case 4:
    case 5:
    case 6: {
        QWidget* target = anyControl();
        const bool closes = target == button(m_dlg, IDOK) || target == button(m_dlg, IDCANCEL);
        if (!closes || pick(4) == 0) {
            QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
            m_bAnswered = target == button(m_dlg, IDC_ANSWER);
        }
        break;
    }
    case 7:
        for (std::size_t n = 1 + pick(4); n > 0; --n)
            click(button(m_dlg, IDC_ANSWER));
        m_bAnswered = true;
        break;
    case 8:
        // A whole text at once, as a paste.
        pasteOver(edit(m_dlg, m_c.operands[pick(m_c.operands.size())].field),
                  randomText(1 + pick(12)));
        break;
    default:
        typeCharacter(focus(), kKeys[static_cast<qsizetype>(pick(kKeys.size()))]);
        break;
    }
}

QString Monkey::randomText(std::size_t length)
{
    QString text;
    for (std::size_t i = 0; i < length; ++i)
        text += kKeys[static_cast<qsizetype>(pick(kKeys.size()))];
    return text;
}

std::vector<double> Monkey::magnitudes() const
{
    std::vector<double> values;
    for (const OperandView& op : m_c.operands)
        values.push_back(op.magnitude(m_dlg));
    return values;
}

void Monkey::check(const std::vector<double>& before) const
{
    EXPECT_EQ(AfxGetLockoutWindow(), nullptr) << where();
    EXPECT_EQ(AfxLockoutReentries(), 0) << where();
    const bool open = m_dlg.GetSafeWidget() && m_dlg.GetSafeWidget()->isVisible();
    if (open) {
        EXPECT_EQ(QApplication::activeModalWidget(), m_dlg.GetSafeWidget()) << where();
        checkFieldsAreRead();
        if (m_bAnswered) {
            checkResults();
            checkWorking();
        }
    }
    for (std::size_t i = 0; i < m_c.operands.size(); ++i) {
        const double now = m_c.operands[i].magnitude(m_dlg);
        if (sameBits(now, before[i]))
            continue;
        // Changed: then only to what the field's text reads as.
        CWnd* field = m_dlg.GetDlgItem(m_c.operands[i].field);
        if (!field) {
            ADD_FAILURE() << m_c.operands[i].name << " changed with its dialog closed, " << where();
            continue;
        }
        CString text;
        field->GetWindowText(text);
        const std::optional<double> read = ParseMagnitude(text.Str());
        EXPECT_TRUE(read && sameBits(*read, now))
            << m_c.operands[i].name << " holds " << now << " for the text \"" << text.Str()
            << "\", " << where();
    }
}

// Every change of a magnitude field reads the whole form, in the exchange's order, up to the
// first field that fails. So a field whose text is a number, with every field before it valid,
// was read into its member by the last read; a write since then shows the member in its 15-digit
// form, which need not read back as the same double.
void Monkey::checkFieldsAreRead() const
{
    bool earlierReadsSucceed = true;
    for (const Binding& binding : m_c.exchange) {
        if (binding.kind != Binding::Magnitude)
            continue;
        const OperandView& op = m_c.operands[binding.index];
        const std::string text = edit(m_dlg, op.field)->text().toStdString();
        const std::optional<double> read = ParseMagnitude(text);
        if (earlierReadsSucceed && read) {
            const double member = op.magnitude(m_dlg);
            EXPECT_TRUE(sameBits(member, *read) || text == FormatMagnitude(member))
                << op.name << " holds " << member << " for the text \"" << text
                << "\", though every read before it succeeds, " << where();
        }
        earlierReadsSucceed = earlierReadsSucceed && read && *read >= 0 && *read <= op.max;
    }
}

QWidget* Monkey::workingWindow() const
{
    for (QWidget* child : m_dlg.GetSafeWidget()->findChildren<QWidget*>()) {
        if (child->isWindow() && child->isVisible() && child->findChild<QPlainTextEdit*>())
            return child;
    }
    return nullptr;
}

// After Answer an open working window shows the picture of the members' exercise: its sentence
// said by the picture and ending the text, and a picture that paints, whatever the operands.
void Monkey::checkWorking() const
{
    QWidget* window = workingWindow();
    if (!window)
        return;
    auto* plot = window->findChild<talvane::PlotWidget*>();
    ASSERT_NE(plot, nullptr) << where();
    if (!HasGraph(*m_c.exercise)) {
        EXPECT_FALSE(plot->isVisible()) << where();
        return;
    }
    std::vector<double> operands;
    for (const OperandSpec& spec : m_c.exercise->operands) {
        const auto op = std::ranges::find(m_c.operands, spec.name, &OperandView::name);
        ASSERT_NE(op, m_c.operands.end()) << where();
        operands.push_back(operandValue(static_cast<std::size_t>(op - m_c.operands.begin())));
    }
    Working working;
    m_c.exercise->solve(operands, working);
    const Graph graph = BuildGraph(*m_c.exercise, operands, working);
    EXPECT_EQ(plot->accessibleDescription().toStdString(), graph.sentence) << where();
    EXPECT_TRUE(window->findChild<QPlainTextEdit*>()->toPlainText().endsWith(
        QString::fromStdString("График: " + graph.sentence + ".")))
        << where();
    EXPECT_EQ(plot->isVisible(), window->findChild<QCheckBox*>()->isChecked()) << where();
    QImage image(plot->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    talvane::paintPlot(painter, QRectF(plot->rect()), plot->plot(), plot->palette(), plot->font());
}

double Monkey::operandValue(std::size_t i) const
{
    const OperandView& op = m_c.operands[i];
    const double magnitude = op.magnitude(m_dlg);
    return op.sign ? SignedValue(magnitude, *op.sign(m_dlg)) : magnitude;
}

// What each result field shows after Answer, by the field's name: the calculator's description
// solving the members' signed values, as it types them, each result formatted or its message.
// A result the description leaves without either, and the dialog as it was, is not named.
std::vector<std::pair<std::string, std::string>> Monkey::expectedResults() const
{
    std::vector<double> typed;
    for (const OperandSpec& spec : m_c.exercise->operands) {
        const auto op = std::ranges::find(m_c.operands, spec.name, &OperandView::name);
        if (op == m_c.operands.end()) {
            ADD_FAILURE() << m_c.name << " has no operand " << spec.name;
            return {};
        }
        typed.push_back(operandValue(static_cast<std::size_t>(op - m_c.operands.begin())));
    }
    Working working;
    m_c.exercise->solve(typed, working);
    std::vector<std::pair<std::string, std::string>> expected;
    for (const WorkedValue& result : working.Results()) {
        if (result.hasValue)
            expected.emplace_back(result.name, ResultText(result.value));
        else if (!result.message.empty() || !m_c.keepsUnknownsWithoutValue)
            expected.emplace_back(result.name, result.message);
    }
    return expected;
}

void Monkey::checkResults() const
{
    for (const auto& [name, text] : expectedResults()) {
        const auto result = std::find_if(m_c.results.begin(), m_c.results.end(),
                                         [&](const ResultView& r) { return r.name == name; });
        ASSERT_NE(result, m_c.results.end()) << m_c.name << " has no result " << name;
        EXPECT_EQ(edit(m_dlg, result->field)->text().toStdString(), text)
            << name << " after Answer, " << where();
        EXPECT_EQ(result->text(m_dlg).Str(), text) << name << ", " << where();
    }
}

void Monkey::expectFieldsShowTheMembers() const
{
    for (const OperandView& op : m_c.operands) {
        EXPECT_EQ(edit(m_dlg, op.field)->text().toStdString(), FormatMagnitude(op.magnitude(m_dlg)))
            << op.name << ", " << where();
    }
    for (const ResultView& result : m_c.results) {
        EXPECT_EQ(edit(m_dlg, result.field)->text().toStdString(), result.text(m_dlg).Str())
            << result.name << ", " << where();
    }
}

} // namespace talvane::test
