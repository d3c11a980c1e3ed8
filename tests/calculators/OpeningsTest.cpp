// What an opening of a calculator leaves behind once it has closed: nothing. Every window and
// control is gone, and no timer or other object of the opening waits in the toolkit's event
// dispatcher, where the toolkit parents its own single-shot timers; anything there would be
// memory kept per opening until it fired, however many openings came before.

#include "tests/calculators/Calculators.h"
#include "tests/support/GuiTest.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>

namespace {

using namespace talvane::test;

class OpeningsTest : public ::testing::TestWithParam<Calculator>
{};

TEST_P(OpeningsTest, AClosedCalculatorLeavesNoObjectBehind)
{
    const Calculator& c = GetParam();
    const std::unique_ptr<CDialog> dlg = c.make();
    setSignsToPlus(c, *dlg);
    const auto settle = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    };
    // The first opening builds what the toolkit keeps for good (fonts, styles, caches).
    runModal(*dlg, [] {});
    settle();
    QObject* dispatcher = QAbstractEventDispatcher::instance();
    const qsizetype objects = dispatcher->children().size();
    const qsizetype widgets = QApplication::allWidgets().size();
    for (int opening = 0; opening < 3; ++opening) {
        runModal(*dlg, [&] { typeOver(edit(*dlg, c.operands[0].field), "12"); });
        settle();
    }
    EXPECT_EQ(dispatcher->children().size(), objects);
    EXPECT_EQ(QApplication::allWidgets().size(), widgets);
}

INSTANTIATE_TEST_SUITE_P(Calculators, OpeningsTest, ::testing::ValuesIn(calculators()),
                         [](const auto& info) { return info.param.name; });

} // namespace
