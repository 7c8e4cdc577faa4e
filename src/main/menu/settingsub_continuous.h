// The continuous-shot rate list of the HERO3 settings ("PHOTOSPS").
#pragma once

#include "hero3_radio_list.h"

class settingSub_continuous : public hero3_option_list {
    Q_OBJECT

public:
    using cameraInfo = ::cameraInfo;
    settingSub_continuous(camera* cam, QWidget* parent);

signals:
    void setCameraSetting_continuous(QString key, QString value);

public slots:
    void getCameraInfo_continuous(cameraInfo info);

private:
    void send(const QString& key, const QString& value) override;
};
