#include "calculators/Graph.h"

#include "calculators/Power.h"
#include "calculators/Quadratic.h"
#include "calculators/Root.h"
#include "calculators/WorkingText.h"
#include "numbers/ResultText.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// A coordinate beyond this is not marked: the range that held it with a margin would overflow.
constexpr double kFar = 1e306;
// The margin round the marked points, as a share of their spread on either side.
constexpr double kMargin = 0.15;
constexpr int kMaxTicks = 8;
// Sampling: so many even steps over each piece, each halved where the curve bends by more than
// kBend of the range's height, no more than kDepth times.
constexpr int kFirstSteps = 48;
constexpr double kBend = 0.002;
constexpr int kDepth = 10;
// How far outside the range a value counts when the curve is judged and clipped, in heights of
// the range: an infinity is a value just as far out.
constexpr double kOutside = 4;

std::string Num(double value)
{
    return FormulaNumber(value);
}

// The texts put together piece by piece: mingw's GCC 12 takes "(" + std::string for a copy that
// may overlap itself (-Wrestrict), and the Windows build treats warnings as errors.
std::string Cat(std::initializer_list<std::string_view> pieces)
{
    std::string text;
    for (std::string_view piece : pieces)
        text += piece;
    return text;
}

std::string Point(double x, double y)
{
    return Cat({"(", Num(x), "; ", Num(y), ")"});
}

// The picture's own labels (ticks, marks) are written as the result fields write numbers, with
// their "-": a root's label is its field's text. The sentence and the lines of text are words,
// and write "−" as the working does.
std::string Field(double value)
{
    return ResultText(value);
}

std::string FieldPoint(double x, double y)
{
    return Cat({"(", Field(x), "; ", Field(y), ")"});
}

bool Markable(double v)
{
    return std::isfinite(v) && std::fabs(v) <= kFar;
}

bool IsInteger(double v)
{
    return std::isfinite(v) && v == std::floor(v);
}

// The least interval holding every finite value put in.
struct Hull
{
    double lo = 0, hi = 0;
    bool any = false;

    void Add(double v)
    {
        if (!Markable(v))
            return;
        lo = any ? std::min(lo, v) : v;
        hi = any ? std::max(hi, v) : v;
        any = true;
    }
};

// The hull widened by the margin, at least minHalf either side of its middle (and enough for its
// six-digit tick labels to differ), never beyond what a double holds.
void Range(const Hull& hull, double minHalf, double& lo, double& hi)
{
    double center = hull.any ? hull.lo / 2 + hull.hi / 2 : 0;
    double half = hull.any ? (hull.hi / 2 - hull.lo / 2) * (1 + 2 * kMargin) : 0;
    if (!(minHalf > 0) || !std::isfinite(minHalf))
        minHalf = 1;
    half = std::max({half, std::min(minHalf, kFar), std::fabs(center) * 2e-3, 1e-300});
    center = std::clamp(center, -kFar, kFar);
    half = std::min(half, 2 * kFar);
    lo = center - half;
    hi = center + half;
}

using Curve = std::function<double(double)>;

class Plotter
{
public:
    explicit Plotter(Graph& graph) : m_g(graph) {}

    // The curve over [lo, hi] (inside the range), sampled and clipped at the frame.
    void Piece(double lo, double hi, const Curve& f)
    {
        lo = std::max(lo, m_g.xMin);
        hi = std::min(hi, m_g.xMax);
        if (!(lo < hi))
            return;
        m_raw.clear();
        double x0 = lo, y0 = f(lo);
        m_raw.push_back({x0, y0});
        for (int i = 1; i <= kFirstSteps; ++i) {
            const double x1 = i == kFirstSteps ? hi : lo + (hi - lo) * i / kFirstSteps;
            const double y1 = f(x1);
            Refine(f, x0, y0, x1, y1, kDepth);
            x0 = x1;
            y0 = y1;
        }
        Clip();
    }

private:
    // The height in the range's own measure, a value far outside (an infinity too) held at
    // kOutside heights from it.
    double V(double y) const
    {
        const double v = (y - m_g.yMin) / (m_g.yMax - m_g.yMin);
        return std::isnan(v) ? v : std::clamp(v, -kOutside, 1 + kOutside);
    }
    double U(double x) const { return (x - m_g.xMin) / (m_g.xMax - m_g.xMin); }

