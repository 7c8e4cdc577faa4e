// The status overlay: the screen the main window shows while the camera's
// live picture is not on the screen.  Small status pictures and texts (mode
// icon, camera and remote battery, Wi-Fi level, mode setting, file count,
// remaining, record dot and time, the highlight banner) lie over two
// full-screen message labels: msg_noPreview_mode (the camera's own menu or
// playback mode, the playback and settings entries, the update screens,
// power-off, black) and kv_warning_message (starting live view, preview not
// supported, bad connection).  Each operation changes only the labels it
// names; the main window shows and hides the widget.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class camera;

namespace Ui {
class osdWidget;
}

class osdWidget : public QWidget {
    Q_OBJECT

public:
    // The full-screen message last put up.
    enum Message {
        MessageNone,
        MessageStartingPreview,
        MessageNoPreview,
        MessageBadConnection,
        MessageCameraSetting,
        MessageCameraPlayback,
        MessagePlaybackEntry,
        MessageSettingEntry,
        MessageFirmwareUpdate,
        MessageFirmwareProgress,
        MessagePowerOff,
        MessageBlack,
    };

    static constexpr const char* kVersion = "1.1.0";
    static constexpr int kTagShownMs = 1500;

    osdWidget(QWidget* parent, camera* cam);
    ~osdWidget() override;

    void setCamBattery(int level);
    void setKvBattery(int level);
    void set_wifi_level(int level);
    void setModeSetting(const QString& text);
    void setModeFileNum(const QString& text);
    void setModeRemain(const QString& text);
    void setRecTime(const QString& text);
    void setRecTimer(const QString& text);
    // The status screen of a camera mode ("VIDEO", "PHOTO", "BURST",
    // "TIMELAPSE", "SETTING", "PLAYBACK"); any other text changes nothing.
    void setCameraMode(QString mode);
    // 0 and 1 bring back the status pictures, 4 the playback entry, 5 the
    // settings entry, anything else the firmware-update screen.
    void setDisplayMode(int mode);
    void setTestDisplayOff();
    void setDisplayNoPreview();
    void setWifiConnectionBad();
    void setDisplayPowerOff();
    // One frame of the update animation: 1 the grey arrow, 0 the blue one.
    void fw_update_progress(int frame);

    // The mode icon for a mode text, by model and sub-mode; empty when the
    // icon stays as it is.
    QString modeIcon(const QString& mode) const;
    bool isHero4() const;
    bool recording() const;
    // The labels, for the screen's users and its tests.
    QLabel* label(const char* name) const;
    // The resource path of the picture a label shows last put into it.
    QString picture(const char* name) const;

    // Scratch flag of the main window's shutter handling; never read here.
    bool m_recTimerArmed = false;
    Message m_message = MessageNone;
    bool m_tagShown = false;

public slots:
    void slot_tag_highlight_osd();
    void slot_tag_highlight_osd_hide();

private:
    void setPicture(QLabel* label, const QString& path);
    void showStatusBar(bool shown);
    void showRecord(bool shown);
    // "MULTISHOT" of a HERO4 is shown as "BURST".
    QString shownMode(const QString& mode) const;
    void setModeIcon(const QString& mode);

    Ui::osdWidget* ui;
    camera* m_camera;
};
