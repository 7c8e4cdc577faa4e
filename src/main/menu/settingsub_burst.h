// The burst rate list of the HERO3 settings ("MULTIBURST").
#pragma once

#include "hero3_radio_list.h"

class settingSub_burst : public hero3_option_list {
    Q_OBJECT

public:
    using cameraInfo = ::cameraInfo;
    settingSub_burst(camera* cam, QWidget* parent);

signals:
    void setCameraSetting_burst(QString key, QString value);

public slots:
    void getCameraInfo_burst(cameraInfo info);

private:
    void send(const QString& key, const QString& value) override;
};
