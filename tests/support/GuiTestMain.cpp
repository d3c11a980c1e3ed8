// The main() of the widget tests: a real QApplication on the offscreen platform unless the
// environment names another, prepared as the program prepares it.

#include "platform/JournalFile.h"
#include "platform/Toolkit.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    AfxPrepareToolkitPlatform();
    // The toolkit wants a private runtime folder; without one, make one of our own rather than
    // share a predictable path in /tmp.
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid())
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    // What the program keeps (the journal, the working's check box "График", the journal's
    // setting) goes to folders of the run's own, never into the real user's.
    QTemporaryDir userDir;
    if (userDir.isValid()) {
        const QString config = userDir.path() + "/config";
        qputenv("XDG_DATA_HOME", (userDir.path() + "/data").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
    }
#ifdef _WIN32
    // Windows finds the data folder by the user's account, not by the environment; its test mode
    // gives one folder (AppData\Roaming\qttest) to every test program running at once, where
    // they would write into each other's journal. The journal is told its folder instead.
    QStandardPaths::setTestModeEnabled(true);
    if (userDir.isValid())
        CJournalFile::SetDefaultFolder((userDir.path() + "/data/talvane").toUtf8().constData());
#endif
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    AfxInitToolkit();
    return RUN_ALL_TESTS();
}
