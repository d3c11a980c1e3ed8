// The picture of an answer, by what it holds: the marked points and their labels, the range that
// holds them, the ticks, the curve's pieces (on the curve, inside the frame, never joined across
// a break) and the sentence, for every calculator with a picture and the extremes of its bounds.

#include "calculators/Graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

// A mark the graph must hold. The lists are compared by position, so the order counts: the
// quadratic's roots come first, its vertex last.
struct Mark
{
    double x, y;
    std::string label;
};

// One row of the table that the parameterised tests share. The defaults fit the usual picture: a
// curve, no notes, no break, wording not checked.
struct GraphCase
{
    std::string exercise;
    std::vector<double> operands; // signed, in typing order
    std::vector<Mark> marks;
    std::string sentence = {}; // empty: not checked beyond being there
    // How many notes the graph must carry; their wording is not compared. A point that cannot be
    // marked costs one, as for 10 to the power 400, which overflows.
    std::size_t notes = 0;
    // Whether any piece of curve is expected. It is separate from the marks: 0 to the power −2 has
    // no point to mark, yet its curve is drawn.
    bool curve = true;
    std::optional<double> breakAt = std::nullopt; // no piece runs across this x
};

// Lets GoogleTest name a failing row by its exercise and operands instead of dumping the bytes of
// the struct.
void PrintTo(const GraphCase& c, std::ostream* os)
{
    *os << c.exercise << "(";
    for (double v : c.operands)
        *os << v << " ";
    *os << ")";
}

// Solves first, because BuildGraph takes the results from the working and not from the operands
// alone. The exercise is dereferenced unchecked, so a row must name one that the registry has.
Graph Build(const GraphCase& c, Working& working)
{
    const Exercise& exercise = *FindExercise(c.exercise);
    exercise.solve(c.operands, working);
    return BuildGraph(exercise, c.operands, working);
}

// The curve itself, to check the pieces against (the root of an odd degree takes the sign of x).
double CurveAt(const GraphCase& c, double x)
{
    const std::vector<double>& v = c.operands;
    // Also right when the first coefficient is 0: the same expression then gives the straight
    // line.
    if (c.exercise == "quadratic")
        return (v[0] * x + v[1]) * x + v[2];
    if (c.exercise == "power")
        return std::pow(x, v[1]);
    // A whole N with a remainder by 2 is odd; fmod(-3, 2) is −1, so negative odd degrees count
    // too. For N = 3 and x = −8 the result is −pow(8, 1/3) = −2, where pow(−8, 1/3) would be
    // not-a-number.
    const bool odd = v[1] == std::floor(v[1]) && std::fmod(v[1], 2) != 0;
    return odd && x < 0 ? -std::pow(-x, 1 / v[1]) : std::pow(x, 1 / v[1]);
}

