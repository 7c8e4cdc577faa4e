// remote_ui_a: the main user-interface program of the remote.
#include "allocator_limits.h"
#include "main_widget.h"
#include "program_font.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Before the first thread: the live picture runs for hours.
    ombra::player::applyAllocatorLimits();
    QApplication app(argc, argv);
    // The window lives on the stack: it goes before the application does.
    main_widget window;
    window.show();
    app.setFont(program_font::remote_ui_a());
    // The menu toolkit's pictures are in a library: they register here.
    Q_INIT_RESOURCE(menu_dialog);
    return app.exec();
}
