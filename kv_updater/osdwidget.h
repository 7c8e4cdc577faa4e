// The one screen of kv_updater: the start picture, the two progress
// pictures that alternate while the package is applied, and the success or
// failure screen with the running and the package firmware version.  The
// main window calls its operations directly; it has no signals or slots.
#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class osdWidget;
}

class osdWidget : public QWidget {
    Q_OBJECT

public:
    explicit osdWidget(QWidget* parent = nullptr);
    ~osdWidget() override;

    void fw_update_init();
    void fw_update_real(int running, int package);
    void fw_update_progress(int flag);
    void fw_update_poweroff(int flag);
    void fw_update_fail(int code);
    void fw_update_success();
    void fw_ver_show();
    void fw_ver_hide();

    // The failure message for an update result code; empty for codes that
    // have none.
    static QString failText(int code);

    // The form, for tests and the screen gallery.
    const Ui::osdWidget* form() const { return ui; }

private:
    Ui::osdWidget* ui;
    QString m_running;
    QString m_package;
};
