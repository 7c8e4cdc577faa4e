/*
 * The data behind the HERO4 photo and multi-shot menus: checks against three fixed model names,
 * builders of the option rows each list offers per model, the menu layouts per model and sub-mode,
 * and the keyword of each setting per mode. Most lists come from plain(), so a row's text, value
 * and reported text are one string; sharpness, night-lapse interval and the two sub-mode lists
 * spell their rows out. Layouts are made by make(), which appends the five Protune rows when
 * asked. Nothing here keeps state; the statics are constant tables.
 */
#include "hero4_shot_tables.h"

#include <QStringList>

namespace hero4_shot {

namespace {

const char kBlack[] = "GOPRO4 BLACK";
const char kSilver[] = "GOPRO4 SILVER";
const char kSession[] = "GOPRO4 SESSION";

// Rows whose text, value and reported text are one.
options plain(const QStringList& texts)
{
    options rows;
    rows.reserve(texts.size());
    for (const QString& t : texts)
        rows.append({t, t, t});
    return rows;
}

options forBlackSilver(const QString& model, const QStringList& texts)
{
    // Any model other than Black or Silver gets an empty list.
    return blackSilver(model) ? plain(texts) : options();
}

const QStringList& burstRates()
{
    // Nine rates in one table; burstRate() hands out a leading slice of it, so the order here
    // decides which rates each model offers.
    static const QStringList rates{"3P / 1Sec",  "5P / 1Sec",  "10P / 1Sec", "10P / 2Sec", "10P / 3Sec",
                                   "30P / 1Sec", "30P / 2Sec", "30P / 3Sec", "30P / 6Sec"};
    return rates;
}

// The night-lapse shutter times in seconds ("Auto" 0) and the intervals in
// seconds, in the order the list shows them.
struct timed {
    const char* text;
    int seconds;
};
// "Auto" counts as 0 seconds, so every interval is longer than it.
const timed kShutters[] = {{"Auto", 0},   {"2Sec", 2},   {"5Sec", 5},  {"10Sec", 10},
                           {"15Sec", 15}, {"20Sec", 20}, {"30Sec", 30}};
// The seconds are used only to compare intervals with a shutter time.
const timed kIntervals[] = {{"4Sec", 4},   {"5Sec", 5},     {"10Sec", 10},  {"15Sec", 15},
                            {"20Sec", 20}, {"30Sec", 30},   {"1Min", 60},   {"2Min", 120},
                            {"5Min", 300}, {"30Min", 1800}, {"60Min", 3600}};

const char kPictures[] = ":/main/images/menu/";

QString picture(const char* name)
{
    return QLatin1String(kPictures) + QLatin1String(name);
}

// The order in which the Protune rows follow a layout's own rows.
const setting kProtuneRows[] = {setting::WhiteBalance, setting::Color, setting::IsoLimit, setting::Sharpness,
                                setting::Exposure};

layout make(const char* icon, const char* title, std::initializer_list<setting> rows, bool protune)
{
    layout l;
    // Only make() sets known; a default layout stays unknown and the menu shows no rows.
    l.known = true;
    l.icon = picture(icon);
    l.title = QLatin1String(title);
    l.rows = rows;
    // For example photo "Single" with Protune on: Megapixels, SpotMeter and Protune, then these
    // five, eight rows in all.
    if (protune) {
        for (setting s : kProtuneRows)
            l.rows.append(s);
    }
    return l;
}

}  // namespace

bool blackSilver(const QString& model)
{
    // Exact comparison, case included.
    return model == QLatin1String(kBlack) || model == QLatin1String(kSilver);
}

bool hero4(const QString& model)
{
    return blackSilver(model) || model == QLatin1String(kSession);
}

int markedRow(const options& rows, const QString& current)
{
    // The first row whose reported text matches wins; a reported "Cont" marks the night-lapse row
    // 0.
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].reported == current)
            return i;
    }
    return -1;
}

QString valueAt(const options& rows, int row)
{
    // A row of -1 or past the end gives an empty text.
    return row >= 0 && row < rows.size() ? rows[row].value : QString();
}

options megapixels(const QString& model)
{
    // Black and Silver get four sizes, the Session two, any other model none.
    if (blackSilver(model))
        return plain({"12MP / W", "7MP / W", "7MP / M", "5MP / M"});
    if (model == QLatin1String(kSession))
        return plain({"8MP / W", "5MP / M"});
    return {};
}

options continuousRate(const QString& model)
{
    return forBlackSilver(model, {"3P / 1Sec", "5P / 1Sec", "10P / 1Sec"});
}

options nightShutter(const QString& model)
{
    QStringList texts;
    for (const timed& s : kShutters)
        texts << QLatin1String(s.text);
    return forBlackSilver(model, texts);
}

