// One full read of a calculator's form, as every keystroke runs it, through the real widgets on
// the offscreen platform: the quadratic calculator's eight bindings and the four-unknown
// system's twenty-five, the largest form; and one press of the system's "Ответ", by itself and
// as its button's click gives it, without and with the journal watching (an append to its file
// in a folder of the benchmark's own each time).

#include "app/Journal.h"
#include "calculators/QuadraticDlg.h"
#include "calculators/System4Dlg.h"
#include "platform/Toolkit.h"
#include "res/resource.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <cstddef>

#include <benchmark/benchmark.h>

namespace {

// Runs the measuring loop inside the dialog's modal loop, where its controls exist.
template<class Dlg, class Body>
void InsideModal(benchmark::State& state, Dlg& dlg, Body body)
{
    QTimer::singleShot(0, [&] {
        for (auto _ : state)
            body(dlg);
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
}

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
    InsideModal(state, dlg, body);
}

// "Ответ" as its button calls it.
class CBenchSystem4Dlg : public CSystem4Dlg
{
public:
    using CSystem4Dlg::OnAnswer;
};

// A solvable system (determinant -176) with both signs in use and its results shown, so that a
// press runs the solving branch and its write finds texts to compare.
template<class Body>
void InsideSystem4(benchmark::State& state, Body body)
{
    CBenchSystem4Dlg dlg;
    // Row by row, then the constants, as signed values: the magnitude and "--" for a negative.
    // clang-format off
    const double values[20] = {
         2,    1,   -1,  1,
         1,   -3,    2, -1,
         3,    2,    1, -2,
        -1,    1,    4,  3,
        -2.5, 12.5,  1, 10.5,
    };
    // clang-format on
    for (std::size_t i = 0; i < 20; ++i) {
        const COperand<CSystem4Dlg>& op = CSystem4Dlg::kOperands[i];
        dlg.*op.pMagnitude = values[i] < 0 ? -values[i] : values[i];
        dlg.*op.pSign = values[i] < 0 ? 1 : 0;
    }
    // In the order of the result table: M, the determinant, X, Y, Z.
    const char* const shown[5] = {"0.5", "-176", "1", "-2", "3"};
    for (std::size_t i = 0; i < 5; ++i)
        dlg.*CSystem4Dlg::kResults[i].pText = shown[i];
    InsideModal(state, dlg, body);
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

void BM_System4Read(benchmark::State& state)
{
    InsideSystem4(state,
                  [](CBenchSystem4Dlg& dlg) { benchmark::DoNotOptimize(dlg.UpdateData(TRUE)); });
}
BENCHMARK(BM_System4Read);

// Read, solve, read again, five conversions, write.
void BM_System4Answer(benchmark::State& state)
{
    InsideSystem4(state, [](CBenchSystem4Dlg& dlg) {
        dlg.OnAnswer();
        benchmark::DoNotOptimize(dlg.m_strDet);
    });
}
BENCHMARK(BM_System4Answer);

// The click on "Ответ" as the button sends it, through the dialog's watchers.
void ClickAnswer(CBenchSystem4Dlg& dlg)
{
    CWnd* answer = dlg.GetDlgItem(IDC_ANSWER);
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ANSWER, BN_CLICKED),
                    reinterpret_cast<LPARAM>(answer));
    benchmark::DoNotOptimize(dlg.m_strDet);
}

void BM_System4AnswerClick(benchmark::State& state)
{
    InsideSystem4(state, ClickAnswer);
}
BENCHMARK(BM_System4AnswerClick);

void BM_System4AnswerClickWithJournal(benchmark::State& state)
{
    QTemporaryDir folder;
    CDialog main(IDD_MAIN_DIALOG);
    CJournal journal(main, folder.filePath("journal.txt").toUtf8().constData());
    CBenchSystem4Dlg* watched = nullptr;
    InsideSystem4(state, [&](CBenchSystem4Dlg& dlg) {
        if (!watched) {
            watched = &dlg;
            journal.Watch(MakeJournalWatcher<CSystem4Dlg>(dlg, journal), ID_SYSTEM4);
        }
        ClickAnswer(dlg);
    });
}
BENCHMARK(BM_System4AnswerClickWithJournal);

// "Ответ" clicked with the working window open, so that its text, the exact section included,
// is set again each time.
void BM_System4AnswerClickWithWorking(benchmark::State& state)
{
    bool opened = false;
    InsideSystem4(state, [&opened](CBenchSystem4Dlg& dlg) {
        if (!opened) {
            dlg.SendMessage(WM_COMMAND, ID_WORKING, 0);
            opened = true;
        }
        ClickAnswer(dlg);
    });
}
BENCHMARK(BM_System4AnswerClickWithWorking);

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
