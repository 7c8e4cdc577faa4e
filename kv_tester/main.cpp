// kv_tester: the factory test program of the remote.
#include "mainwidget.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The window lives on the stack: it goes before the application does.
    mainWidget window;
    window.show();
    return app.exec();
}
