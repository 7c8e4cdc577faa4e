// What the two camera settings roots (HERO3 and HERO4) share while they are
// not built yet: the signals and slots the main window connects, a caption,
// and the cover that power save and power-off put over them.  The back key
// leaves the tree.
#pragma once

#include "cover_widgets.h"
#include "main_records.h"

#include <QDialog>

class camera;

class settings_root_stub : public QDialog {
    Q_OBJECT

public:
    settings_root_stub(camera* cam, QWidget* parent, const QString& name, const QString& caption);
    ~settings_root_stub() override;

    // The last snapshot received.
    cameraInfo m_cameraInfo;

signals:
    void setCameraSetting(QString key, QString value);
    void settingMenuExited();
    void subMenuClicked(int menu, int row);

public slots:
    void getCameraInfo(cameraInfo info);
    void ombra_powersave();
    void ombra_powersave_awake();
    void ombra_powerOff();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

    camera* m_camera;
    screen_cover m_cover;
};
