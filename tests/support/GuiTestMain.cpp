// The main() of the widget tests: a real QApplication on the offscreen platform unless the
// environment names another, prepared as the program prepares it.

#include "platform/Toolkit.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QByteArray("/tmp/talvane-tests-") + qgetenv("USER"));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    AfxInitToolkit();
    return RUN_ALL_TESTS();
}
