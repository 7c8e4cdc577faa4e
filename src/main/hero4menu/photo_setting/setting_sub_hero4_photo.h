// The HERO4 photo settings menu, which the settings root opens from its
// photo row.  Not built yet: a stand-in with the interface the root uses.
#pragma once

#include "cover_widgets.h"
#include "main_records.h"

#include <QDialog>

class camera;

class settingSub_hero4_photo : public QDialog {
    Q_OBJECT

public:
    using cameraInfo = ::cameraInfo;

    settingSub_hero4_photo(camera* camera, QWidget* parent);
    ~settingSub_hero4_photo() override;

    cameraInfo m_info;

signals:
    void setCameraSetting_photo(QString key, QString value);

public slots:
    void getCameraInfo_photo(cameraInfo info);
    void ombra_powerOff();
    void ombra_powersave();
    void ombra_powersave_awake();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    screen_cover m_cover;
};
