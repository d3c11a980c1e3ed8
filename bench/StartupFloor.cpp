// The floor for Talvane.exe's start-up on Windows (bench/windows-startup.sh): the least a Qt
// Widgets program of the same Qt does to show a dialog with a menu bar.

#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QVBoxLayout>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Startup floor"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* bar = new QMenuBar(&dialog);
    bar->addMenu(QStringLiteral("Menu"))->addAction(QStringLiteral("Item"));
    layout->setMenuBar(bar);
    dialog.setFixedSize(294, 33);
    return dialog.exec();
}
