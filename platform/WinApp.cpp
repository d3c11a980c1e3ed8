#include "platform/WinApp.h"

#include "platform/Dialog.h"
#include "platform/GuideWindow.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <string>

namespace {

CWinApp* g_pApp = nullptr;

// The program's guide in a window of its own, which no missing or failing viewer can stop; any
// other help file in the desktop's viewer, or, where that fails, its path named to the user.
void OpenHelpFile(const CString& helpFile)
{
    const QString path = QString::fromUtf8(helpFile.GetString());
    if (!QFileInfo(path).isFile())
        return;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm")) {
        talvane::showGuide(path);
        return;
    }
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    const std::string text = "Не удалось открыть справку: на этом компьютере нет программы для "
                             "её просмотра.\n\nФайл справки:\n" +
                             QDir::toNativeSeparators(path).toStdString();
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

CHelpViewer& HelpViewer()
{
    static CHelpViewer viewer = OpenHelpFile;
    return viewer;
}

} // namespace

CHelpViewer AfxSetHelpViewer(CHelpViewer viewer)
{
    CHelpViewer previous = std::move(HelpViewer());
    HelpViewer() = viewer ? std::move(viewer) : CHelpViewer(OpenHelpFile);
    return previous;
}

CWinApp::CWinApp(const ResourceTable* pResources)
{
    // Runs during static initialisation: nothing of the toolkit may be touched here.
    g_pApp = this;
    if (pResources)
        AfxSetResourceTable(pResources);
}

CWinApp::~CWinApp()
{
    if (g_pApp == this)
        g_pApp = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    return QCoreApplication::exec();
}

void CWinApp::OnHelp()
{
    // The help viewer lies outside the program: it is asked for the help file named after the
    // application beside the executable, and where there is none, for the program's own guide,
    // installed in share/<name> beside the executable's folder or in the desktop's data folders.
    const QDir exeDir(QCoreApplication::applicationDirPath());
    const QString name = QString::fromUtf8(AfxGetAppName().GetString());
    QString file = exeDir.absoluteFilePath(name + QStringLiteral(".hlp"));
#ifdef Q_OS_WIN
    // The Windows installer puts the guide beside the program.
    if (!QFileInfo(file).isFile())
        file = exeDir.absoluteFilePath(QStringLiteral("guide.html"));
#endif
    if (!QFileInfo(file).isFile()) {
        const QString guide = name.toLower() + QStringLiteral("/guide.html");
        file = QDir::cleanPath(exeDir.absoluteFilePath(QStringLiteral("../share/") + guide));
        if (!QFileInfo(file).isFile())
            file = QStandardPaths::locate(QStandardPaths::GenericDataLocation, guide);
    }
    if (!file.isEmpty())
        HelpViewer()(CString(file.toStdString()));
}

// clang-format off
BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()
// clang-format on

CWinApp* AfxGetApp()
{
    return g_pApp;
}

CWnd* AfxGetMainWnd()
{
    return g_pApp ? g_pApp->m_pMainWnd : nullptr;
}

CString AfxGetAppName()
{
    return CString(
        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString());
}
