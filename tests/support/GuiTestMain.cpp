// The main() of the widget tests: a real QApplication on the offscreen platform unless the
// environment names another, prepared as the program prepares it.

#include "platform/Toolkit.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The toolkit wants a private runtime folder; without one, make one of our own rather than
    // share a predictable path in /tmp.
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid())
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    // What the windows keep (the working's check box "График") goes to a folder of the run's
    // own, never into the user's settings.
    QTemporaryDir configDir;
    if (configDir.isValid()) {
        qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configDir.path());
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    AfxInitToolkit();
    return RUN_ALL_TESTS();
}
