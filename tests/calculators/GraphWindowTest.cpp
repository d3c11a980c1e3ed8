// The picture under the working text as a user sees it: after "Ответ" the working window shows
// the exercise's curve with its points where their values put them, at the screen's scale 1 and
// 2; the check box "График" hides and shows it and is remembered; the picture never takes the
// focus, says in words what it shows, and goes to the clipboard and into a PNG file.

#include "calculators/Graph.h"
#include "calculators/QuadraticDlg.h"
#include "calculators/WorkingView.h"
#include "platform/DialogFont.h"
#include "platform/PlotWidget.h"
#include "platform/WorkingWindow.h"
#include "res/resource.h"
#include "tests/calculators/Calculators.h"
#include "tests/support/GuiTest.h"

#include <QCheckBox>
#include <QClipboard>
#include <QImageReader>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>

namespace {

using namespace talvane::test;
using talvane::PlotWidget;

// Where the working window keeps the check box: in the tests, a folder of the run's own.
QSettings settings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Talvane", "Talvane");
}

const Calculator& calculatorNamed(const std::string& name)
{
    for (const Calculator& c : calculators()) {
        if (c.name == name)
            return c;
    }
    ADD_FAILURE() << "no calculator " << name;
    return calculators().front();
}

QWidget* workingWindow(const CDialog& dlg)
{
    for (QWidget* child : dlg.GetSafeWidget()->findChildren<QWidget*>()) {
        if (child->isWindow() && child->isVisible() && child->findChild<QPlainTextEdit*>())
            return child;
    }
    return nullptr;
}

QCheckBox* graphBox(QWidget* window)
{
    for (QCheckBox* box : window->findChildren<QCheckBox*>()) {
        if (box->text() == "График")
            return box;
    }
    return nullptr;
}

