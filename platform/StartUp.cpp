#include "platform/StartUp.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#include <unistd.h>
#endif

void AfxKeepOffAutolaunchedSessionBus()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // The user's own bus, where the D-Bus library looks before it autolaunches one: a socket of
    // the user's in the runtime folder.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        struct stat bus = {};
        const QByteArray path = runtime + "/bus";
        if (::stat(path.constData(), &bus) == 0 && S_ISSOCK(bus.st_mode) &&
            bus.st_uid == ::getuid())
            return;
    }
    // No transport of that name: connecting fails at once, and nothing is started.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
}

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

struct StartState
{
    QtMessageHandler previous = nullptr;
    std::mutex mutex;
    QList<HeldMessage> held;
    QStringList tried;      // the platforms the toolkit gave up on, in its order
    QByteArray platformArg; // -platform NAME on the command line
    QByteArray displayArg;  // -display NAME (the X platform's)
};

// Kept for the whole run: a thread of the toolkit may still be in the handler as it is replaced.
StartState& Start()
{
    static StartState state;
    return state;
}

QString Quoted(const QByteArray& text)
{
    return u'"' + QString::fromLocal8Bit(text) + u'"';
}

// A platform the toolkit tried, with the display it tried it on.
QString DescribePlatform(const QString& platform, const StartState& state)
{
    if (platform == u"xcb") {
        const QByteArray display =
            state.displayArg.isEmpty() ? qgetenv("DISPLAY") : state.displayArg;
        return display.isEmpty() ? QStringLiteral("xcb (DISPLAY is not set)")
                                 : QStringLiteral("xcb (X display %1)").arg(Quoted(display));
    }
    if (platform.startsWith(u"wayland")) {
        QByteArray display = qgetenv("WAYLAND_DISPLAY");
        if (display.isEmpty())
            display = "wayland-0";
        return QStringLiteral("%1 (Wayland display %2)").arg(platform, Quoted(display));
    }
    return platform;
}

[[noreturn]] void ReportNoPlatform(const QString& fatal, const StartState& state)
{
    QStringList tried = state.tried;
    if (tried.isEmpty()) {
        const QByteArray named =
            !state.platformArg.isEmpty() ? state.platformArg : qgetenv("QT_QPA_PLATFORM");
        tried = named.isEmpty() ? QStringList(QStringLiteral("xcb"))
                                : QString::fromLocal8Bit(named).split(u';', Qt::SkipEmptyParts);
    }
    QStringList described;
    for (const QString& platform : tried)
        described += DescribePlatform(platform.section(u':', 0, 0), state);
    QString line = QStringLiteral("Talvane: cannot open a window: no platform could start: ") +
                   described.join(QStringLiteral(", ")) +
                   QStringLiteral(". Name a display with DISPLAY or WAYLAND_DISPLAY, or a platform "
                                  "with -platform NAME or QT_QPA_PLATFORM=NAME");
    static const QRegularExpression available(QStringLiteral("Available platform plugins are: "
                                                             "([^\\n]*[^.\\n])\\.?"));
    const QRegularExpressionMatch match = available.match(fatal);
    if (match.hasMatch())
        line += QStringLiteral(" (%1)").arg(match.captured(1));
    line += QStringLiteral(".\n");
    const QByteArray bytes = line.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
    std::fflush(stderr);
    // The application is half made: nothing of it is torn down, and nothing else is running.
    std::_Exit(1);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    StartState& state = Start();
    std::unique_lock lock(state.mutex);
    if (type == QtFatalMsg && text.contains(QStringLiteral("platform plugin")))
        ReportNoPlatform(text, state);
    if (type == QtFatalMsg) {
        lock.unlock();
        state.previous(type, context, text);
        return;
    }
    static const QRegularExpression gaveUp(
        QStringLiteral("Could not (?:load|find) the Qt platform plugin \"([^\"]+)\""));
    const QRegularExpressionMatch match = gaveUp.match(text);
    if (match.hasMatch())
        state.tried += match.captured(1);
    state.held.append({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

CPlatformStartGuard::CPlatformStartGuard(int argc, char** argv)
{
    StartState& state = Start();
    for (int i = 1; i + 1 < argc; ++i) {
        // The toolkit takes its options with one dash or two.
        const char* option = argv[i];
        if (option[0] != '-')
            continue;
        option += option[1] == '-' ? 2 : 1;
        if (std::strcmp(option, "platform") == 0)
            state.platformArg = argv[++i];
        else if (std::strcmp(option, "display") == 0)
            state.displayArg = argv[++i];
    }
    state.previous = qInstallMessageHandler(HoldMessage);
}

CPlatformStartGuard::~CPlatformStartGuard()
{
    StartState& state = Start();
    qInstallMessageHandler(state.previous);
    QList<HeldMessage> held;
    {
        std::lock_guard lock(state.mutex);
        held.swap(state.held);
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(
            message.file.isEmpty() ? nullptr : message.file.constData(), message.line,
            message.function.isEmpty() ? nullptr : message.function.constData(),
            message.category.isEmpty() ? nullptr : message.category.constData());
        state.previous(message.type, context, message.text);
    }
}