// clang-format off
const GraphCase kCases[] = {
    {"quadratic", {1, -3, 2}, {{2, 0, "X1 = 2"}, {1, 0, "X2 = 1"}, {1.5, -0.25, "(1.5; -0.25)"}},
     "парабола, ветви вверх, вершина (1.5; −0.25), пересекает ось x в точках 1 и 2"},
    {"quadratic", {-1, 2, 0}, {{0, 0, "X1 = 0"}, {2, 0, "X2 = 2"}, {1, 1, "(1; 1)"}},
     "парабола, ветви вниз, вершина (1; 1), пересекает ось x в точках 0 и 2"},
    {"quadratic", {1, 2, 1}, {{-1, 0, "X1 = X2 = -1"}, {-1, 0, "(-1; 0)"}},
     "парабола, ветви вверх, вершина (−1; 0), касается оси x в точке −1"},
    {"quadratic", {1, 2, 5}, {{-1, 4, "(-1; 4)"}},
     "парабола, ветви вверх, вершина (−1; 4), ось x не пересекает"},
    {"quadratic", {-9999999, 0, -9999999}, {{0, -9999999, "(0; -1e+007)"}},
     "парабола, ветви вниз, вершина (0; −1e+007), ось x не пересекает"},
    {"quadratic", {0, 2, 1}, {{-0.5, 0, "x = -0.5"}}, "прямая, пересекает ось x в точке −0.5"},
    {"quadratic", {0, 0, 3}, {}, "прямая y = 3, ось x не пересекает"},
    {"quadratic", {0, 0, 0}, {}, "прямая y = 0, совпадает с осью x"},
    {"quadratic", {9999999, 9999999, -9999999},
     {{0.6180339887, 0, "X1 = 0.618034"}, {-1.6180339887, 0, "X2 = -1.61803"}, {-0.5, -12499998.75, "(-0.5; -1.25e+007)"}}},
    {"quadratic", {9999999, -9999999, 9999999}, {{0.5, 7499999.25, "(0.5; 7.5e+006)"}}},
    {"quadratic", {1e-300, 1, 1}, {{0, 0, "X1 = 0"}, {-1e300, 0, "X2 = -1e+300"}, {-5e299, -2.5e299, "(-5e+299; -2.5e+299)"}}},
    {"quadratic", {1e-300, 0, 9999999}, {{0, 9999999, "(0; 1e+007)"}}},
    // The discriminant 1e-600 comes out 0: one root, where the vertex is.
    {"quadratic", {9999999, 1e-300, 0}, {{-5.00000005e-308, 0, "X1 = X2 = -5e-308"}, {-5.00000005e-308, 0, "(-5e-308; 0)"}}},
    {"quadratic", {kInf, 1, 1}, {}, "график не строится: коэффициент не конечен", 1, false},
    {"quadratic", {kNaN, 1, 1}, {}, "", 1, false},
    {"power", {2, 3}, {{2, 8, "(2; 8)"}}, "кривая y = x^3, точка (2; 8)"},
    {"power", {2, -1}, {{2, 0.5, "(2; 0.5)"}}, "кривая y = x^(−1), точка (2; 0.5)", 0, true, 0.0},
    {"power", {-2, -2}, {{-2, 0.25, "(-2; 0.25)"}}, "", 0, true, 0.0},
    {"power", {2, 0.5}, {{2, std::sqrt(2.0), "(2; 1.41421)"}}, "кривая y = x^0.5, точка (2; 1.41421)"},
    {"power", {0, -2}, {},
     "кривая y = x^(−2), точка (0; 1.#INF) не отмечена: 0 в отрицательной степени — деление на 0", 1, true, 0.0},
    {"power", {-8, 0.5}, {},
     "кривая y = x^0.5, точка (−8; −1.#IND) не отмечена: отрицательное число в дробной степени не определено", 1},
    {"power", {10, 400}, {}, "", 1},
    {"power", {999999, 2}, {{999999, 999998000001.0, "(999999; 9.99998e+011)"}}},
    {"power", {999999, 999999}, {}, "", 1},
    {"power", {-999999, -999999}, {{-999999, -0.0, "(-999999; 0)"}}, "", 0, true, 0.0},
    {"power", {1e-300, -999999}, {}, "", 1, true, 0.0},
    {"power", {0, 0}, {{0, 1, "(0; 1)"}}, "кривая y = x^0, точка (0; 1)"},
    {"power", {2, kInf}, {}, "кривой нет: показатель n = 1.#INF бесконечен", 1, false},
    {"power", {2, kNaN}, {}, "кривой нет: показатель n = −1.#IND — не число", 1, false},
    {"root", {8, kNaN}, {}, "кривой нет: показатель 1/N = −1.#IND — не число", 1, false},
    {"power", {kInf, 2}, {}, "кривая y = x^2, точка (1.#INF; 1.#INF) не отмечена: 1.#INF — не конечное число", 1},
    {"root", {8, 3}, {{8, 2, "(8; 2)"}}, "кривая y = x^(1/3), точка (8; 2)"},
    {"root", {16, -4}, {{16, 0.5, "(16; 0.5)"}}, "кривая y = x^(−1/4), точка (16; 0.5)", 0, true, 0.0},
    {"root", {27, -3}, {{27, 1.0 / 3, "(27; 0.333333)"}}, "", 0, true, 0.0},
    {"root", {999999, 999999}, {{999999, 1.0000138, "(999999; 1.00001)"}}},
    {"root", {0, 3}, {{0, 0, "(0; 0)"}}},
    {"root", {0, -3}, {}, "", 1, true, 0.0},
    {"root", {5, 0}, {}, "кривой нет: при N = 0 показатель 1/0 бесконечен", 1, false},
    {"root", {1, 0}, {}, "", 1, false},
    {"root", {-8, 3}, {}, "", 1},
    {"root", {999999, 1e-300}, {}, "", 1},
};
// clang-format on