QPushButton* buttonNamed(QWidget* window, const QString& text)
{
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        if (b->text() == text)
            return b;
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

// The operands as a user types them, in the exercise's order: "-3" is 3 with "--".
void typeExercise(const Calculator& c, CDialog& dlg, const std::vector<std::string>& operands)
{
    const Exercise& exercise = *c.exercise;
    ASSERT_EQ(exercise.operands.size(), operands.size());
    for (std::size_t i = 0; i < operands.size(); ++i) {
        const auto op = std::find_if(c.operands.begin(), c.operands.end(), [&](const auto& o) {
            return o.name == exercise.operands[i].name;
        });
        ASSERT_NE(op, c.operands.end());
        enterSigned(dlg, op->field, op->sign ? op->plus : 0, QString::fromStdString(operands[i]));
    }
}

// The values the calculator computes with, from what was typed.
std::vector<double> signedOperands(const std::vector<std::string>& operands)
{
    std::vector<double> values;
    for (const std::string& text : operands)
        values.push_back(std::stod(text));
    return values;
}

struct PictureCase
{
    std::string calculator;
    std::vector<std::string> operands;
};

void PrintTo(const PictureCase& c, std::ostream* os)
{
    *os << c.calculator;
    for (const std::string& o : c.operands)
        *os << " " << o;
}

// The picture at a pixel ratio, as the screen would show it.
QImage render(const PlotWidget& plot, qreal ratio)
{
    QImage image((QSizeF(plot.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    talvane::paintPlot(painter, QRectF(plot.rect()), plot.plot(), plot.palette(), plot.font());
    return image;
}

// clang-format off
const PictureCase kPictureCases[] = {
    {"quadratic", {"1", "-3", "2"}},
    {"quadratic", {"1", "2", "5"}},
    {"quadratic", {"1", "2", "1"}},
    {"quadratic", {"0", "2", "1"}},
    {"quadratic", {"9999999", "9999999", "-9999999"}},
    {"quadratic", {"-9999999", "0", "-9999999"}},
    {"quadratic", {"0.0000000001", "1", "1"}},
    {"power", {"2", "10"}},
    {"power", {"2", "-1"}},
    {"power", {"-2", "3"}},
    {"power", {"999999", "2"}},
    {"power", {"999999", "-999999"}},
    {"power", {"0", "-2"}},
    {"power", {"-8", "0.5"}},
    {"root", {"8", "3"}},
    {"root", {"16", "-4"}},
    {"root", {"999999", "999999"}},
    {"root", {"0", "-3"}},
    {"root", {"5", "0"}},
};
// clang-format on

class GraphPictureTest : public ::testing::TestWithParam<PictureCase>
{};

TEST_P(GraphPictureTest, ThePointsLieWhereTheirValuesPutThemAtScaleOneAndTwo)
{
    const PictureCase& p = GetParam();
    const Calculator& c = calculatorNamed(p.calculator);
    const std::unique_ptr<CDialog> dlg = c.make();
    c.setFirstSigns(*dlg);
    MessageBoxLog boxes;
    runModal(*dlg, [&] {
        typeExercise(c, *dlg, p.operands);
        click(button(*dlg, IDC_ANSWER));
        pressKey(*dlg, Qt::Key_R, Qt::ControlModifier);
        QWidget* window = workingWindow(*dlg);
        ASSERT_NE(window, nullptr);
        auto* plot = window->findChild<PlotWidget*>();
        ASSERT_NE(plot, nullptr);
        ASSERT_TRUE(plot->isVisible());

        // What the picture holds is the answer's: the same marks, ticks and sentence.
        Working working;
        const std::vector<double> operands = signedOperands(p.operands);
        c.exercise->solve(operands, working);
        const Graph expected = BuildGraph(*c.exercise, operands, working);
        const CPlot& shown = plot->plot();
        ASSERT_EQ(shown.marks.size(), expected.marks.size())
            << window->findChild<QPlainTextEdit*>()->toPlainText().toStdString();
        EXPECT_EQ(plot->accessibleDescription().toStdString(), expected.sentence);
        EXPECT_TRUE(window->findChild<QPlainTextEdit*>()->toPlainText().endsWith(
            QString::fromStdString("График: " + expected.sentence + ".")));
        const std::vector<double> xTicks = GraphTickValues(shown.xMin, shown.xMax, 8);
        ASSERT_EQ(shown.xTicks.size(), xTicks.size());
        for (std::size_t i = 0; i < xTicks.size(); ++i)
            EXPECT_EQ(shown.xTicks[i].value, xTicks[i]);
        EXPECT_EQ(shown.yTicks.size(), GraphTickValues(shown.yMin, shown.yMax, 8).size());

        const QRectF area = plot->plotArea();
        const QColor ink = plot->palette().color(QPalette::Text);
        // Every label inside the frame, none over another.
        const std::vector<QRectF> labels =
            talvane::labelPlaces(shown, area, QFontMetricsF(plot->font(), plot));
        ASSERT_EQ(labels.size(), shown.marks.size());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            EXPECT_TRUE(area.contains(labels[i])) << shown.marks[i].label;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(labels[i].intersects(labels[j]))
                    << shown.marks[i].label << " over " << shown.marks[j].label;
        }
        // At 1 and 2, and as the widget itself gives its picture at the screen's own ratio. The
        // classic bitmap face is drawn only where pixels are not scaled, as the program draws
        // it; the run on a doubled screen checks 2 with the face the program takes there.
        for (const qreal ratio : {1.0, 2.0, plot->devicePixelRatioF()}) {
            if (ratio != 1 && AfxClassicDialogFace())
                continue;
            const QImage image =
                ratio == plot->devicePixelRatioF() ? plot->image() : render(*plot, ratio);
            ASSERT_EQ(image.devicePixelRatio(), ratio);
            for (const CPlotMark& mark : shown.marks) {
                EXPECT_GE(mark.x, shown.xMin);
                EXPECT_LE(mark.x, shown.xMax);
                EXPECT_GE(mark.y, shown.yMin);
                EXPECT_LE(mark.y, shown.yMax);
                // Where the value falls in the frame, worked out from the range alone.
                const double px =
                    area.left() + (mark.x - shown.xMin) / (shown.xMax - shown.xMin) * area.width();
                const double py = area.bottom() -
                                  (mark.y - shown.yMin) / (shown.yMax - shown.yMin) * area.height();
                ASSERT_TRUE(area.contains(QPointF(px, py))) << mark.label;
                // The dot is solid for a pixel round that place in device pixels: its centre
                // lies within one pixel of it.
                const int cx = static_cast<int>(std::floor(px * ratio));
                const int cy = static_cast<int>(std::floor(py * ratio));
                int solid = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx)
                        solid += image.pixelColor(cx + dx, cy + dy) == ink;
                }
                EXPECT_EQ(solid, 9) << mark.label << " at scale " << ratio;
            }
        }
    });
    EXPECT_TRUE(boxes.texts().empty());
}

INSTANTIATE_TEST_SUITE_P(Exercises, GraphPictureTest, ::testing::ValuesIn(kPictureCases));

class GraphWindowTest : public ::testing::Test
{
protected:
    GraphWindowTest()
    {
        calculatorNamed("quadratic").setFirstSigns(m_dlg);
        settings().remove("working/showGraph");
    }

    QWidget* answerAndOpen(const std::vector<std::string>& operands)
    {
        typeExercise(calculatorNamed("quadratic"), m_dlg, operands);
        click(button(m_dlg, IDC_ANSWER));
        pressKey(m_dlg, Qt::Key_R, Qt::ControlModifier);
        return workingWindow(m_dlg);
    }

    CQuadraticDlg m_dlg;
    MessageBoxLog m_boxes;
};

TEST_F(GraphWindowTest, TheCheckBoxHidesAndShowsThePictureAndIsRemembered)
{
    runModal(m_dlg, [&] {
        QWidget* window = answerAndOpen({"1", "-3", "2"});
        ASSERT_NE(window, nullptr);
        auto* plot = window->findChild<PlotWidget*>();
        QCheckBox* box = graphBox(window);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isChecked()) << "shown until the user hides it";
        EXPECT_TRUE(plot->isVisible());
        click(box);
        EXPECT_FALSE(plot->isVisible());
        EXPECT_FALSE(buttonNamed(window, "Копировать рисунок")->isEnabled());
        EXPECT_EQ(settings().value("working/showGraph"), false);
        pressKey(m_dlg, Qt::Key_Escape);
    });
    // The next opening keeps it hidden, until the box is ticked again.
    runModal(m_dlg, [&] {
        pressKey(m_dlg, Qt::Key_R, Qt::ControlModifier);
        QWidget* window = workingWindow(m_dlg);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(graphBox(window)->isChecked());
        EXPECT_FALSE(window->findChild<PlotWidget*>()->isVisible());
        click(graphBox(window));
        EXPECT_TRUE(window->findChild<PlotWidget*>()->isVisible());
        EXPECT_EQ(settings().value("working/showGraph"), true);
    });
}

