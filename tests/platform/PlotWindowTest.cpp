// The framework's picture under the working text: measured in the dialog font's units, shown
// only for a plot that is drawn, with its check box and buttons, and never over the text.

#include "platform/DialogFont.h"
#include "platform/PlotWidget.h"
#include "platform/WorkingWindow.h"
#include "tests/platform/Fixtures.h"
#include "tests/support/GuiTest.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using namespace talvane::test;

CPlot aPlot()
{
    CPlot plot;
    plot.drawn = true;
    plot.xTicks = {{-1, "−1"}, {0, "0"}, {1, "1"}};
    plot.yTicks = {{-1, "−1"}, {0, "0"}, {1, "1"}};
    plot.pieces = {{{-1, 1}, {0, 0}, {1, 1}}};
    plot.marks = {{0, 0, "(0; 0)", false}};
    plot.description = "парабола";
    return plot;
}

class PlotWindowTest : public ::testing::Test
{
protected:
    FixtureResources m_resources;
};

TEST_F(PlotWindowTest, ThePictureIsMeasuredInTheDialogFontsUnitsUnderTheText)
{
    CDialog dlg(kFieldsTemplate);
    CWorkingWindow window;
    window.SetText("x\n");
    window.SetPlot(aPlot());
    runModal(dlg, [&] {
        window.Show(&dlg, "Ход решения");
        QWidget* shown = window.GetSafeWidget();
        ASSERT_NE(shown, nullptr);
        auto* plot = shown->findChild<talvane::PlotWidget*>();
        auto* text = shown->findChild<QPlainTextEdit*>();
        ASSERT_NE(plot, nullptr);
        ASSERT_TRUE(plot->isVisible());
        // As wide as the text, 230 dialog units, and 110 tall, from the font's own base units;
        // below the text, not over it; the buttons' texts fit.
        const CBaseUnits units = AfxBaseUnits(shown->font());
        EXPECT_GE(plot->width(), MulDiv(230, units.cx, 4));
        EXPECT_GE(plot->height(), MulDiv(110, units.cy, 8));
        EXPECT_GE(plot->y(), text->geometry().bottom());
        for (QPushButton* button : shown->findChildren<QPushButton*>())
            EXPECT_GE(button->width(),
                      QFontMetrics(button->font()).horizontalAdvance(button->text()));
        auto* box = shown->findChild<QCheckBox*>();
        ASSERT_NE(box, nullptr);
        EXPECT_GE(box->width(), QFontMetrics(box->font()).horizontalAdvance(box->text()));
        EXPECT_EQ(plot->font(), dlg.GetSafeWidget()->font());

        // A plot that is not drawn hides the picture and its controls; a drawn one brings
        // them back in the open window.
        window.SetPlot(CPlot{});
        EXPECT_FALSE(plot->isVisible());
        EXPECT_FALSE(box->isVisible());
        window.SetPlot(aPlot());
        EXPECT_TRUE(plot->isVisible());
        EXPECT_EQ(plot->accessibleDescription(), "парабола");
    });
}

TEST_F(PlotWindowTest, LabelsOfPointsCloseTogetherTakePlacesClearOfEachOther)
{
    // Three points on one spot, one of them a root, and one in the frame's top right corner.
    CPlot plot = aPlot();
    plot.marks = {{0, 0, "(0; 0)", false},
                  {0, 0, "X1 = 0", true},
                  {0, 0, "(0; 0) again", false},
                  {1, 1, "(1; 1)", false}};
    const QFont font = AfxDialogFont("MS Sans Serif", 8);
    const QFontMetricsF metrics(font);
    const QRectF area(40, 10, 300, 150);
    const std::vector<QRectF> places = talvane::labelPlaces(plot, area, metrics);
    ASSERT_EQ(places.size(), plot.marks.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_TRUE(area.contains(places[i])) << plot.marks[i].label;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(places[i].intersects(places[j]))
                << plot.marks[i].label << " over " << plot.marks[j].label;
    }
    // The first point's label to the right and above, the root's below the axis.
    const QPointF at = talvane::mapToArea(plot, area, 0, 0);
    EXPECT_GT(places[0].left(), at.x());
    EXPECT_LT(places[0].bottom(), at.y());
    EXPECT_GT(places[1].top(), at.y());
}

} // namespace