class GraphTest : public ::testing::TestWithParam<GraphCase>
{};

// Checks the marks against the row, then the sentence, the notes and what the range must take in.
TEST_P(GraphTest, MarksThePointsInsideTheRangeWithTheirLabelsAndSaysSo)
{
    const GraphCase& c = GetParam();
    Working working;
    const Graph g = Build(c, working);
    // Holds for the rows without a curve as well: an infinite coefficient still gives a graph,
    // with a sentence and a note but no pieces.
    ASSERT_TRUE(g.drawn);
    // Must stop the test on a mismatch, since the loop indexes both lists by the same i.
    ASSERT_EQ(g.marks.size(), c.marks.size());
    for (std::size_t i = 0; i < c.marks.size(); ++i) {
        const GraphMark& m = g.marks[i];
        EXPECT_EQ(m.label, c.marks[i].label);
        // The tolerance is a millionth of the expected value, 2e-6 for a root at 2. The added
        // 1e-300 leaves a little room where the expected value is 0 and the relative part
        // vanishes.
        EXPECT_NEAR(m.x, c.marks[i].x, std::fabs(c.marks[i].x) * 1e-6 + 1e-300);
        EXPECT_NEAR(m.y, c.marks[i].y, std::fabs(c.marks[i].y) * 1e-6 + 1e-300);
        // Inside with a margin: not on the frame, where a mark would be cut in half.
        const double mx = (g.xMax - g.xMin) * 0.05, my = (g.yMax - g.yMin) * 0.05;
        EXPECT_GT(m.x, g.xMin + mx) << m.label;
        EXPECT_LT(m.x, g.xMax - mx) << m.label;
        EXPECT_GT(m.y, g.yMin + my) << m.label;
        EXPECT_LT(m.y, g.yMax - my) << m.label;
    }
    // An empty sentence in the row only means that its wording is not compared; the graph must
    // have one in any case.
    if (!c.sentence.empty()) {
        EXPECT_EQ(g.sentence, c.sentence);
    }
    EXPECT_FALSE(g.sentence.empty());
    EXPECT_EQ(g.notes.size(), c.notes);
    // The range holds the power's base and the root's M, marked or not.
    if (c.exercise != "quadratic" && std::isfinite(c.operands[0])) {
        // Strictly inside, so a point that could not be marked still has its place on the x axis.
        // An infinite base is left out, as no finite range could hold it.
        EXPECT_GT(c.operands[0], g.xMin);
        EXPECT_LT(c.operands[0], g.xMax);
    }
    // The x axis shows wherever there are roots on it, and a parabola clear of it shows that.
    if (c.exercise == "quadratic" && c.curve && !g.marks.empty()) {
        // Rows without marks are passed over: the line y = 3 has no root or vertex, and nothing is
        // asked of its range here.
        EXPECT_LE(g.yMin, 0);
        EXPECT_GE(g.yMax, 0);
    }
}

// Holds the axes to the same rules for every row, including those where no curve can be drawn.
TEST_P(GraphTest, TicksAreRoundValuesInsideTheRangeAndTheLabelsDiffer)
{
    Working working;
    const Graph g = Build(GetParam(), working);
    // Checked first because everything below computes with these bounds; a range of no width or
    // with an infinite end would make the later comparisons meaningless.
    ASSERT_TRUE(std::isfinite(g.xMin) && std::isfinite(g.xMax) && g.xMin < g.xMax);
    ASSERT_TRUE(std::isfinite(g.yMin) && std::isfinite(g.yMax) && g.yMin < g.yMax);
    for (const auto* ticks : {&g.xTicks, &g.yTicks}) {
        // Two ticks at least, or there would be no step to measure in the next lines.
        ASSERT_GE(ticks->size(), 2u);
        ASSERT_LE(ticks->size(), 8u);
        const double step = (*ticks)[1].value - (*ticks)[0].value;
        // Scales the step to between 1 and 10. For 0.5 the logarithm is about −0.3, its floor −1,
        // and 0.5 / 0.1 gives 5. The comparison allows 1e-9 because the step is a difference of
        // rounded values.
        const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
        EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
                    std::fabs(mantissa - 5) < 1e-9)
            << step;
        for (std::size_t i = 0; i < ticks->size(); ++i) {
            if (i > 0) {
                // Neighbouring ticks must not read alike, which would happen if a label had too
                // few digits for the step, such as 0.995 and 1 both shown as 1.
                EXPECT_NE((*ticks)[i].label, (*ticks)[i - 1].label);
            }
        }
    }
    for (const GraphTick& t : g.xTicks) {
        EXPECT_GE(t.value, g.xMin);
        EXPECT_LE(t.value, g.xMax);
    }
    for (const GraphTick& t : g.yTicks) {
        EXPECT_GE(t.value, g.yMin);
        EXPECT_LE(t.value, g.yMax);
    }
}

