// The program's entry point: the toolkit's application, then the one application object's
// InitInstance. A FALSE result ends the program at once, with no message loop.

#include "platform/Resources.h"
#include "platform/Toolkit.h"
#include "platform/WinApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    CWinApp* app = AfxGetApp();
    if (const ResourceTable* resources = AfxGetResourceTable())
        QApplication::setApplicationVersion(QString::fromUtf8(resources->version));
    AfxInitToolkit();
    if (!app || !app->InitInstance())
        return 0;
    return app->Run();
}
