// The picture of an answer: building it from the working, painting the largest one (the curve
// with the most points among the bounds' extremes) at the screen's scale 1 and 2, and "Ответ"
// in the quadratic calculator with its working window open, beside the same press without it.

#include "calculators/Graph.h"
#include "calculators/QuadraticDlg.h"
#include "calculators/WorkingView.h"
#include "platform/DialogFont.h"
#include "platform/PlotWidget.h"
#include "platform/Toolkit.h"
#include "res/resource.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

struct Case
{
    const char* exercise;
    std::vector<double> operands;
};

const Case kCases[] = {
    {"quadratic", {1, -3, 2}},
    {"quadratic", {9999999, 9999999, -9999999}},
    {"quadratic", {1e-300, 1, 1}},
    {"power", {2, -1}},
    {"power", {999999, 999999}},
    {"power", {-999999, -999999}},
    {"power", {2, 9}},
    {"power", {0.5, 0.5}},
    {"root", {8, 3}},
    {"root", {999999, -999999}},
    {"root", {999999, 999999}},
};

Graph Build(const Case& c)
{
    const Exercise& exercise = *FindExercise(c.exercise);
    Working working;
    exercise.solve(c.operands, working);
    return BuildGraph(exercise, c.operands, working);
}

std::size_t Points(const Graph& g)
{
    std::size_t n = 0;
    for (const auto& piece : g.pieces)
        n += piece.size();
    return n;
}

const Case& Largest()
{
    const Case* largest = &kCases[0];
    for (const Case& c : kCases) {
        if (Points(Build(c)) > Points(Build(*largest)))
            largest = &c;
    }
    return *largest;
}

void BM_GraphBuild(benchmark::State& state)
{
    const Case& c = Largest();
    for (auto _ : state)
        benchmark::DoNotOptimize(Build(c));
    state.SetLabel(std::string(c.exercise) + ", " + std::to_string(Points(Build(c))) + " points");
}
BENCHMARK(BM_GraphBuild)->Unit(benchmark::kMicrosecond);

// The picture at the size the working window gives it with the dialog face (230 x 110 dialog
// units at base units 6 x 13), at a pixel ratio of 1 and 2.
void BM_GraphPaint(benchmark::State& state)
{
    const Case& c = Largest();
    const CPlot plot = PlotOf(Build(c));
    const qreal ratio = static_cast<qreal>(state.range(0));
    QImage image(QSize(345, 179) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    const QFont font = AfxDialogFont("MS Sans Serif", 8);
    const QPalette palette = QApplication::palette();
    for (auto _ : state) {
        QPainter painter(&image);
        talvane::paintPlot(painter, QRectF(0, 0, 345, 179), plot, palette, font);
    }
    state.SetLabel(std::string(c.exercise) + ", " + std::to_string(Points(Build(c))) + " points");
}
BENCHMARK(BM_GraphPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The most a picture can hold: every point the sampling may give, on a curve that climbs the
// whole frame in a bend (every piece the model draws is a function of x, so its line never
// folds back), eight ticks on each axis, three marks and two notes.
void BM_GraphPaintBound(benchmark::State& state)
{
    CPlot plot = PlotOf(Build(kCases[0]));
    plot.pieces.assign(1, {});
    const std::size_t n = kMaxGraphPoints + 48;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = plot.xMin + (plot.xMax - plot.xMin) * static_cast<double>(i) / (n - 1);
        const double t = static_cast<double>(i) / (n - 1);
        plot.pieces[0].push_back({x, plot.yMin + (plot.yMax - plot.yMin) * t * t * t});
    }
    plot.notes = {"Точка (−8; −1.#IND) не отмечена: отрицательное число в дробной степени не "
                  "определено.",
                  "X2 = −1.#INF: точка не отмечена."};
    const qreal ratio = static_cast<qreal>(state.range(0));
    QImage image(QSize(345, 179) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    const QFont font = AfxDialogFont("MS Sans Serif", 8);
    const QPalette palette = QApplication::palette();
    for (auto _ : state) {
        QPainter painter(&image);
        talvane::paintPlot(painter, QRectF(0, 0, 345, 179), plot, palette, font);
    }
    state.SetLabel(std::to_string(n) + " points");
}
BENCHMARK(BM_GraphPaintBound)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// "Ответ" as a click on it, with the events it posts handled, so that what it redraws is
// painted. The argument's bit 1: the working window is open; bit 2: A changes before each press
// (as a user works: the text and the picture are new each time; the read that A's edit runs is
// counted too), otherwise the same exercise is answered again; bit 4: the picture is hidden
// with the check box "График" (what the text alone costs).
void BM_QuadraticAnswer(benchmark::State& state)
{
    CQuadraticDlg dlg;
    dlg.m_nSignA = dlg.m_nSignB = dlg.m_nSignC = 0;
    dlg.m_dA = 3;
    dlg.m_dB = 1234567.5;
    dlg.m_dC = 0.001;
    const bool open = (state.range(0) & 1) != 0;
    const bool changing = (state.range(0) & 2) != 0;
    QTimer::singleShot(0, [&] {
        if (open)
            dlg.SendMessage(WM_COMMAND, ID_WORKING, 0);
        if (state.range(0) & 4) {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* box = w->findChild<QCheckBox*>(); box && w->isVisible())
                    box->setChecked(false);
            }
        }
        auto* answer = qobject_cast<QAbstractButton*>(dlg.GetDlgItem(IDC_ANSWER)->GetSafeWidget());
        auto* a = qobject_cast<QLineEdit*>(dlg.GetDlgItem(IDC_A)->GetSafeWidget());
        bool odd = false;
        for (auto _ : state) {
            if (changing) {
                a->setText(odd ? QStringLiteral("3") : QStringLiteral("4"));
                odd = !odd;
            }
            answer->click();
            QApplication::processEvents();
        }
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
}
BENCHMARK(BM_QuadraticAnswer)->DenseRange(0, 3)->Arg(7)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The check box the measurement clears is kept in settings of the run's own.
    QTemporaryDir configDir;
    if (configDir.isValid()) {
        qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configDir.path());
    }
    QApplication application(argc, argv);
    AfxInitToolkit();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
