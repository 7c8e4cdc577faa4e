// kv_updater: installs a firmware package from the user storage, then
// powers the device off.
#include "mainwidget.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    mainWidget window;
    window.show();
    return app.exec();
}