    void Refine(const Curve& f, double x0, double y0, double x1, double y1, int depth)
    {
        if (depth > 0 && m_used < kMaxGraphPoints) {
            const double xm = x0 / 2 + x1 / 2;
            const double ym = f(xm);
            ++m_used;
            const double v0 = V(y0), v1 = V(y1), vm = V(ym);
            bool flat;
            if (std::isnan(v0) || std::isnan(v1) || std::isnan(vm))
                flat = std::isnan(v0) && std::isnan(v1) && std::isnan(vm);
            else if ((v0 > 1 && v1 > 1 && vm > 1) || (v0 < 0 && v1 < 0 && vm < 0))
                flat = true; // all of it outside the frame on one side
            else
                flat = std::fabs(vm - (v0 + v1) / 2) <= kBend;
            if (!flat) {
                Refine(f, x0, y0, xm, ym, depth - 1);
                Refine(f, xm, ym, x1, y1, depth - 1);
                return;
            }
        }
        m_raw.push_back({x1, y1});
    }

    // Each segment cut to the frame (Liang–Barsky on the range's own measure); where a segment
    // leaves the frame or a value is not a number, the piece ends.
    void Clip()
    {
        std::vector<GraphPoint>* piece = nullptr;
        double lastU = 0, lastV = 0;
        for (std::size_t i = 1; i < m_raw.size(); ++i) {
            const double u0 = U(m_raw[i - 1].x), v0 = V(m_raw[i - 1].y);
            const double u1 = U(m_raw[i].x), v1 = V(m_raw[i].y);
            if (std::isnan(v0) || std::isnan(v1)) {
                piece = nullptr;
                continue;
            }
            double t0 = 0, t1 = 1;
            const double du = u1 - u0, dv = v1 - v0;
            const double p[] = {-du, du, -dv, dv};
            const double q[] = {u0, 1 - u0, v0, 1 - v0};
            bool inside = true;
            for (int k = 0; k < 4 && inside; ++k) {
                if (p[k] == 0) {
                    inside = q[k] >= 0;
                } else {
                    const double t = q[k] / p[k];
                    if (p[k] < 0)
                        t0 = std::max(t0, t);
                    else
                        t1 = std::min(t1, t);
                    inside = t0 <= t1;
                }
            }
            if (!inside) {
                piece = nullptr;
                continue;
            }
            const double su = u0 + t0 * du, sv = v0 + t0 * dv;
            const double eu = u0 + t1 * du, ev = v0 + t1 * dv;
            if (!piece || t0 > 0 || su != lastU || sv != lastV) {
                m_g.pieces.emplace_back();
                piece = &m_g.pieces.back();
                piece->push_back(World(su, sv));
            }
            piece->push_back(World(eu, ev));
            lastU = eu;
            lastV = ev;
            if (t1 < 1)
                piece = nullptr;
        }
    }

    GraphPoint World(double u, double v) const
    {
        u = std::clamp(u, 0.0, 1.0);
        v = std::clamp(v, 0.0, 1.0);
        return {std::clamp(m_g.xMin + u * (m_g.xMax - m_g.xMin), m_g.xMin, m_g.xMax),
                std::clamp(m_g.yMin + v * (m_g.yMax - m_g.yMin), m_g.yMin, m_g.yMax)};
    }

    Graph& m_g;
    std::vector<GraphPoint> m_raw;
    std::size_t m_used = 0;
};

void AddMark(Graph& g, double x, double y, std::string label, bool onAxis = false)
{
    if (Markable(x) && Markable(y))
        g.marks.push_back({x, y, std::move(label), onAxis});
}

