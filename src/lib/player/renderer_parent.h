// The hook interface that the screens use to drive what a video renderer
// paints over the picture: the GL quick menus and their buttons, showing and
// hiding the renderer, the lock screens, the charge screen and the playback
// controls.
//
// The table is shared with the player library, which is built against this
// declaration, so it must stay exactly as it is: no data members, no virtual
// destructor, 33 operations in this slot order, each returning nothing with an
// empty default body.  Every renderer built on GLFrameWidget carries these
// hooks; a renderer overrides only the ones it implements.
//
// The bodies are inline on purpose: the compiler then emits them, and the
// table and the type information, as weak symbols in the modules that use
// them.  A program links with ombra_export_renderer_hooks()
// (src/lib/player/CMakeLists.txt), which builds renderer_hooks.cpp into it
// so that it holds every one of them, and puts them in its dynamic symbol
// table: the player library's references bind to the program's copies when
// the program loads it.
#pragma once

class renderer_parent {
public:
    // Buttons of the GL quick menus (slots 0 to 2).
    virtual void setFocus_widget_button(int) {}
    virtual void setPress_widget_button(int) {}
    virtual void setRelease_widget_button() {}

    // Camera-mode menu (slots 3 to 8).
    virtual void gopro_mode1_clicked() {}
    virtual void gopro_mode2_clicked() {}
    virtual void gopro_mode3_clicked() {}
    virtual void gopro_mode4_clicked() {}
    virtual void gopro_mode5_clicked() {}
    virtual void gopro_mode6_clicked() {}

    // Device menu (slots 9 to 12).
    virtual void ombra_mode1_clicked() {}
    virtual void ombra_mode2_clicked() {}
    virtual void ombra_mode3_clicked() {}
    virtual void ombra_mode4_clicked() {}

    // Power menu (slots 13 to 15).
    virtual void power_off1_clicked() {}
    virtual void power_off2_clicked() {}
    virtual void power_off3_clicked() {}

    // Showing and hiding the renderer and its overlay screens (slots 16 to 23).
    virtual void hide_renderer_widget() {}
    virtual void show_renderer_widget() {}
    virtual void scene_mode_preview() {}
    virtual void show_gopro_mode_widget() {}
    virtual void show_ombra_mode_widget() {}
    virtual void show_charge_mode_widget() {}
    virtual void show_screen_lock_widget() {}
    virtual void show_screen_unlock_widget() {}

    // Playback controls and the volume pop-up (slots 24 to 32).
    virtual void setFocus_ctrl_button(int) {}
    virtual void setPress_ctrl_button(int) {}
    virtual void setRelease_ctrl_button() {}
    virtual void setFocus_volume_button(int) {}
    virtual void setPress_volume_button(int) {}
    virtual void setRelease_volume_button() {}
    virtual void ctrl_play_clicked() {}
    virtual void ctrl_volume_clicked() {}
    virtual void ctrl_back_clicked() {}

protected:
    // Not deletable through this interface: it has no virtual destructor.
    ~renderer_parent() = default;
};