// Walks each piece point by point: its place in the frame, its direction, its distance from the
// true curve, and the break it must not cross.
TEST_P(GraphTest, TheCurveLiesOnItselfInsideTheFrameAndIsNotJoinedAcrossABreak)
{
    const GraphCase& c = GetParam();
    Working working;
    const Graph g = Build(c, working);
    EXPECT_EQ(!g.pieces.empty(), c.curve);
    std::size_t points = 0;
    const double height = g.yMax - g.yMin;
    for (const auto& piece : g.pieces) {
        // A single point would draw no line, so it may not count as a piece.
        ASSERT_GE(piece.size(), 2u);
        points += piece.size();
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const GraphPoint& p = piece[i];
            // The bounds themselves are allowed, since a piece may end exactly on the frame. A
            // not-a-number fails here too, as every comparison with it is false.
            ASSERT_TRUE(p.x >= g.xMin && p.x <= g.xMax && p.y >= g.yMin && p.y <= g.yMax)
                << p.x << " " << p.y;
            if (i > 0) {
                // x grows strictly along a piece. The check of the break relies on this: the first
                // and last points are then the piece's leftmost and rightmost.
                EXPECT_GT(p.x, piece[i - 1].x);
            }
            // Inner points are samples; the ends may be where a segment meets the frame.
            if (i > 0 && i + 1 < piece.size()) {
                // The tolerance is a millionth of the frame's height, not of y, so it stays usable
                // where the curve passes through 0.
                EXPECT_NEAR(p.y, CurveAt(c, p.x), height * 1e-6) << "at x = " << p.x;
            }
        }
        if (c.breakAt) {
            // With a break at 0, a piece from −1 to 1 fails, while one from −1 to 0 or from 0 to 1
            // passes: touching the break is not crossing it.
            EXPECT_FALSE(piece.front().x < *c.breakAt && piece.back().x > *c.breakAt)
                << "joined across " << *c.breakAt;
        }
    }
    // The limit is on the points of all pieces together, with 128 to spare.
    EXPECT_LE(points, kMaxGraphPoints + 64 * 2);
}

// Each row of the table runs through all three parameterised tests above, so a new row has to
// satisfy every one of them.
INSTANTIATE_TEST_SUITE_P(Exercises, GraphTest, ::testing::ValuesIn(kCases));

TEST(GraphTest, ASteepCurveStaysSmoothWhereItCrossesTheFrame)
{
    // x^9 over a range of ±2.5 climbs out of the frame: where it does, the cut lies on the curve.
    const GraphCase c{"power", {2, 9}, {}, ""};
    Working working;
    const Graph g = Build(c, working);
    ASSERT_FALSE(g.pieces.empty());
    for (const auto& piece : g.pieces) {
        for (const GraphPoint& p : {piece.front(), piece.back()}) {
            // Only ends lying exactly on the top or bottom edge were cut there; an end at the left
            // or right edge is passed over. The tolerance is 1% of the height, because on x^9 a
            // small relative error in x grows about ninefold in y.
            if (p.y == g.yMax || p.y == g.yMin) {
                EXPECT_NEAR(CurveAt(c, p.x), p.y, (g.yMax - g.yMin) * 0.01) << p.x;
            }
        }
    }
}