void SetTicks(Graph& g)
{
    const auto ticks = [](double lo, double hi) {
        std::vector<GraphTick> out;
        for (double v : GraphTickValues(lo, hi, kMaxTicks))
            out.push_back({v, Field(v)});
        return out;
    };
    g.xTicks = ticks(g.xMin, g.xMax);
    g.yTicks = ticks(g.yMin, g.yMax);
}

// Axes without a curve, over a range that still holds the operand on the x axis.
void AxesHolding(Graph& g, double x)
{
    Hull xs;
    xs.Add(0);
    xs.Add(x);
    Range(xs, 1, g.xMin, g.xMax);
    SetTicks(g);
}

// The y range from what must show and the curve's values at the given places.
void YRange(Graph& g, Hull hull, const Curve& f, std::initializer_list<double> at, double minHalf)
{
    for (double x : at) {
        if (std::isfinite(x))
            hull.Add(f(x));
    }
    Range(hull, minHalf, g.yMin, g.yMax);
}

// y = a·x² + b·x + c, computed in Horner's grouping so that a tiny a and a huge x do not
// overflow on the way.
void Quadratic(std::span<const double> v, const Working& working, Graph& g)
{
    const double a = v[0], b = v[1], c = v[2];
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) {
        g.notes.emplace_back("Коэффициент не конечен: график не строится.");
        g.sentence = "график не строится: коэффициент не конечен";
        SetTicks(g);
        return;
    }
    const Curve f = [a, b, c](double x) { return (a * x + b) * x + c; };
    Hull xs, ys;
    ys.Add(0);
    if (a == 0) {
        if (b != 0) {
            const double r = (-c) / b;
            xs.Add(0);
            xs.Add(r);
            Range(xs, std::fabs(r) / 2, g.xMin, g.xMax);
            AddMark(g, r, 0, Cat({"x = ", Field(r)}), true);
            if (!Markable(r))
                g.notes.push_back(Cat({"Корень x = ", Num(r), " не отмечен: он вне рисунка."}));
            g.sentence = Cat({"прямая, пересекает ось x в точке ", Num(r)});
        } else {
            Range(xs, 1, g.xMin, g.xMax);
            ys.Add(c);
            g.sentence = c == 0 ? "прямая y = 0, совпадает с осью x"
                                : Cat({"прямая y = ", Num(c), ", ось x не пересекает"});
        }
        YRange(g, ys, f, {g.xMin, g.xMax}, 1);
        SetTicks(g);
        Plotter(g).Piece(g.xMin, g.xMax, f);
        return;
    }

    const double d = working.Steps().empty() ? b * b - (c * a) * 4 : working.Steps()[0].value;
    const double xv = (-b) / (2 * a);
    const double yv = (-d) / (4 * a);
    const std::string branches = a > 0 ? "ветви вверх" : "ветви вниз";
    const std::string vertex = Point(xv, yv);
    xs.Add(xv);
    ys.Add(yv);
    double minHalf = 1 / std::sqrt(std::fabs(a));
    std::string crossing;
    if (d >= 0 && working.Results().size() == 2 && working.Results()[0].hasValue &&
        working.Results()[1].hasValue) {
        const double x1 = working.Results()[0].value, x2 = working.Results()[1].value;
        xs.Add(x1);
        xs.Add(x2);
        if (x1 == x2) {
            AddMark(g, x1, 0, Cat({"X1 = X2 = ", Field(x1)}), true);
            crossing = Cat({", касается оси x в точке ", Num(x1)});
        } else {
            AddMark(g, x1, 0, Cat({"X1 = ", Field(x1)}), true);
            AddMark(g, x2, 0, Cat({"X2 = ", Field(x2)}), true);
            crossing = Cat({", пересекает ось x в точках ", Num(std::min(x1, x2)), " и ",
                            Num(std::max(x1, x2))});
        }
        for (const WorkedValue& root : working.Results()) {
            if (!Markable(root.value))
                g.notes.push_back(Cat({root.name, " = ", Num(root.value), ": точка не отмечена."}));
        }
    } else {
        // Wide enough that the branches rise to three times the vertex's height off the axis,
        // which stays in the picture below (or above) them.
        minHalf = std::sqrt(2 * std::fabs(yv)) / std::sqrt(std::fabs(a));
        crossing = ", ось x не пересекает";
    }
    Range(xs, minHalf, g.xMin, g.xMax);
    AddMark(g, xv, yv, FieldPoint(xv, yv));
    if (Markable(xv) && Markable(yv))
        g.dashedX.push_back(xv);
    else
        g.notes.push_back(Cat({"Вершина ", vertex, " не отмечена: она вне рисунка."}));
    YRange(g, ys, f, {g.xMin, g.xMax}, 1);
    SetTicks(g);
    Plotter(g).Piece(g.xMin, g.xMax, f);
    g.sentence = Cat({"парабола, ", branches, ", вершина ", vertex, crossing});
}