TEST_F(GraphWindowTest, ThePictureNeverTakesTheFocusAndSaysWhatItShows)
{
    runModal(m_dlg, [&] {
        QWidget* window = answerAndOpen({"1", "-3", "2"});
        ASSERT_NE(window, nullptr);
        auto* plot = window->findChild<PlotWidget*>();
        EXPECT_EQ(plot->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(plot->accessibleName(), "График");
        EXPECT_EQ(plot->accessibleDescription(),
                  "парабола, ветви вверх, вершина (1.5; −0.25), пересекает ось x в точках 1 и 2");
        QWidget* before = window->focusWidget();
        QTest::mouseClick(plot, Qt::LeftButton, {}, plot->rect().center());
        EXPECT_EQ(window->focusWidget(), before);
        // Tab goes round the window's controls and never stops on the picture.
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Tab);
            EXPECT_NE(window->focusWidget(), plot);
        }
    });
}

TEST_F(GraphWindowTest, TheSystemsAndTheHintHaveNoPicture)
{
    runModal(m_dlg, [&] {
        // Before an answer the window only says what to do.
        pressKey(m_dlg, Qt::Key_R, Qt::ControlModifier);
        QWidget* window = workingWindow(m_dlg);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->findChild<PlotWidget*>()->isVisible());
        EXPECT_FALSE(graphBox(window)->isVisible());
        // With an answer the picture comes, in the window already open.
        typeExercise(calculatorNamed("quadratic"), m_dlg, {"1", "2", "5"});
        click(button(m_dlg, IDC_ANSWER));
        EXPECT_TRUE(window->findChild<PlotWidget*>()->isVisible());
        EXPECT_EQ(window->findChild<PlotWidget*>()->accessibleDescription(),
                  "парабола, ветви вверх, вершина (−1; 4), ось x не пересекает");
    });
    const Calculator& system = calculatorNamed("system3");
    const std::unique_ptr<CDialog> dlg = system.make();
    system.setFirstSigns(*dlg);
    runModal(*dlg, [&] {
        click(button(*dlg, IDC_ANSWER));
        pressKey(*dlg, Qt::Key_R, Qt::ControlModifier);
        QWidget* window = workingWindow(*dlg);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->findChild<PlotWidget*>()->isVisible());
        EXPECT_FALSE(graphBox(window)->isVisible());
        EXPECT_FALSE(window->findChild<QPlainTextEdit*>()->toPlainText().contains("График"));
    });
}

