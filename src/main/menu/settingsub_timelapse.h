// The time-lapse interval list of the HERO3 settings ("MULTITIMELAPSE").
#pragma once

#include "hero3_radio_list.h"

class settingSub_timelapse : public hero3_option_list {
    Q_OBJECT

public:
    using cameraInfo = ::cameraInfo;
    settingSub_timelapse(camera* cam, QWidget* parent);

signals:
    void setCameraSetting_timelapse(QString key, QString value);

public slots:
    void getCameraInfo_timelapse(cameraInfo info);

private:
    void send(const QString& key, const QString& value) override;
};
