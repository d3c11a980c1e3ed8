// A pressed sign button must be told from a released one at a glance: a face clearly darker and
// a sunken bevel, in a light palette and in a dark one, at any scale. And whichever control has
// the focus shows it with a ring, however the focus came there. With TALVANE_SHOT_DIR set, the
// buttons are also saved there as pictures to look at.

#include "platform/Dialog.h"
#include "tests/platform/Fixtures.h"
#include "tests/support/GuiTest.h"

#include <QDir>
#include <QImage>
#include <QPalette>
#include <QScreen>

#include <functional>

namespace {

using namespace talvane::test;

// The mean lightness (0-255) of the face, inside the bevel.
double FaceLightness(const QImage& image)
{
    const int border = 3 * static_cast<int>(image.devicePixelRatio() + 0.5);
    double sum = 0;
    int count = 0;
    for (int y = border; y < image.height() - border; ++y) {
        for (int x = border; x < image.width() - border; ++x) {
            sum += QColor(image.pixel(x, y)).lightness();
            ++count;
        }
    }
    return count ? sum / count : 0;
}

double EdgeLightness(const QImage& image, bool topLeft)
{
    double sum = 0;
    const int w = image.width(), h = image.height();
    for (int i = 2; i < w - 2; ++i)
        sum += QColor(image.pixel(i, topLeft ? 0 : h - 1)).lightness();
    for (int i = 2; i < h - 2; ++i)
        sum += QColor(image.pixel(topLeft ? 0 : w - 1, i)).lightness();
    return sum / (w + h - 8);
}

QPalette DarkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Light, QColor(90, 90, 90));
    dark.setColor(QPalette::Midlight, QColor(70, 70, 70));
    dark.setColor(QPalette::Mid, QColor(40, 40, 40));
    dark.setColor(QPalette::Dark, QColor(25, 25, 25));
    dark.setColor(QPalette::Shadow, Qt::black);
    return dark;
}

class SignButtonLook : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        m_previous = QApplication::palette();
        if (std::string_view(GetParam()) == "dark")
            QApplication::setPalette(DarkPalette());
    }
    void TearDown() override { QApplication::setPalette(m_previous); }

    FixtureResources m_resources;
    QPalette m_previous;
};

TEST_P(SignButtonLook, APressedButtonIsDarkerAndSunken)
{
    CDialog dlg(kSignTemplate);
    runModal(dlg, [&] {
        click(button(dlg, kPlus));
        const QImage pressed = button(dlg, kPlus)->grab().toImage();
        const QImage released = button(dlg, kMinus)->grab().toImage();
        if (const QByteArray dir = qgetenv("TALVANE_SHOT_DIR"); !dir.isEmpty()) {
            const QString scale = QString::number(dlg.GetSafeWidget()->devicePixelRatio());
            dlg.GetSafeWidget()->grab().save(
                QDir(QString::fromLocal8Bit(dir))
                    .filePath(QStringLiteral("signs-%1-%2x.png").arg(GetParam(), scale)));
        }
        const double lightPressed = FaceLightness(pressed);
        const double lightReleased = FaceLightness(released);
        EXPECT_LT(lightPressed, lightReleased - 20)
            << "pressed " << lightPressed << ", released " << lightReleased;
        // Sunken: light falls on the lower right edges, the upper left ones are in shadow.
        EXPECT_LT(EdgeLightness(pressed, true), EdgeLightness(pressed, false));
    });
}

// How many pixels differ between two pictures of one control along each of its four sides:
// within a quarter of its height from the top and the bottom, a quarter of its width from the
// left and the right.
struct SideChanges
{
    int top = 0, bottom = 0, left = 0, right = 0;
};

SideChanges ChangesAlongTheSides(const QImage& a, const QImage& b)
{
    SideChanges changes;
    const int w = a.width(), h = a.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            changes.top += y < h / 4;
            changes.bottom += y >= h - h / 4;
            changes.left += x < w / 4;
            changes.right += x >= w - w / 4;
        }
    }
    return changes;
}

// The control with the focus against itself with the focus elsewhere, in the same state: a
// ring changes all four sides, a text cursor or a shifted label does not.
TEST_P(SignButtonLook, TheFocusedControlShowsARing)
{
    struct RingCase
    {
        const char* what;
        int control;
        std::function<void(CDialog&)> focus; // brings the focus to the control
        std::function<void(CDialog&)> away;  // takes it elsewhere, leaving the control as it is
    };
    const auto toTheField = [](CDialog& dlg) {
        QTest::mouseClick(edit(dlg, kFirstField), Qt::LeftButton);
    };
    const RingCase cases[] = {
        {"the default OK, reached by Shift+Tab", IDOK,
         [](CDialog& dlg) {
             pressKey(dlg, Qt::Key_Tab);
             pressKey(dlg, Qt::Key_Backtab, Qt::ShiftModifier);
         },
         [](CDialog& dlg) { pressKey(dlg, Qt::Key_Tab); }},
        {"the field, reached by Tab", kFirstField, [](CDialog& dlg) { pressKey(dlg, Qt::Key_Tab); },
         [](CDialog& dlg) { pressKey(dlg, Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"a sign button pressed with the mouse", kPlus,
         [](CDialog& dlg) { click(button(dlg, kPlus)); }, toTheField},
        {"a sign button pressed by an arrow key", kMinus,
         [](CDialog& dlg) {
             click(button(dlg, kPlus));
             pressKey(dlg, Qt::Key_Right);
         },
         toTheField},
    };
    for (const RingCase& c : cases) {
        SCOPED_TRACE(c.what);
        CDialog dlg(kSignTemplate);
        runModal(dlg, [&] {
            QWidget* control = dlg.GetDlgItem(c.control)->GetSafeWidget();
            c.focus(dlg);
            ASSERT_EQ(focusWidget(dlg), control);
            const QImage focused = control->grab().toImage();
            c.away(dlg);
            ASSERT_NE(focusWidget(dlg), control);
            const QImage unfocused = control->grab().toImage();
            const SideChanges changes = ChangesAlongTheSides(focused, unfocused);
            const int w = focused.width(), h = focused.height();
            EXPECT_GE(changes.top, w / 4);
            EXPECT_GE(changes.bottom, w / 4);
            EXPECT_GE(changes.left, h / 4);
            EXPECT_GE(changes.right, h / 4);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, SignButtonLook, ::testing::Values("light", "dark"));

} // namespace
