// The HERO4 multi-shot settings menu of remote_ui_b, opened from the
// multi-shot row of the HERO4 settings root.  Rows per model and multi-shot
// sub-mode ("Burst", "Time Lapse", "Night Lapse"): the value rows open the
// burst-rate, time-lapse, night-lapse and Protune lists, "Spot Meter" and
// "Protune" switch at once.  What it shares with the photo menu:
// hero4_shot_menu.  The root pushes its record through
// getCameraInfo_multi() before showing it and on every update while it is
// shown; setCameraSetting_multi() carries the chosen settings to the root.
#pragma once

#include "hero4_shot_menu.h"

class settingSub_hero4_multi : public hero4_shot_menu {
    Q_OBJECT

public:
    settingSub_hero4_multi(camera* cam, QWidget* parent);
    ~settingSub_hero4_multi() override;

signals:
    void setCameraSetting_multi(QString key, QString value);
    void multiSettingModeUpdated(cameraInfo info);
    void multiSettingResUpdated(cameraInfo info);
    void multiSettingTimeLapseUpdated(cameraInfo info);
    void multiSettingBurstUpdated(cameraInfo info);
    void multiSettingNightIntervalUpdated(cameraInfo info);
    void multiSettingNightShutterUpdated(cameraInfo info);
    void multiSettingProtuneWBUpdated(cameraInfo info);
    void multiSettingProtuneColorUpdated(cameraInfo info);
    void multiSettingProtuneISOUpdated(cameraInfo info);
    void multiSettingProtuneSharpnessUpdated(cameraInfo info);
    void multiSettingProtuneEVUpdated(cameraInfo info);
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
    void ombra_powersave9();
    void ombra_powersave10();
    void ombra_powersave_awake0();
    void ombra_powersave_awake1();
    void ombra_powersave_awake2();
    void ombra_powersave_awake3();
    void ombra_powersave_awake4();
    void ombra_powersave_awake5();
    void ombra_powersave_awake6();
    void ombra_powersave_awake7();
    void ombra_powersave_awake8();
    void ombra_powersave_awake9();
    void ombra_powersave_awake10();

public slots:
    // The root's record push.  listClicked, menuExited, ombra_powerOff,
    // ombra_powersave, ombra_powersave_awake and the recording stop are
    // hero4_shot_menu's.
    void getCameraInfo_multi(cameraInfo info);
    void modeAccept();
    void resAccept();
    void timelapseAccept();
    void burstAccept();
    void intervalAccept();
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