options protuneWhiteBalance(const QString& model)
{
    return forBlackSilver(model, {"Auto", "3000K", "5500K", "6500K", "Native"});
}

options protuneColor(const QString& model)
{
    return forBlackSilver(model, {"Gopro Color", "Flat"});
}

options protuneIsoLimit(const QString& model)
{
    return forBlackSilver(model, {"800", "400", "200", "100"});
}

options protuneSharpness(const QString& model)
{
    if (!blackSilver(model))
        return {};
    // The middle row is shown and reported as "Medium" but sends "M".
    return {{"High", "High", "High"}, {"Medium", "M", "Medium"}, {"Low", "Low", "Low"}};
}

options protuneExposure(const QString& model)
{
    return forBlackSilver(model, {"-2.0", "-1.5", "-1.0", "-0.5", "0", "+0.5", "+1.0", "+1.5", "+2.0"});
}

options onOff(const QString& model)
{
    return forBlackSilver(model, {"ON", "OFF"});
}

options timelapseInterval(const QString& model)
{
    // Unlike most lists this one includes the Session.
    if (!hero4(model))
        return {};
    return plain({"0.5Sec", "1Sec", "2Sec", "5Sec", "10Sec", "30Sec", "60Sec"});
}

options burstRate(const QString& model, bool newFirmware)
{
    // With newFirmware the first nine rates, up to "30P / 6Sec"; without it eight. The Session
    // gets the first four, "3P / 1Sec" to "10P / 2Sec".
    if (blackSilver(model))
        return plain(burstRates().mid(0, newFirmware ? 9 : 8));
    if (model == QLatin1String(kSession))
        return plain(burstRates().mid(0, 4));
    return {};
}

options nightLapseInterval(const QString& model, const QString& shutter)
{
    if (!blackSilver(model))
        return {};
    // The shutter must match one of the known texts exactly; any other gives no rows.
    for (const timed& s : kShutters) {
        if (shutter != QLatin1String(s.text))
            continue;
        // The continuous row is shown and sent as "CONTINUOUS" but marked by the camera's "Cont".
        options rows{{"CONTINUOUS", "CONTINUOUS", "Cont"}};
        // Shutter "10Sec" (10) keeps 15Sec and up, eight intervals, so nine rows with CONTINUOUS;
        // "Auto" (0) keeps all eleven, twelve rows.
        for (const timed& i : kIntervals) {
            // An interval no longer than the exposure cannot follow it.
            if (i.seconds > s.seconds)
                rows.append({QLatin1String(i.text), QLatin1String(i.text), QLatin1String(i.text)});
        }
        return rows;
    }
    return {};
}

options photoSubMode(const QString& model)
{
    if (!blackSilver(model))
        return {};
    // Each row shows an upper-case name but sends the sub-mode name the camera takes.
    return {{"Single", "Single", "Single"},
            {"CONTINUOUS", "Continuous", "Continuous"},
            {"NIGHT", "Night", "Night"}};
}

options multiSubMode(const QString& model)
{
    if (!blackSilver(model))
        return {};
    return {{"BURST", "Burst", "Burst"},
            {"TIMELAPSE", "Time Lapse", "Time Lapse"},
            {"NIGHTLAPSE", "Night Lapse", "Night Lapse"}};
}

QString label(setting s)
{
    // Continuous rate, time-lapse interval and night-lapse interval all share the label "Interval
    // : ".
    switch (s) {
        case setting::Megapixels:
            return QStringLiteral("Megapixels : ");
        case setting::ContinuousRate:
        case setting::TimelapseInterval:
        case setting::NightInterval:
            return QStringLiteral("Interval : ");
        case setting::NightShutter:
            return QStringLiteral("Shutter : ");
        case setting::BurstRate:
            return QStringLiteral("Rate : ");
        case setting::SpotMeter:
            return QStringLiteral("Spot Meter");
        case setting::Protune:
            return QStringLiteral("Protune");
        case setting::WhiteBalance:
            return QStringLiteral("White Balance : ");
        case setting::Color:
            return QStringLiteral("Color : ");
        case setting::IsoLimit:
            return QStringLiteral("ISO Limit : ");
        case setting::Sharpness:
            return QStringLiteral("Sharpness : ");
        case setting::Exposure:
            return QStringLiteral("EV Compenstion : ");
        case setting::SubMode:
            break;
    }
    // The sub-mode has no row, so it gets an empty label.
    return QString();
}

bool isSwitch(setting s)
{
    return s == setting::SpotMeter || s == setting::Protune;
}

