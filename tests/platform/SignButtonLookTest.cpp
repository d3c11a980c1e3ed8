// A pressed sign button must be told from a released one at a glance: a face clearly darker and
// a sunken bevel, in a light palette and in a dark one, at any scale. With TALVANE_SHOT_DIR set,
// the buttons are also saved there as pictures to look at.

#include "platform/Dialog.h"
#include "tests/platform/Fixtures.h"
#include "tests/support/GuiTest.h"

#include <QDir>
#include <QImage>
#include <QPalette>
#include <QScreen>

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

INSTANTIATE_TEST_SUITE_P(Palettes, SignButtonLook, ::testing::Values("light", "dark"));

} // namespace
