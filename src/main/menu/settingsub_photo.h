// The photo resolution list of the HERO3 settings ("PHOTORES").
#pragma once

#include "hero3_radio_list.h"

class settingSub_photo : public hero3_option_list {
    Q_OBJECT

public:
    using cameraInfo = ::cameraInfo;
    settingSub_photo(camera* cam, QWidget* parent);

signals:
    void setCameraSetting_photo(QString key, QString value);

public slots:
    void getCameraInfo_photo(cameraInfo info);

private:
    void send(const QString& key, const QString& value) override;
};
