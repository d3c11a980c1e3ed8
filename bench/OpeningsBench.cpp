// Memory kept per opening of a calculator: the program's own main window runs, and each
// calculator of its table is opened from its menu item and closed again, 10,000 times (or the
// count given), one calculator after the other. At checkpoints it prints the anonymous resident
// memory (RssAnon) and what the allocator holds for the program (mallinfo2: bytes in use, and
// the heap it took from the system), then the growth per opening between the last two
// checkpoints: the bytes in use say whether anything is kept; the heap and RssAnon show what the
// allocator makes of it.
//
//   openings_bench [openings per calculator]      (bench/openings.sh runs it on a real X display)

#include "app/SolverDlg.h"
#include "platform/Dialog.h"
#include "platform/Toolkit.h"
#include "platform/WinApp.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <string>

namespace {

struct Sample
{
    long rssAnonKb;
    std::size_t inUse; // bytes handed out by malloc and not yet freed
    std::size_t heap;  // bytes malloc holds from the system (main arena, mmapped blocks)
};

Sample Measure()
{
    Sample sample{-1, 0, 0};
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("RssAnon:"))
                sample.rssAnonKb = line.mid(8).trimmed().split(' ').value(0).toLong();
        }
    }
    const struct mallinfo2 info = mallinfo2();
    sample.inUse = info.uordblks + info.hblkhd;
    sample.heap = info.arena + info.hblkhd;
    return sample;
}

// The item of the main window's menu bar that opens the calculator: the one its description
// names.
QAction* MenuItem(const Exercise& calculator)
{
    const QString text = QString::fromUtf8(calculator.title.data(), calculator.title.size());
    const QMenuBar* bar = AfxGetMainWnd()->GetSafeWidget()->findChild<QMenuBar*>();
    for (QAction* title : bar ? bar->actions() : QList<QAction*>()) {
        for (QAction* item : title->menu() ? title->menu()->actions() : QList<QAction*>()) {
            if (item->text() == text)
                return item;
        }
    }
    std::fprintf(stderr, "no menu item %s\n", text.toUtf8().constData());
    std::exit(1);
}

// Opens each calculator `count` times from its item of the main window's menu, and closes it as
// soon as its modal loop runs; one opening per turn of the main window's loop, as a user's clicks
// come, so that what the toolkit deletes later is deleted between openings.
class COpenings
{
public:
    explicit COpenings(int count)
        : m_nCount(count), m_checkpoints{count / 10, count * 4 / 10, count * 7 / 10, count}
    {}

    void Next()
    {
        if (m_nCalculator == std::size(kCalculators)) {
            static_cast<CDialog*>(AfxGetMainWnd())->EndDialog(IDCANCEL);
            return;
        }
        const Exercise& calculator = *kCalculators[m_nCalculator].pExercise;
        QTimer::singleShot(0, [] {
            if (CDialog* open = CDialog::GetActiveModal(); open && open != AfxGetMainWnd())
                open->EndDialog(IDCANCEL);
        });
        MenuItem(calculator)->trigger();
        ++m_nOpening;
        if (m_nOpening == m_checkpoints[m_nCheckpoint])
            Checkpoint(calculator);
        QTimer::singleShot(0, [this] { Next(); });
    }

private:
    void Checkpoint(const Exercise& calculator)
    {
        const Sample now = Measure();
        const std::string name(calculator.name);
        std::printf("%-10s %6d openings: RssAnon %6ld KB, in use %9zu B, heap %9zu B\n",
                    name.c_str(), m_nOpening, now.rssAnonKb, now.inUse, now.heap);
        if (++m_nCheckpoint == std::size(m_checkpoints)) {
            const double n = m_nOpening - m_nLastAt;
            std::printf("%-10s growth per opening over the last %d: RssAnon %.1f B, in use %.1f B, "
                        "heap %.1f B\n",
                        name.c_str(), m_nOpening - m_nLastAt,
                        (now.rssAnonKb - m_last.rssAnonKb) * 1024.0 / n,
                        (static_cast<double>(now.inUse) - static_cast<double>(m_last.inUse)) / n,
                        (static_cast<double>(now.heap) - static_cast<double>(m_last.heap)) / n);
            std::fflush(stdout);
            m_nCheckpoint = 0;
            m_nOpening = 0;
            m_nLastAt = 0;
            ++m_nCalculator;
            return;
        }
        m_last = now;
        m_nLastAt = m_nOpening;
    }

    int m_nCount;
    int m_checkpoints[4];
    std::size_t m_nCalculator = 0;
    std::size_t m_nCheckpoint = 0;
    int m_nOpening = 0;
    int m_nLastAt = 0;
    Sample m_last{};
};

} // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    AfxInitToolkit();
    COpenings openings(count);
    QTimer::singleShot(0, [&] { openings.Next(); });
    AfxGetApp()->InitInstance();
    return 0;
}
