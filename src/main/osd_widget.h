// The status overlay: the screen the main window shows while the camera's
// live picture is not on the screen, with the status bar and one message
// (no preview, bad connection, the camera's own menu or playback mode, the
// playback and settings entries, power-off or black).
//
// Not built yet: it keeps the interface the main window uses, remembers
// what it was last told, and shows the message and the status texts as
// plain captions.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class camera;

class osdWidget : public QWidget {
    Q_OBJECT

public:
    // The full-screen message the overlay carries.
    enum Message {
        MessageNone,
        MessageNoPreview,
        MessageBadConnection,
        MessageCameraSetting,
        MessageCameraPlayback,
        MessagePlaybackEntry,
        MessageSettingEntry,
        MessageFirmwareUpdate,
        MessagePowerOff,
        MessageBlack,
    };

    osdWidget(QWidget* parent, camera* cam);
    ~osdWidget() override;

    void setCamBattery(int level);
    void setKvBattery(int level);
    void set_wifi_level(int level);
    void setModeSetting(const QString& text);
    void setModeFileNum(const QString& text);
    void setModeRemain(const QString& text);
    void setRecTime(const QString& text);
    // The camera's own menu or playback mode ("SETTING", "PLAYBACK"); any
    // other mode shows the status bar alone.
    void setCameraMode(const QString& mode);
    // 4 the playback entry, 5 the settings entry, 7 the firmware update.
    void setDisplayMode(int mode);
    void setTestDisplayOff();
    void setDisplayNoPreview();
    void setWifiConnectionBad();
    void setDisplayPowerOff();
    void fw_update_progress(int phase);

    // Scratch flag of the main window's shutter handling; never read here.
    bool m_recTimerArmed = false;

    // What the overlay was last told.
    Message m_message = MessageNone;
    int m_camBattery = -1;
    int m_kvBattery = -1;
    int m_wifiLevel = -1;
    QString m_modeSetting;
    QString m_modeFileNum;
    QString m_modeRemain;
    QString m_recTime;
    bool m_tagShown = false;

public slots:
    void slot_tag_highlight_osd();
    void slot_tag_highlight_osd_hide();

private:
    void refresh();

    camera* m_camera;
    QLabel* m_caption;
};