TEST_F(GraphWindowTest, ThePictureGoesToTheClipboardAndIntoAPngFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::vector<std::string> offered;
    QString answer = folder.filePath("рисунок");
    const CPictureFileChooser previous =
        AfxSetPictureFileChooser([&](QWidget*, const char* lpszName) {
            offered.emplace_back(lpszName);
            return CString(answer.toUtf8().constData());
        });
    runModal(m_dlg, [&] {
        QWidget* window = answerAndOpen({"1", "-3", "2"});
        ASSERT_NE(window, nullptr);
        auto* plot = window->findChild<PlotWidget*>();
        const QSize pixels = (QSizeF(plot->size()) * plot->devicePixelRatioF()).toSize();

        QGuiApplication::clipboard()->clear();
        click(buttonNamed(window, "Копировать рисунок"));
        const QImage copied = QGuiApplication::clipboard()->image();
        EXPECT_EQ(copied.size(), pixels);

        click(buttonNamed(window, "Сохранить рисунок…"));
        ASSERT_EQ(offered.size(), 1u);
        EXPECT_EQ(offered[0], "график.png");
        QImageReader reader(folder.filePath("рисунок.png"));
        EXPECT_EQ(reader.format(), "png") << "the name gets its .png";
        const QImage saved = reader.read();
        EXPECT_EQ(saved.size(), pixels);
        EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
                  copied.convertToFormat(QImage::Format_RGB32));
        EXPECT_TRUE(m_boxes.texts().empty());

        // A folder that is not there: the user is told, and nothing is written.
        answer = folder.filePath("нет такой/рисунок.png");
        click(buttonNamed(window, "Сохранить рисунок…"));
        ASSERT_EQ(m_boxes.texts().size(), 1u);
        EXPECT_TRUE(QString::fromStdString(m_boxes.texts()[0])
                        .startsWith("Не удалось сохранить рисунок в файл «"))
            << m_boxes.texts()[0];
        EXPECT_EQ(m_boxes.requests()[0].nType, UINT{MB_OK | MB_ICONEXCLAMATION});
        m_boxes.clear();

        // Cancelled: nothing happens.
        answer.clear();
        click(buttonNamed(window, "Сохранить рисунок…"));
        EXPECT_TRUE(m_boxes.texts().empty());
    });
    AfxSetPictureFileChooser(previous);
}

