// The HERO4 photo settings menu of remote_ui_b, opened from the photo row of
// the HERO4 settings root.  Rows per model and photo sub-mode ("Single",
// "Continuous", "Night"; the Session has one layout): the value rows open the
// megapixel, continuous-rate, night-shutter and Protune lists, "Spot Meter"
// and "Protune" switch at once.  What it shares with the multi-shot menu:
// hero4_shot_menu.  The root pushes its record through
// getCameraInfo_photo() before showing it and on every update while it is
// shown; setCameraSetting_photo() carries the chosen settings to the root.
#pragma once

#include "hero4_shot_menu.h"

class settingSub_hero4_photo : public hero4_shot_menu {
    Q_OBJECT

public:
    settingSub_hero4_photo(camera* cam, QWidget* parent);
    ~settingSub_hero4_photo() override;

signals:
    void setCameraSetting_photo(QString key, QString value);
    void photoSettingModeUpdated(cameraInfo info);
    void photoSettingResUpdated(cameraInfo info);
    void photoSettingContinuousUpdated(cameraInfo info);
    void photoSettingNightShutterUpdated(cameraInfo info);
    void photoSettingProtuneWBUpdated(cameraInfo info);
    void photoSettingProtuneColorUpdated(cameraInfo info);
    void photoSettingProtuneISOUpdated(cameraInfo info);
    void photoSettingProtuneSharpnessUpdated(cameraInfo info);
    void photoSettingProtuneEVUpdated(cameraInfo info);
    // Power save and wake for option list N (creation order), relayed by
    // ombra_powersave() and ombra_powersave_awake() while it is open.
    void ombra_powersave0();
    void ombra_powersave1();
    void ombra_powersave2();
    void ombra_powersave3();
    void ombra_powersave4();
    void ombra_powersave5();
    void ombra_powersave6();
    void ombra_powersave7();
    void ombra_powersave8();
    void ombra_powersave_awake0();
    void ombra_powersave_awake1();
    void ombra_powersave_awake2();
    void ombra_powersave_awake3();
    void ombra_powersave_awake4();
    void ombra_powersave_awake5();
    void ombra_powersave_awake6();
    void ombra_powersave_awake7();
    void ombra_powersave_awake8();

public slots:
    // The root's record push.  listClicked, menuExited, ombra_powerOff,
    // ombra_powersave, ombra_powersave_awake and the recording stop are
    // hero4_shot_menu's.
    void getCameraInfo_photo(cameraInfo info);
    void modeAccept();
    void resAccept();
    void continuousAccept();
    void shutterAccept();
    void protuneWBAccept();
    void protuneColorAccept();
    void protuneISOAccept();
    void protuneSharpnessAccept();
    void protuneEVAccept();

protected:
    hero4_shot::layout layoutFor(bool protuneOn) const override;
    QString recordValue(hero4_shot::setting s) const override;
    QString keyword(hero4_shot::setting s) const override;
    QString liveSwitch(hero4_shot::setting s) const override;
    void sendSetting(const QString& key, const QString& value) override;
};
