// Dialog units to pixels, and the font the units come from.

#include "platform/DialogUnits.h"
#include "platform/DialogFont.h"
#include "tests/support/GuiTest.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

TEST(MulDiv, RoundsHalfAwayFromZero)
{
    struct Case
    {
        int number, numerator, denominator, result;
    };
    // clang-format off
    const Case cases[] = {
        {165,  6, 4,  248},   // 247.5
        {5,   13, 8,    8},   // 8.125
        {-165, 6, 4, -248},
        {165, -6, 4, -248},
        {3,    1, 2,    2},
        {-3,   1, 2,   -2},
        {7,    3, 0,   -1},   // no denominator: the failure value
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.result)
            << c.number << "*" << c.numerator << "/" << c.denominator;
}

TEST(MapDialogRect, MapsPositionAndSizeSeparately)
{
    struct Case
    {
        int x, y, cx, cy;
        CPixelRect pixels;
    };
    const CBaseUnits classic{6, 13};
    // clang-format off
    const Case cases[] = {
        {0,   0,   196,   9, {0,   0,   294,  15}},   // the main window's client area
        {0,   0,   222, 141, {0,   0,   333, 229}},   // the quadratic calculator
        {165, 95,   50,  35, {248, 154,  75,  57}},   // its Answer button
        {95,  50,   25,  15, {143,  81,  38,  24}},
    };
    // clang-format on
    for (const Case& c : cases) {
        const CPixelRect r = MapDialogRect(c.x, c.y, c.cx, c.cy, classic);
        EXPECT_EQ(r.x, c.pixels.x);
        EXPECT_EQ(r.y, c.pixels.y);
        EXPECT_EQ(r.cx, c.pixels.cx);
        EXPECT_EQ(r.cy, c.pixels.cy);
    }
}

// The classic bitmap face where the screen maps one pixel to one pixel, and a scalable face
// with Cyrillic where it scales (the bitmap face would draw wrongly there).
TEST(DialogFont, ClassicFaceOnlyOnUnscaledScreens)
{
    const QFont font = AfxDialogFont("MS Sans Serif", 8);
    const QString family = QFontInfo(font).family();
    if (!AfxClassicDialogFace()) {
        EXPECT_NE(family, "MS Sans Serif");
        EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x0416))) << family.toStdString(); // Ж
    } else {
        EXPECT_EQ(family, "MS Sans Serif");
        const CBaseUnits units = AfxBaseUnits(font);
        EXPECT_EQ(units.cx, 6);
        EXPECT_EQ(units.cy, 13);
    }
}

// Where the classic face cannot serve, the stand-in keeps its base units, so that every control
// keeps its classic size in pixels (times the screen's scale).
TEST(DialogFont, TheStandInKeepsTheClassicBaseUnits)
{
    AfxWithholdClassicDialogFace(true);
    const QFont font = AfxDialogFont("MS Sans Serif", 8);
    AfxWithholdClassicDialogFace(false);
    EXPECT_EQ(QFontInfo(font).family(), "Linux Biolinum O");
    EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x0416))); // Ж
    const CBaseUnits units = AfxBaseUnits(font);
    EXPECT_EQ(units.cx, 6);
    EXPECT_EQ(units.cy, 13);
}

// Every text of the program is drawn from the one dialog face, the classic one and its stand-in
// alike, Latin and Cyrillic: no character falls back to another face, whose other widths and
// heights would cut texts off that the templates' sizes were made for.
TEST(DialogFont, EveryTextIsDrawnFromTheDialogFaceAlone)
{
    const char* const texts[] = {
        "Please enter a number between 0 and 9999999.",
        "Уравнение Матрицы Степени Помощь Выход",
        "Определитель равен нулю! Дискриминант меньше нуля!",
        "С 4-мя неизвестными: Определитель = ",
        "X1 = -1.#IND  K = 9.76562e+026  k1 ... k4",
        "Zorvik  Version 3.0 © «Ход решения…» № 1",
    };
    for (const bool withheld : {false, true}) {
        AfxWithholdClassicDialogFace(withheld);
        const QFont font = AfxDialogFont("MS Sans Serif", 8);
        AfxWithholdClassicDialogFace(false);
        const QString family = QFontInfo(font).family();
        for (const char* text : texts) {
            const auto faces = talvane::test::facesDrawing(QString::fromUtf8(text), font);
            EXPECT_EQ(faces.size(), 1u) << text;
            EXPECT_EQ(faces.begin()->first, family) << text;
        }
    }
}

} // namespace
