// remote_ui_b: the second user-interface program of the remote, on its
// 320x240 screen with the three keys.
#include "allocator_limits.h"
#include "desktop_input.h"
#include "main_widget.h"
#include "platform.h"
#include "program_font.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Before the first thread: the live picture runs for hours.
    ombra::player::applyAllocatorLimits();
    QApplication app(argc, argv);
    // The window lives on the stack: it goes before the application does.
    MainWidget window;
    window.show();
    // Set after the window is up; Qt passes it on to every widget that sets
    // no font of its own.
    QApplication::setFont(program_font::remote_ui_b());

    // On a build host nothing writes the board's key files: the keyboard's
    // A, S and D stand in for the shutter, mode and display keys.
    if (platform::hasSysroot()) {
        auto* keyboard = new desktop_input(&window, &window);
        QObject::connect(keyboard, &desktop_input::key_event, &window, &MainWidget::gpio_key_event);
        QObject::connect(keyboard, &desktop_input::longkey_event, &window, &MainWidget::gpio_longkey_event);
        app.installEventFilter(keyboard);
    }
    return app.exec();
}