// Such a parabola must show its distance from the axis: neither squeezed against it nor cut off
// from it, and with visible branches. For x² + 2x + 5 the vertex is at (−1; 4), so the curve at
// the right edge has to be more than 4 above it, which means a range reaching beyond x = 1.
TEST(GraphTest, AParabolaWithoutRootsStaysClearOfTheAxisWhichShows)
{
    // clang-format off
    const GraphCase cases[] = {
        {"quadratic", {1, 2, 5}, {}}, {"quadratic", {-3, 1, -1}, {}},
        {"quadratic", {9999999, 0, 9999999}, {}}, {"quadratic", {1e-300, 0, 1}, {}},
        {"quadratic", {-9999999, 9999999, -9999999}, {}},
    };
    // clang-format on
    for (const GraphCase& c : cases) {
        Working working;
        const Graph g = Build(c, working);
        const double height = g.yMax - g.yMin;
        // The axis inside the range, away from its edge, and the vertex well off the axis.
        EXPECT_GT(0, g.yMin + height * 0.05) << c.operands[0];
        EXPECT_LT(0, g.yMax - height * 0.05) << c.operands[0];
        ASSERT_FALSE(g.marks.empty());
        // The last mark is the vertex, the only one a parabola without roots has. At a fifth of
        // the height or less it would look as if it touched the axis.
        EXPECT_GT(std::fabs(g.marks.back().y), height * 0.2) << c.operands[0];
        // Without roots the whole curve keeps to one side of the axis, above it for a positive
        // first coefficient and below it for a negative one, so a single point on the wrong side
        // is an error.
        const bool up = c.operands[0] > 0;
        for (const auto& piece : g.pieces) {
            for (const GraphPoint& p : piece)
                ASSERT_TRUE(up ? p.y > 0 : p.y < 0) << c.operands[0] << " at " << p.x;
        }
        // The branches rise well away from the vertex within the range.
        EXPECT_GT(std::fabs(CurveAt(c, g.xMax) - g.marks.back().y), std::fabs(g.marks.back().y))
            << c.operands[0];
    }
}

// HasGraph and BuildGraph have to agree: a caller that builds without asking first gets a graph
// marked as not drawn. The operands are all 1, which makes the equations identical; the solve must
// cope with that too.
TEST(GraphTest, TheSystemsHaveNoPicture)
{
    for (const char* name : {"system3", "system4"}) {
        const Exercise& exercise = *FindExercise(name);
        EXPECT_FALSE(HasGraph(exercise));
        std::vector<double> operands(exercise.operands.size(), 1.0);
        Working working;
        exercise.solve(operands, working);
        EXPECT_FALSE(BuildGraph(exercise, operands, working).drawn);
    }
}

// A range and the ticks expected in it, in rising order.
struct TickCase
{
    double lo, hi;
    std::vector<double> ticks;
};

// Ticks are multiples of the step, not counted from the lower bound: from −0.3 to 2.3 the first is
// 0. A bound that is itself a multiple gets its tick, as 0 and 10 do.
TEST(GraphTest, TickValuesAreOneTwoOrFiveTimesAPowerOfTen)
{
    // clang-format off
    const TickCase cases[] = {
        {0, 10, {0, 2, 4, 6, 8, 10}},
        {-0.3, 2.3, {0, 0.5, 1, 1.5, 2}},
        {-1.25e6, 1.25e6, {-1e6, -5e5, 0, 5e5, 1e6}},
        {0.99, 1.01, {0.99, 0.995, 1, 1.005, 1.01}},
        {-1e-300, 1e-300, {-1e-300, -5e-301, 0, 5e-301, 1e-300}},
        {-1e306, 1e306, {-1e306, -5e305, 0, 5e305, 1e306}},
    };
    // clang-format on
    for (const TickCase& c : cases) {
        // At most 8 ticks are wanted: over 0 to 10 a step of 1 would give 11, so the expected step
        // is 2, with 6 ticks.
        const std::vector<double> ticks = GraphTickValues(c.lo, c.hi, 8);
        ASSERT_EQ(ticks.size(), c.ticks.size()) << c.lo << " " << c.hi;
        // Measured against the width of the range, since a tick at 0 may come out as a tiny
        // remainder; for 0 to 10 that allows 1e-11.
        for (std::size_t i = 0; i < ticks.size(); ++i)
            EXPECT_NEAR(ticks[i], c.ticks[i], std::fabs(c.hi - c.lo) * 1e-12);
    }
    // A range of no width, an infinite one and one with a not-a-number bound give no ticks at all.
    EXPECT_TRUE(GraphTickValues(1, 1, 8).empty());
    EXPECT_TRUE(GraphTickValues(0, kInf, 8).empty());
    EXPECT_TRUE(GraphTickValues(kNaN, 1, 8).empty());
}

} // namespace