TEST_F(GraphWindowTest, ADarkPaletteDrawsThePictureInItsOwnColours)
{
    runModal(m_dlg, [&] {
        QWidget* window = answerAndOpen({"1", "-3", "2"});
        ASSERT_NE(window, nullptr);
        QPalette dark = window->palette();
        dark.setColor(QPalette::Base, QColor(20, 20, 20));
        dark.setColor(QPalette::Text, QColor(240, 240, 240));
        dark.setColor(QPalette::Highlight, QColor(255, 200, 0));
        window->setPalette(dark);
        auto* plot = window->findChild<PlotWidget*>();
        const QImage image = render(*plot, 1);
        EXPECT_EQ(image.pixelColor(1, 1), dark.color(QPalette::Base));
        const CPlot& shown = plot->plot();
        const QRectF area = plot->plotArea();
        const CPlotMark& vertex = shown.marks.back();
        const QPointF at = talvane::mapToArea(shown, area, vertex.x, vertex.y);
        EXPECT_EQ(image.pixelColor(at.toPoint()), dark.color(QPalette::Text));
        // Along the curve, a quarter of the way from the frame's left edge to the vertex, away
        // from the marked roots.
        const double x = shown.xMin * 0.75 + vertex.x * 0.25;
        const QPointF on = talvane::mapToArea(shown, area, x, (x * x) - 3 * x + 2);
        // The line is smoothed: its middle comes close to the colour.
        const QColor highlight = dark.color(QPalette::Highlight);
        bool curve = false;
        for (int dy = -2; dy <= 2; ++dy) {
            const QColor c = image.pixelColor(on.toPoint() + QPoint(0, dy));
            curve = curve || std::abs(c.red() - highlight.red()) +
                                     std::abs(c.green() - highlight.green()) +
                                     std::abs(c.blue() - highlight.blue()) <
                                 60;
        }
        EXPECT_TRUE(curve) << "the curve in the highlight colour";
    });
}

// One picture per calculator against the one kept with the tests, drawn in the dialog font in
// fixed colours. TALVANE_WRITE_GRAPH_REFERENCES=1 writes them anew after a deliberate change.
struct ReferenceCase
{
    std::string calculator;
    std::vector<double> operands;
};

TEST(GraphReferenceTest, EachCalculatorsPictureLooksAsItsReference)
{
    const ReferenceCase cases[] = {
        {"quadratic", {1, -3, 2}},
        {"power", {2, -1}},
        {"root", {8, 3}},
    };
    // The references are drawn in the classic face, which the program takes where pixels are
    // not scaled and the face is installed.
    QString whyNot;
    if (!AfxClassicDialogFace(&whyNot))
        GTEST_SKIP() << "the references are in the classic dialog face: " << whyNot.toStdString();
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0, 90, 180));
    const QFont font = AfxDialogFont("MS Sans Serif", 8);
    for (const ReferenceCase& r : cases) {
        const Exercise& exercise = *FindExercise(r.calculator);
        Working working;
        exercise.solve(r.operands, working);
        const Graph g = BuildGraph(exercise, r.operands, working);
        const CPlot plot = PlotOf(g);

        QImage image(345, 180, QImage::Format_RGB32);
        QPainter painter(&image);
        talvane::paintPlot(painter, QRectF(image.rect()), plot, palette, font);
        painter.end();

        const QString path = QStringLiteral(TALVANE_GRAPH_REFERENCES "/%1.png")
                                 .arg(QString::fromStdString(r.calculator));
        if (qEnvironmentVariableIntValue("TALVANE_WRITE_GRAPH_REFERENCES")) {
            ASSERT_TRUE(image.save(path, "png")) << path.toStdString();
            continue;
        }
        const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(reference.size(), image.size()) << path.toStdString();
        // Text may shift by a shade where the face's rendering differs; the drawing may not.
        int differing = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor a = image.pixelColor(x, y), b = reference.pixelColor(x, y);
                if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                        std::abs(a.blue() - b.blue()) >
                    96)
                    ++differing;
            }
        }
        EXPECT_LE(differing, image.width() * image.height() / 200)
            << r.calculator << ": " << differing << " pixels differ from " << path.toStdString();
    }
}

} // namespace