// Why the point (x; y) of a power is not marked.
std::string Unmarked(double x, double k, double exponent)
{
    std::string why;
    if (!std::isfinite(x))
        why = Cat({Num(x), " — не конечное число"});
    else if (std::isnan(k))
        why = x < 0 && !IsInteger(exponent) ? "отрицательное число в дробной степени не определено"
                                            : "значение не определено";
    else if (std::isinf(k))
        why = x == 0 ? "0 в отрицательной степени — деление на 0"
                     : "значение больше наибольшего числа double";
    else
        why = "она вне рисунка";
    return Cat({"точка ", Point(x, k), " не отмечена: ", why});
}

// y = x^e over where it is real: for every x when e is an integer (or the root of an odd
// degree, taken with the sign of x), otherwise from 0 on; split at 0 where e is negative.
void PowerCurve(Graph& g, const Curve& f, bool everyX, bool pole)
{
    const double gap = (g.xMax - g.xMin) * 1e-9;
    Plotter plot(g);
    if (everyX)
        plot.Piece(g.xMin, pole ? -gap : g.xMax, f);
    if (pole)
        plot.Piece(gap, g.xMax, f);
    else if (!everyX)
        plot.Piece(0, g.xMax, f);
}

void PowerLike(Graph& g, double x, double k, double exponent, const std::string& curveName,
               const Curve& f, bool everyX)
{
    const double r = Markable(x) ? std::max(std::fabs(x), 1.0) : 1.0;
    Hull xs, ys;
    xs.Add(r);
    xs.Add(everyX ? -r : 0);
    // A base where the curve is not real (−8 to the power 0.5) is still in the picture, to show
    // where it lies.
    xs.Add(x);
    Range(xs, 1, g.xMin, g.xMax);
    ys.Add(0);
    ys.Add(k);
    const double ax = Markable(x) ? std::fabs(x) : 1;
    const double at1 = everyX ? -1 : 1, atX = everyX ? -ax : ax;
    YRange(g, ys, f, {1.0, at1, ax, atX}, 0.5);
    SetTicks(g);
    PowerCurve(g, f, everyX, exponent < 0);
    g.sentence = Cat({"кривая ", curveName});
    if (Markable(x) && Markable(k)) {
        AddMark(g, x, k, FieldPoint(x, k));
        g.sentence += Cat({", точка ", Point(x, k)});
    } else {
        const std::string why = Unmarked(x, k, exponent);
        // "точка …" as a line of its own: "Точка …."
        g.notes.push_back(
            Cat({"Т", std::string_view(why).substr(std::string_view("т").size()), "."}));
        g.sentence += Cat({", ", why});
    }
}

std::string Exponent(double e)
{
    return e < 0 ? Cat({"(", Num(e), ")"}) : Num(e);
}

