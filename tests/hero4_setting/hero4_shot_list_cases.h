// The HERO4 photo and multi-shot option lists written out by hand: for
// each list, the rows each model and set of camera values offers, the row
// checked and what a click on each row sends.  Checked against the tables
// without a widget and against the lists on screen.
#pragma once

#include "hero4_multi_setting_lists.h"
#include "hero4_photo_setting_lists.h"
#include "hero4_test_support.h"
#include "hero4_video_list_cases.h"

namespace hero4_test {

// One list in one camera state: the model (a HERO3 or "X", no camera, set
// without any value), the firmware generation, the values set beyond the
// baseline, and the rows as "(o) label | nothing" for the checked row and
// "( ) label | KEYWORD,value" for every other.
struct shot_list_case {
    // Built by add() as "<case>, <model>", so cases sharing a case text, such as "photo
    // megapixels", still get distinct names.
    QString name;
    const menu::option_list_spec* spec;
    // Besides the three HERO4 models, this may be "GOPRO3 BLACK" or "X"; applyShotCase() handles
    // those two apart.
    QString model;
    // Read only for HERO4 models; for "GOPRO3 BLACK" and "X" it is ignored.
    bool new_firmware;
    // Applied over the photo baseline only for HERO4 models.
    QList<value> values;
    // Empty when the list is expected to offer no rows in this state.
    QStringList expected;
};

// Expected rows: "(o) " before the checked row, "( ) " before the others,
// then the label and what a click sends: "nothing" for the checked row,
// the keyword and the row's value for every other.  `values` empty: each
// row sends its label.
inline QStringList shotRows(const char* keyword, const QStringList& labels, int checked,
                            QStringList values = {})
{
    // With no values given, each row sends its own label, e.g. "( ) 5P / 1Sec | PHOTOSPS,5P /
    // 1Sec"; a non-empty `values` needs at least as many entries as `labels`.
    if (values.isEmpty())
        values = labels;
    QStringList out;
    // With `checked` -1 no index matches, so no row gets "(o)" and every row carries a command.
    for (int i = 0; i < labels.size(); ++i) {
        // Example: shotRows("PHOTOCOLOR", {"Gopro Color", "Flat"}, 1) gives "( ) Gopro Color |
        // PHOTOCOLOR,Gopro Color" and "(o) Flat | nothing".
        out << (i == checked
                    ? QStringLiteral("(o) %1 | nothing").arg(labels[i])
                    : QStringLiteral("( ) %1 | %2,%3").arg(labels[i], QLatin1String(keyword), values[i]));
    }
    return out;
}

// Puts the camera into a HERO4 state, or names a HERO3 model or no camera.
inline bool applyShotCase(sharing& share, const shot_list_case& c)
{
    // These two skip apply(): the model alone is set, with QString() for "X", and the case's
    // firmware flag and values go unused.
    if (c.model == QLatin1String("GOPRO3 BLACK") || c.model == QLatin1String("X"))
        return setCameraState(*share.cam, c.model == QLatin1String("X") ? QString() : c.model);
    // HERO4 models start from photo mode, sub-mode Single, with "ON", the case's firmware flag and
    // its extra values; the result of apply() is returned.
    return apply(share, state{c.model, "PHOTO", "Single", "PHOTO", "Single", "ON", c.new_firmware, c.values});
}

// Groups the cases by list, and for each list covers HERO4 values, an unmatched or "undefined"
// value, and the models expected to get no rows.
inline QVector<shot_list_case> shotListCases()
{
    const QString kBlack = QStringLiteral("GOPRO4 BLACK");
    const QString kSilver = QStringLiteral("GOPRO4 SILVER");
    const QString kSession = QStringLiteral("GOPRO4 SESSION");
    const QString kHero3 = QStringLiteral("GOPRO3 BLACK");
    const QString kNoCamera = QStringLiteral("X");
    // Forwards to shotRows(); leaving `values` out makes each row send its label.
    auto rows = [](const char* keyword, const QStringList& labels, int checked, QStringList values = {}) {
        return shotRows(keyword, labels, checked, values);
    };
    // Used for the Black and the Silver, in both photo and multi-shot; the two-entry list below is
    // used for the Session.
    const QStringList bsMegapixels{"12MP / W", "7MP / W", "7MP / M", "5MP / M"};
    const QStringList seMegapixels{"8MP / W", "5MP / M"};
    const QStringList rates{"3P / 1Sec", "5P / 1Sec", "10P / 1Sec"};
    const QStringList shutters{"Auto", "2Sec", "5Sec", "10Sec", "15Sec", "20Sec", "30Sec"};
    const QStringList wb{"Auto", "3000K", "5500K", "6500K", "Native"};
    const QStringList colors{"Gopro Color", "Flat"};
    const QStringList isos{"800", "400", "200", "100"};
    const QStringList sharpness{"High", "Medium", "Low"};
    // The same three rows as `sharpness`, but the "Medium" row sends "M", e.g. "( ) Medium |
    // PHOTOSHARPNESS,M".
    const QStringList sharpnessSent{"High", "M", "Low"};
    // Index 4 is "0" and index 8 is "+2.0", the indexes the exposure cases check.
    const QStringList ev{"-2.0", "-1.5", "-1.0", "-0.5", "0", "+0.5", "+1.0", "+1.5", "+2.0"};
    // Nine rates; older-firmware cases use mid(0, 8), which drops "30P / 6Sec", and the Session
    // uses mid(0, 4).
    const QStringList bursts{"3P / 1Sec",  "5P / 1Sec",  "10P / 1Sec", "10P / 2Sec", "10P / 3Sec",
                             "30P / 1Sec", "30P / 2Sec", "30P / 3Sec", "30P / 6Sec"};
    const QStringList timelapse{"0.5Sec", "1Sec", "2Sec", "5Sec", "10Sec", "30Sec", "60Sec"};
    // Twelve intervals in ascending order; the night-lapse cases below keep "Continuous" and drop
    // the intervals that are not longer than the shutter.
    const QStringList night{"Continuous", "4Sec", "5Sec", "10Sec", "15Sec", "20Sec",
                            "30Sec",      "1Min", "2Min", "5Min",  "30Min", "60Min"};
    // Takes the labels by value and changes only the first, so the "Continuous" row sends
    // "MULTIINTERVAL,CONTINUOUS" while every other row sends its label.
    auto nightSent = [](QStringList labels) {
        labels[0] = QStringLiteral("CONTINUOUS");
        return labels;
    };
    QVector<shot_list_case> out;
    auto add = [&out](const char* name, const menu::option_list_spec& spec, const QString& model, bool fw,
                      const QList<value>& values, const QStringList& expected) {
        // Example: add("continuous rate", ..., kHero3, ...) is named "continuous rate, GOPRO3
        // BLACK".
        out << shot_list_case{
            QStringLiteral("%1, %2").arg(QLatin1String(name), model), &spec, model, fw, values, expected};
    };
    using P = hero4_photo_setting_megapixels;
    using CI = hero4_photo_setting_continuous_interval;
    using NS = hero4_photo_setting_night_shutter;
    using PWB = hero4_photo_setting_protune_white_balance;
    using PC = hero4_photo_setting_protune_color;
    using PI = hero4_photo_setting_protune_iso_limit;
    using PS = hero4_photo_setting_protune_sharpness;
    using PE = hero4_photo_setting_protune_exposure;
    using MM = hero4_multi_setting_megapixels;
    using MB = hero4_multi_setting_burst_rate;
    using MT = hero4_multi_setting_timelapse_interval;
    using MNS = hero4_multi_setting_nightlapse_shutter;
    using MNI = hero4_multi_setting_nightlapse_interval;
    using MWB = hero4_multi_setting_protune_white_balance;
    using MC = hero4_multi_setting_protune_color;
    using MI = hero4_multi_setting_protune_iso_limit;
    using MS = hero4_multi_setting_protune_sharpness;
    using ME = hero4_multi_setting_protune_exposure;
    const int res = camera::TAP_PHOTO_RESOLUTION;

    // ---- photo megapixels, continuous rate, night shutter
    add("photo megapixels 7MP / M", P::kSpec, kBlack, true, {v(res, &camera::getCurrentPhotoRes, "7MP / M")},
        rows("PHOTORES", bsMegapixels, 2));
    // No values are set, so the checked row is the baseline's megapixels, index 0.
    add("photo megapixels 12MP / W", P::kSpec, kSilver, true, {}, rows("PHOTORES", bsMegapixels, 0));
    add("photo megapixels 8MP / W", P::kSpec, kSession, true, {}, rows("PHOTORES", seMegapixels, 0));
    // The Session on older firmware with "5MP / M" gets the second of its two rows checked.
    add("photo megapixels 5MP / M", P::kSpec, kSession, false,
        {v(res, &camera::getCurrentPhotoRes, "5MP / M")}, rows("PHOTORES", seMegapixels, 1));
    // Neither a HERO3 nor "X" offers megapixel rows.
    add("photo megapixels", P::kSpec, kHero3, true, {}, {});
    add("photo megapixels", P::kSpec, kNoCamera, true, {}, {});
    add("continuous rate 5P / 1Sec", CI::kSpec, kBlack, true, {}, rows("PHOTOSPS", rates, 1));
    // "undefined" matches no label, so -1 is passed: nothing is checked and all three rows send a
    // command.
    add("continuous rate undefined", CI::kSpec, kSilver, true,
        {v(camera::TAP_PHOTO_CONTINUOUS_RATE, &camera::getCurrentContinuousSettings, "undefined")},
        rows("PHOTOSPS", rates, -1));
    // The Session offers no continuous rate rows.
    add("continuous rate", CI::kSpec, kSession, true, {}, {});
    add("continuous rate", CI::kSpec, kHero3, true, {}, {});
    // "30Sec" is index 6 of `shutters`.
    add("night shutter 30Sec", NS::kSpec, kBlack, true,
        {v(camera::TAP_PHOTO_NIGHT_SHUTTER, &camera::getCurrentPhotoShutter, "30Sec")},
        rows("PHOTONIGHT", shutters, 6));
    add("night shutter 10Sec", NS::kSpec, kSilver, true, {}, rows("PHOTONIGHT", shutters, 3));
    add("night shutter", NS::kSpec, kSession, true, {}, {});

    // ---- photo Protune
    add("photo white balance 5500K", PWB::kSpec, kBlack, true, {}, rows("PHOTOWB", wb, 2));
    // "Native" is the last of the five white balances, index 4.
    add("photo white balance Native", PWB::kSpec, kSilver, true,
        {v(camera::TAP_PHOTO_PROTUNE_WB, &camera::getCurrentPhotoWb, "Native")}, rows("PHOTOWB", wb, 4));
    add("photo white balance", PWB::kSpec, kSession, true, {}, {});
    add("photo color Gopro Color", PC::kSpec, kBlack, true, {}, rows("PHOTOCOLOR", colors, 0));
    add("photo color Flat", PC::kSpec, kSilver, true,
        {v(camera::TAP_PHOTO_PROTUNE_COLOR, &camera::getCurrentPhotoColor, "Flat")},
        rows("PHOTOCOLOR", colors, 1));
    add("photo color", PC::kSpec, kSession, true, {}, {});
    // An "undefined" ISO limit leaves all four rows unchecked.
    add("photo iso limit undefined", PI::kSpec, kBlack, true,
        {v(camera::TAP_PHOTO_PROTUNE_ISO, &camera::getCurrentPhotoIso, "undefined")},
        rows("PHOTOISO", isos, -1));
    add("photo iso limit 400", PI::kSpec, kSilver, true, {}, rows("PHOTOISO", isos, 1));
    add("photo iso limit", PI::kSpec, kSession, true, {}, {});
    // The checked "Medium" row sends nothing, while "High" and "Low" send their labels.
    add("photo sharpness Medium", PS::kSpec, kBlack, true,
        {v(camera::TAP_PHOTO_PROTUNE_SHARPNESS, &camera::getCurrentPhotoSharpness, "Medium")},
        rows("PHOTOSHARPNESS", sharpness, 1, sharpnessSent));
    add("photo sharpness High", PS::kSpec, kSilver, true,
        {v(camera::TAP_PHOTO_PROTUNE_SHARPNESS, &camera::getCurrentPhotoSharpness, "High")},
        rows("PHOTOSHARPNESS", sharpness, 0, sharpnessSent));
    // "undefined" sharpness leaves no row checked, so the "Medium" row also sends "M".
    add("photo sharpness undefined", PS::kSpec, kBlack, true,
        {v(camera::TAP_PHOTO_PROTUNE_SHARPNESS, &camera::getCurrentPhotoSharpness, "undefined")},
        rows("PHOTOSHARPNESS", sharpness, -1, sharpnessSent));
    add("photo sharpness", PS::kSpec, kSession, true, {}, {});
    // "0" sits at index 4, in the middle of the nine exposure steps.
    add("photo exposure 0", PE::kSpec, kBlack, true,
        {v(camera::TAP_PHOTO_PROTUNE_EV, &camera::getCurrentPhotoEv, "0")}, rows("PHOTOEV", ev, 4));
    add("photo exposure -2.0", PE::kSpec, kSilver, true,
        {v(camera::TAP_PHOTO_PROTUNE_EV, &camera::getCurrentPhotoEv, "-2.0")}, rows("PHOTOEV", ev, 0));
    add("photo exposure", PE::kSpec, kSession, true, {}, {});

    // ---- multi-shot megapixels and burst rate; the ninth rate on the later
    // firmware of the Black and Silver only
    add("multi megapixels 7MP / W", MM::kSpec, kBlack, true, {}, rows("MULTIRES", bsMegapixels, 1));
    add("multi megapixels 7MP / M", MM::kSpec, kSilver, true,
        {v(camera::TAP_MULTI_RESOLUTION, &camera::getCurrentMultiRes, "7MP / M")},
        rows("MULTIRES", bsMegapixels, 2));
    add("multi megapixels 5MP / M", MM::kSpec, kSession, true, {}, rows("MULTIRES", seMegapixels, 1));
    add("multi megapixels", MM::kSpec, kHero3, true, {}, {});
    // Later firmware offers all nine rates, so "30P / 6Sec" is index 8.
    add("burst rate 30P / 6Sec, later firmware", MB::kSpec, kBlack, true,
        {v(camera::TAP_MULTI_BURST_RATE, &camera::getCurrentMultiBurst, "30P / 6Sec")},
        rows("MULTIBURST", bursts, 8));
    // Older firmware offers eight rows, and "5P / 1Sec" is still index 1.
    add("burst rate 5P / 1Sec, older firmware", MB::kSpec, kBlack, false,
        {v(camera::TAP_MULTI_BURST_RATE, &camera::getCurrentMultiBurst, "5P / 1Sec")},
        rows("MULTIBURST", bursts.mid(0, 8), 1));
    // The camera reports "30P / 6Sec", which the eight older-firmware rows lack, so no row is
    // checked.
    add("burst rate 30P / 6Sec, older firmware", MB::kSpec, kSilver, false,
        {v(camera::TAP_MULTI_BURST_RATE, &camera::getCurrentMultiBurst, "30P / 6Sec")},
        rows("MULTIBURST", bursts.mid(0, 8), -1));
    add("burst rate 10P / 2Sec, later firmware", MB::kSpec, kSilver, true,
        {v(camera::TAP_MULTI_BURST_RATE, &camera::getCurrentMultiBurst, "10P / 2Sec")},
        rows("MULTIBURST", bursts, 3));
    // The Session gets the first four rates on both firmware generations, with the baseline's "10P
    // / 1Sec" at index 2.
    add("burst rate 10P / 1Sec, later firmware", MB::kSpec, kSession, true, {},
        rows("MULTIBURST", bursts.mid(0, 4), 2));
    add("burst rate 10P / 1Sec, older firmware", MB::kSpec, kSession, false, {},
        rows("MULTIBURST", bursts.mid(0, 4), 2));
    // "10P / 3Sec" is past the Session's four rows, so nothing is checked.
    add("burst rate 10P / 3Sec", MB::kSpec, kSession, true,
        {v(camera::TAP_MULTI_BURST_RATE, &camera::getCurrentMultiBurst, "10P / 3Sec")},
        rows("MULTIBURST", bursts.mid(0, 4), -1));
    add("burst rate", MB::kSpec, kHero3, true, {}, {});

    // ---- time-lapse interval and night-lapse shutter
    add("time-lapse interval 2Sec", MT::kSpec, kBlack, true, {}, rows("MULTITIMELAPSE", timelapse, 2));
    add("time-lapse interval undefined", MT::kSpec, kSilver, true,
        {v(camera::TAP_MULTI_TIMELAPSE_INTERVAL, &camera::getCurrentMultiTimelapse, "undefined")},
        rows("MULTITIMELAPSE", timelapse, -1));
    // Unlike the night-lapse lists, the Session is offered time-lapse intervals.
    add("time-lapse interval 1Sec", MT::kSpec, kSession, true,
        {v(camera::TAP_MULTI_TIMELAPSE_INTERVAL, &camera::getCurrentMultiTimelapse, "1Sec")},
        rows("MULTITIMELAPSE", timelapse, 1));
    add("night-lapse shutter Auto", MNS::kSpec, kBlack, true, {}, rows("MULTISHUTTER", shutters, 0));
    add("night-lapse shutter undefined", MNS::kSpec, kSilver, true,
        {v(camera::TAP_MULTI_NIGHT_SHUTTER, &camera::getCurrentMultiNightShutter, "undefined")},
        rows("MULTISHUTTER", shutters, -1));
    // The Session offers no night-lapse shutter rows.
    add("night-lapse shutter", MNS::kSpec, kSession, true, {}, {});

    // ---- night-lapse interval: "Continuous" and every interval longer
    // than the shutter time
    auto shutter = [](const char* text) {
        // Sets the night-lapse shutter, from which the interval list is filtered.
        return v(camera::TAP_MULTI_NIGHT_SHUTTER, &camera::getCurrentMultiNightShutter, text);
    };
    auto interval = [](const char* text) {
        return v(camera::TAP_MULTI_NIGHT_INTERVAL, &camera::getCurrentMultiNightInterval, text);
    };
    // With the shutter at "Auto", all twelve intervals are offered.
    add("night-lapse interval, shutter Auto, Continuous", MNI::kSpec, kBlack, true,
        {shutter("Auto"), interval("Continuous")}, rows("MULTIINTERVAL", night, 0, nightSent(night)));
    // A 2Sec shutter keeps every interval, since the shortest, "4Sec", is already longer; "4Sec"
    // is index 1.
    add("night-lapse interval, shutter 2Sec, 4Sec", MNI::kSpec, kSilver, true,
        {shutter("2Sec"), interval("4Sec")}, rows("MULTIINTERVAL", night, 1, nightSent(night)));
    {
        // A 5Sec shutter drops "4Sec" and "5Sec"; the camera's "5Sec" is then absent, so no row is
        // checked.
        const QStringList set{"Continuous", "10Sec", "15Sec", "20Sec", "30Sec",
                              "1Min",       "2Min",  "5Min",  "30Min", "60Min"};
        add("night-lapse interval, shutter 5Sec, 5Sec", MNI::kSpec, kBlack, true,
            {shutter("5Sec"), interval("5Sec")}, rows("MULTIINTERVAL", set, -1, nightSent(set)));
    }
    {
        // A 10Sec shutter also drops "10Sec", so "1Min" moves to index 4.
        const QStringList set{"Continuous", "15Sec", "20Sec", "30Sec", "1Min",
                              "2Min",       "5Min",  "30Min", "60Min"};
        add("night-lapse interval, shutter 10Sec, 1Min", MNI::kSpec, kBlack, true,
            {shutter("10Sec"), interval("1Min")}, rows("MULTIINTERVAL", set, 4, nightSent(set)));
    }
    {
        // A 15Sec shutter keeps "20Sec" onward; "2Min" is index 4.
        const QStringList set{"Continuous", "20Sec", "30Sec", "1Min", "2Min", "5Min", "30Min", "60Min"};
        add("night-lapse interval, shutter 15Sec, 2Min", MNI::kSpec, kSilver, true,
            {shutter("15Sec"), interval("2Min")}, rows("MULTIINTERVAL", set, 4, nightSent(set)));
    }
    {
        // A 20Sec shutter keeps "30Sec" onward; "Continuous" stays at index 0 and is checked.
        const QStringList set{"Continuous", "30Sec", "1Min", "2Min", "5Min", "30Min", "60Min"};
        add("night-lapse interval, shutter 20Sec, Continuous", MNI::kSpec, kBlack, true,
            {shutter("20Sec"), interval("Continuous")}, rows("MULTIINTERVAL", set, 0, nightSent(set)));
    }
    {
        // A 30Sec shutter leaves "1Min" as the first interval; the camera's "10Sec" is gone, so
        // nothing is checked.
        const QStringList set{"Continuous", "1Min", "2Min", "5Min", "30Min", "60Min"};
        add("night-lapse interval, shutter 30Sec, 10Sec", MNI::kSpec, kBlack, true,
            {shutter("30Sec"), interval("10Sec")}, rows("MULTIINTERVAL", set, -1, nightSent(set)));
    }
    // With an "undefined" shutter no rows are offered, even though the interval is "Continuous".
    add("night-lapse interval, shutter undefined", MNI::kSpec, kBlack, true,
        {shutter("undefined"), interval("Continuous")}, {});
    // Neither the Session nor a HERO3 offers night-lapse interval rows.
    add("night-lapse interval", MNI::kSpec, kSession, true, {}, {});
    add("night-lapse interval", MNI::kSpec, kHero3, true, {}, {});

    // ---- multi-shot Protune
    add("multi white balance Native", MWB::kSpec, kBlack, true, {}, rows("MULTIWB", wb, 4));
    add("multi white balance Auto", MWB::kSpec, kSilver, true,
        {v(camera::TAP_MULTI_PROTUNE_WB, &camera::getCurrentMultiWb, "Auto")}, rows("MULTIWB", wb, 0));
    add("multi white balance", MWB::kSpec, kSession, true, {}, {});
    // The baseline multi-shot color is "Flat", index 1.
    add("multi color Flat", MC::kSpec, kBlack, true, {}, rows("MULTICOLOR", colors, 1));
    add("multi color", MC::kSpec, kSession, true, {}, {});
    // The baseline multi-shot ISO limit is "800", index 0.
    add("multi iso limit 800", MI::kSpec, kSilver, true, {}, rows("MULTIISO", isos, 0));
    add("multi iso limit", MI::kSpec, kSession, true, {}, {});
    // The camera at "Medium": the row is checked and a click on it sends
    // nothing.
    add("multi sharpness Medium", MS::kSpec, kBlack, true, {},
        rows("MULTISHARPNESS", sharpness, 1, sharpnessSent));
    // Setting "High" moves the check to index 0, so the "Medium" row now sends "MULTISHARPNESS,M".
    add("multi sharpness High", MS::kSpec, kSilver, true,
        {v(camera::TAP_MULTI_PROTUNE_SHARPNESS, &camera::getCurrentMultiSharpness, "High")},
        rows("MULTISHARPNESS", sharpness, 0, sharpnessSent));
    add("multi sharpness undefined", MS::kSpec, kBlack, true,
        {v(camera::TAP_MULTI_PROTUNE_SHARPNESS, &camera::getCurrentMultiSharpness, "undefined")},
        rows("MULTISHARPNESS", sharpness, -1, sharpnessSent));
    add("multi sharpness", MS::kSpec, kSession, true, {}, {});
    // The baseline multi-shot exposure "-0.5" is index 3.
    add("multi exposure -0.5", ME::kSpec, kBlack, true, {}, rows("MULTIEV", ev, 3));
    // "+2.0" is the last exposure step, index 8.
    add("multi exposure +2.0", ME::kSpec, kSilver, true,
        {v(camera::TAP_MULTI_PROTUNE_EV, &camera::getCurrentMultiEv, "+2.0")}, rows("MULTIEV", ev, 8));
    // The Session offers no multi-shot Protune rows.
    add("multi exposure", ME::kSpec, kSession, true, {}, {});
    // Returns the cases in the order they were added.
    return out;
}

}  // namespace hero4_test
