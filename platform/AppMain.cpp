// The program's entry point: the toolkit's application, then the one application object's
// InitInstance. A FALSE result ends the program at once, with no message loop.

#include "platform/Resources.h"
#include "platform/StandardOutput.h"
#include "platform/StartUp.h"
#include "platform/Toolkit.h"
#include "platform/WinApp.h"

#include <QApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

// The program's version, from its resources; the table is handed over by the application
// object's constructor, which has run before main().
const char* ProgramVersion()
{
    const ResourceTable* resources = AfxGetResourceTable();
    return resources && resources->version ? resources->version : "";
}

// Writes an answer to --version or --help where standard output goes (on Windows, the console
// the program was started from). A text that did not arrive (a full disk, a closed pipe) is no
// success: the terminal is told what was lost and why, and the exit status is 1.
int WriteAnswer(const std::string& text, const char* what)
{
    errno = 0;
    if (WriteStandardOutput(text))
        return 0;
    const int error = errno;
    std::fprintf(stderr, "Talvane: cannot write %s: %s\n", what,
                 error ? std::strerror(error) : "write error");
    return 1;
}

// --version and --help answer on the terminal and end the program before any window or display
// connection exists, so that they work without a desktop. Every other argument is left alone, as
// it always was. Returns the exit status when one of them was answered.
std::optional<int> AnswerInformationOption(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0)
            return WriteAnswer(std::string("Talvane ") + ProgramVersion() + "\n", "the version");
        if (std::strcmp(argv[i], "--help") == 0) {
            return WriteAnswer(
                "Использование: Talvane [--help | --version]\n"
                "\n"
                "Talvane — калькулятор для школьных упражнений: квадратное уравнение,\n"
                "степень и корень, системы линейных уравнений с тремя и четырьмя\n"
                "неизвестными. Без аргументов открывает главное окно.\n"
                "\n"
                "  --help     показать эту справку и выйти\n"
                "  --version  показать версию программы и выйти\n",
                "the help");
        }
    }
    return std::nullopt;
}

// On a Wayland desktop the program runs through XWayland when it can. A Wayland client cannot
// place its own windows, so natively the framework could neither centre a calculator over the
// main window nor the main window on the screen, and the compositor would put them where it
// likes; as an X client, under XWayland, both work as on any X desktop. The choice is made only
// when the user has not chosen a platform (QT_QPA_PLATFORM, or -platform, which overrides it)
// and an X display is named; "wayland" stays as the fallback for a display that cannot be
// reached. Without DISPLAY, Qt's own choice stands: its Wayland platform, where everything but
// the placement works. Returns true when QT_QPA_PLATFORM was set here.
bool PreferXWayland()
{
    const bool wayland =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    if (!wayland || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    return qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> status = AnswerInformationOption(argc, argv))
        return *status;
    const bool platformWasSet = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    const QByteArray platformAsSet = qgetenv("QT_QPA_PLATFORM");
    const bool choseXWayland = PreferXWayland();
    const bool choseFontEngine = AfxPrepareToolkitPlatform();
    AfxKeepOffAutolaunchedSessionBus();
    std::optional<CPlatformStartGuard> platformStart(std::in_place, argc, argv);
    QApplication application(argc, argv);
    platformStart.reset();
    // The choice was for this program only: what it starts (the browser F1 opens the guide in)
    // picks its own platform.
    if (choseXWayland || choseFontEngine) {
        if (platformWasSet)
            qputenv("QT_QPA_PLATFORM", platformAsSet);
        else
            qunsetenv("QT_QPA_PLATFORM");
    }
    CWinApp* app = AfxGetApp();
    if (const ResourceTable* resources = AfxGetResourceTable())
        QApplication::setApplicationVersion(QString::fromUtf8(resources->version));
    AfxInitToolkit();
    if (!app || !app->InitInstance())
        return 0;
    return app->Run();
}