void PowerGraph(std::span<const double> v, const Working& working, Graph& g)
{
    const double a = v[0], n = v[1];
    const double k = working.Results().empty() ? Power(a, n) : working.Results()[0].value;
    if (!std::isfinite(n)) {
        const std::string what = std::isnan(n) ? " — не число" : " бесконечен";
        g.notes.push_back(Cat({"Кривой нет: показатель n = ", Num(n), what, "."}));
        g.sentence = Cat({"кривой нет: показатель n = ", Num(n), what});
        AxesHolding(g, a);
        return;
    }
    const Curve f = [n](double x) { return std::pow(x, n); };
    PowerLike(g, a, k, n, Cat({"y = x^", Exponent(n)}), f, IsInteger(n));
}

void RootGraph(std::span<const double> v, const Working& working, Graph& g)
{
    const double m = v[0], n = v[1];
    const double e = working.Steps().empty() ? 1.0 / n : working.Steps()[0].value;
    const double k = working.Results().empty() ? RootOfDegree(m, n) : working.Results()[0].value;
    if (!std::isfinite(e) || n == 0) {
        const std::string why = n == 0 ? "при N = 0 показатель 1/0 бесконечен"
                                       : Cat({"показатель 1/N = ", Num(e), " — не число"});
        g.notes.push_back(Cat({"Кривой нет: ", why, "."}));
        g.sentence = Cat({"кривой нет: ", why});
        AxesHolding(g, m);
        return;
    }
    // A root of an odd degree is real for a negative x as well: minus the root of −x.
    const bool odd = IsInteger(n) && std::fmod(n, 2) != 0;
    const Curve f = [e, odd](double x) { return odd && x < 0 ? -std::pow(-x, e) : std::pow(x, e); };
    const std::string name =
        n < 0 ? Cat({"y = x^(−1/", Num(-n), ")"}) : Cat({"y = x^(1/", Num(n), ")"});
    PowerLike(g, m, k, e, name, f, odd);
}

} // namespace

bool HasGraph(const Exercise& exercise)
{
    return &exercise == &kQuadraticExercise || &exercise == &kPowerExercise ||
           &exercise == &kRootExercise;
}

Graph BuildGraph(const Exercise& exercise, std::span<const double> operands, const Working& working)
{
    Graph g;
    if (!HasGraph(exercise) || operands.size() != exercise.operands.size())
        return g;
    g.drawn = true;
    if (&exercise == &kQuadraticExercise)
        Quadratic(operands, working, g);
    else if (&exercise == &kPowerExercise)
        PowerGraph(operands, working, g);
    else
        RootGraph(operands, working, g);
    return g;
}

std::vector<double> GraphTickValues(double lo, double hi, int maxCount)
{
    std::vector<double> ticks;
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(lo < hi) || maxCount < 2)
        return ticks;
    const double span = hi / 2 - lo / 2; // half the span: no overflow
    const double raw = span * 2 / (maxCount - 1);
    if (!(raw > 0) || !std::isfinite(raw))
        return ticks;
    // The correctly rounded power of ten: the C runtime's pow is not, on every system (mingw's
    // 10^-3 is a unit above 0.001), and the ticks would then differ from system to system.
    const double power = Power(10.0, std::floor(std::log10(raw)));
    double step = 10 * power;
    for (const double m : {1.0, 2.0, 5.0}) {
        if (m * power >= raw) {
            step = m * power;
            break;
        }
    }
    // A bound that is a whole number of steps may come out a hair off it, as the step and the
    // quotient are each rounded (and the C library's pow differs from one platform to another):
    // a millionth of a step is taken as on it.
    const double first = std::ceil(lo / step - 1e-6), last = std::floor(hi / step + 1e-6);
    if (!std::isfinite(first) || !std::isfinite(last))
        return ticks;
    for (double i = first; i <= last && ticks.size() < static_cast<std::size_t>(maxCount); ++i) {
        const double value = i * step;
        ticks.push_back(value == 0 ? 0.0 : value);
    }
    return ticks;
}
