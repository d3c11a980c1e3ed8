// Memory kept by long pastes into one open calculator: the power calculator's A takes a hundred
// thousand characters from the clipboard with Ctrl+V, 1,000 times (or the count given), on the
// offscreen platform. It prints the anonymous resident memory (RssAnon) after a first paste and
// at each quarter of the run, then the growth over the whole run: without a bound on the field's
// undo history, each paste kept about 3 MB.
//
//   pastes_bench [pastes] [characters per paste]

#include "calculators/PowerDlg.h"
#include "platform/Toolkit.h"
#include "res/resource.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

long RssAnonKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("RssAnon:"))
                return line.mid(8).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

void Paste(QLineEdit* edit)
{
    edit->selectAll();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("v"));
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("v"));
    QApplication::sendEvent(edit, &release);
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int length = argc > 2 ? std::atoi(argv[2]) : 100000;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    AfxInitToolkit();
    // A number, so that no message box stops the run: 1 and its zeros.
    QGuiApplication::clipboard()->setText(QStringLiteral("1.") + QString(length - 2, u'0'));
    CPowerDlg dlg;
    dlg.m_nSignA = dlg.m_nSignN = 0;
    int status = 0;
    QTimer::singleShot(0, [&] {
        auto* edit = qobject_cast<QLineEdit*>(dlg.GetDlgItem(IDC_A)->GetSafeWidget());
        edit->setFocus();
        Paste(edit);
        const long first = RssAnonKb();
        std::printf("after the first paste: RssAnon %ld KB\n", first);
        for (int i = 1; i <= count; ++i) {
            Paste(edit);
            if (i % (count / 4 > 0 ? count / 4 : 1) == 0)
                std::printf("%5d pastes: RssAnon %ld KB\n", i, RssAnonKb());
        }
        if (edit->text().size() != length)
            status = 1;
        std::printf("growth over %d pastes of %d characters: %ld KB\n", count, length,
                    RssAnonKb() - first);
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
    return status;
}