layout photoLayout(const QString& model, const QString& subMode, bool protuneOn)
{
    using S = setting;
    // The Session is checked first: one layout whatever its sub-mode, and never a Protune row.
    if (model == QLatin1String(kSession))
        return make("kv_icon_hero4_photo1_single_set.png", "Single setting", {S::Megapixels, S::SpotMeter},
                    false);
    if (!blackSilver(model))
        return {};
    if (subMode == QLatin1String("Single"))
        return make("kv_icon_hero4_photo1_single_set.png", "Single setting",
                    {S::Megapixels, S::SpotMeter, S::Protune}, protuneOn);
    if (subMode == QLatin1String("Continuous"))
        return make("kv_icon_hero4_photo2_continuous_set.png", "Continuous setting",
                    {S::ContinuousRate, S::Megapixels, S::SpotMeter, S::Protune}, protuneOn);
    if (subMode == QLatin1String("Night"))
        return make("kv_icon_hero4_photo3_night_set.png", "Night setting",
                    {S::NightShutter, S::Megapixels, S::SpotMeter, S::Protune}, protuneOn);
    // An unknown sub-mode gives the unknown, empty layout.
    return {};
}

layout multiLayout(const QString& model, const QString& subMode, bool protuneOn)
{
    using S = setting;
    const bool session = model == QLatin1String(kSession);
    if (!session && !blackSilver(model))
        return {};
    if (subMode == QLatin1String("Burst")) {
        // Session layouts carry no Protune row and never append the Protune rows.
        if (session)
            return make("kv_icon_hero4_multi1_burst_set.png", "Burst setting",
                        {S::BurstRate, S::Megapixels, S::SpotMeter}, false);
        return make("kv_icon_hero4_multi1_burst_set.png", "Burst setting",
                    {S::BurstRate, S::Megapixels, S::SpotMeter, S::Protune}, protuneOn);
    }
    if (subMode == QLatin1String("Time Lapse")) {
        if (session)
            return make("kv_icon_hero4_multi2_timelapse_set.png", "Timelapse setting",
                        {S::TimelapseInterval, S::Megapixels, S::SpotMeter}, false);
        return make("kv_icon_hero4_multi2_timelapse_set.png", "Time Lapse setting",
                    {S::TimelapseInterval, S::Megapixels, S::SpotMeter, S::Protune}, protuneOn);
    }
    // Night lapse exists only on Black and Silver; a Session in that sub-mode gets no layout.
    if (subMode == QLatin1String("Night Lapse") && !session)
        return make("kv_icon_hero4_multi3_nightlapse_set.png", "Night Lapse setting",
                    {S::NightShutter, S::NightInterval, S::Megapixels, S::SpotMeter, S::Protune}, protuneOn);
    return {};
}

QString photoKeyword(setting s)
{
    switch (s) {
        case setting::Megapixels:
            return QStringLiteral("PHOTORES");
        case setting::ContinuousRate:
            return QStringLiteral("PHOTOSPS");
        case setting::NightShutter:
            return QStringLiteral("PHOTONIGHT");
        case setting::SpotMeter:
            return QStringLiteral("PHOTOSPOT");
        case setting::Protune:
            return QStringLiteral("PHOTOPROTUNE");
        case setting::WhiteBalance:
            return QStringLiteral("PHOTOWB");
        case setting::Color:
            return QStringLiteral("PHOTOCOLOR");
        case setting::IsoLimit:
            return QStringLiteral("PHOTOISO");
        case setting::Sharpness:
            return QStringLiteral("PHOTOSHARPNESS");
        case setting::Exposure:
            return QStringLiteral("PHOTOEV");
        case setting::SubMode:
            return QStringLiteral("PHOTO_SUB");
        // A setting the photo mode lacks, such as burst rate, has no keyword.
        default:
            return QString();
    }
}

QString multiKeyword(setting s)
{
    switch (s) {
        case setting::Megapixels:
            return QStringLiteral("MULTIRES");
        case setting::TimelapseInterval:
            return QStringLiteral("MULTITIMELAPSE");
        case setting::BurstRate:
            return QStringLiteral("MULTIBURST");
        case setting::NightInterval:
            return QStringLiteral("MULTIINTERVAL");
        case setting::NightShutter:
            return QStringLiteral("MULTISHUTTER");
        case setting::SpotMeter:
            return QStringLiteral("MULTISPOT");
        case setting::Protune:
            return QStringLiteral("MULTIPROTUNE");
        case setting::WhiteBalance:
            return QStringLiteral("MULTIWB");
        case setting::Color:
            return QStringLiteral("MULTICOLOR");
        case setting::IsoLimit:
            return QStringLiteral("MULTIISO");
        case setting::Sharpness:
            return QStringLiteral("MULTISHARPNESS");
        case setting::Exposure:
            return QStringLiteral("MULTIEV");
        case setting::SubMode:
            return QStringLiteral("MULTI_SUB");
        // Continuous rate is one setting the multi-shot mode lacks, so it gets an empty keyword.
        default:
            return QString();
    }
}

}  // namespace hero4_shot
