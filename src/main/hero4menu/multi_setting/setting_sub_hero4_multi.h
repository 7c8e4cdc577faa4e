// The HERO4 multi settings menu, which the settings root opens from its
// multi row.  Not built yet: a stand-in with the interface the root uses.
#pragma once

#include "cover_widgets.h"
#include "main_records.h"

#include <QDialog>

class camera;

class settingSub_hero4_multi : public QDialog {
    Q_OBJECT

public:
    using cameraInfo = ::cameraInfo;

    settingSub_hero4_multi(camera* camera, QWidget* parent);
    ~settingSub_hero4_multi() override;

    cameraInfo m_info;

signals:
    void setCameraSetting_multi(QString key, QString value);

public slots:
    void getCameraInfo_multi(cameraInfo info);
    void ombra_powerOff();
    void ombra_powersave();
    void ombra_powersave_awake();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    screen_cover m_cover;
};
