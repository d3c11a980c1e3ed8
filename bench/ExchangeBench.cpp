// One full read of the quadratic calculator's form, as every keystroke runs it: eight bindings
// through the real widgets on the offscreen platform.

#include "calculators/QuadraticDlg.h"
#include "platform/Toolkit.h"

#include <QApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

// Runs the measuring loop inside the dialog's modal loop, where its controls exist.
template<class Body>
void InsideQuadratic(benchmark::State& state, Body body)
{
    CQuadraticDlg dlg;
    dlg.m_nSignA = dlg.m_nSignB = dlg.m_nSignC = 0;
    dlg.m_dA = 3;
    dlg.m_dB = 1234567.5;
    dlg.m_dC = 0.001;
    dlg.m_strX1 = "0.434259";
    dlg.m_strX2 = "-0.767592";
    QTimer::singleShot(0, [&] {
        for (auto _ : state)
            body(dlg);
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
}

void BM_QuadraticRead(benchmark::State& state)
{
    InsideQuadratic(state,
                    [](CQuadraticDlg& dlg) { benchmark::DoNotOptimize(dlg.UpdateData(TRUE)); });
}
BENCHMARK(BM_QuadraticRead);

void BM_QuadraticWrite(benchmark::State& state)
{
    InsideQuadratic(state,
                    [](CQuadraticDlg& dlg) { benchmark::DoNotOptimize(dlg.UpdateData(FALSE)); });
}
BENCHMARK(BM_QuadraticWrite);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    AfxInitToolkit();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
