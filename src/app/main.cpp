// remote_ui_a: the main user-interface program of the remote.
#include "main_widget.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The window lives on the stack: it goes before the application does.
    main_widget window;
    window.show();
    app.setFont(QFont(QStringLiteral("NanumGothic"), -1, QFont::Normal, false));
    return app.exec();
}
