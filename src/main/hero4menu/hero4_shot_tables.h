// The HERO4 photo and multi-shot settings of remote_ui_b as data: the rows
// each option list offers for a model and the camera's related settings,
// the rows each settings menu lays out for a model and sub-mode, and the
// command keyword of every setting.  Widget-free, so that the lists, the
// menus and their tests read one table.
//
// Texts are the camera's own and compared exactly, case included.  A row
// shows one text, sends one value and is marked by the text the camera
// reports; the three are the same text except for the middle sharpness row
// (shown and reported "Medium", sent "M") and the first night-lapse interval
// row (shown and sent "CONTINUOUS", reported "Cont").
#pragma once

#include <QString>
#include <QVector>

namespace hero4_shot {

struct option {
    QString text;      // shown in the list
    QString value;     // sent with the setting's keyword
    QString reported;  // what the camera reports while this value is set
};
using options = QVector<option>;

bool blackSilver(const QString& model);
bool hero4(const QString& model);

// The row that stands for the camera's `current` text, or -1 when none does
// (an unknown, unreported or differently spelt value).
int markedRow(const options& rows, const QString& current);
// The value a row sends, or an empty text for a row the list does not have.
QString valueAt(const options& rows, int row);

// ---- the option lists: rows by model, an unknown model gets none --------
// Megapixels of photo and multi-shot.
options megapixels(const QString& model);
// Photo continuous rate (Black and Silver).
options continuousRate(const QString& model);
// Shutter of the photo "Night" sub-mode and of night lapse (Black and Silver).
options nightShutter(const QString& model);
// The Protune values of photo and multi-shot (Black and Silver).
options protuneWhiteBalance(const QString& model);
options protuneColor(const QString& model);
options protuneIsoLimit(const QString& model);
options protuneSharpness(const QString& model);
options protuneExposure(const QString& model);
// The lists of the switches the menus toggle in place (Black and Silver).
options onOff(const QString& model);
// Multi-shot time-lapse interval (the three HERO4 models).
options timelapseInterval(const QString& model);
// Burst rate: 30P / 6Sec only on the newer Black and Silver firmware; the
// Session has the first four rates.
options burstRate(const QString& model, bool newFirmware);
// Night-lapse interval: "CONTINUOUS", then the intervals longer than the
// shutter time ("Auto" is shorter than all); none for a shutter the camera
// does not know.
options nightLapseInterval(const QString& model, const QString& shutter);
// The sub-mode lists (Black and Silver); they send the sub-mode names the
// camera takes.
options photoSubMode(const QString& model);
options multiSubMode(const QString& model);

// ---- the settings menus -------------------------------------------------
enum class setting {
    Megapixels,
    ContinuousRate,
    NightShutter,
    TimelapseInterval,
    BurstRate,
    NightInterval,
    SpotMeter,  // a switch row
    Protune,    // a switch row
    WhiteBalance,
    Color,
    IsoLimit,
    Sharpness,
    Exposure,
    SubMode,  // no menu row: the sub-mode is changed on the main screen
};

// The label of a value row ("Megapixels : ", followed by the value) or the
// text of a switch row ("Spot Meter").
QString label(setting s);
bool isSwitch(setting s);

struct layout {
    bool known = false;  // false: no rows, heading unchanged
    QString icon;
    QString title;
    QVector<setting> rows;
    // The row of `s` in this layout, -1 when it has none.
    int rowOf(setting s) const { return rows.indexOf(s); }
};

// The rows of the photo menu for a model and photo sub-mode; the five
// Protune rows only with Protune on.
layout photoLayout(const QString& model, const QString& subMode, bool protuneOn);
// The rows of the multi-shot menu for a model and multi-shot sub-mode.
layout multiLayout(const QString& model, const QString& subMode, bool protuneOn);

// The command keywords ("PHOTORES", "MULTIBURST" ..., "PHOTO_SUB" and
// "MULTI_SUB" for the sub-mode); empty for a setting the mode does not have.
QString photoKeyword(setting s);
QString multiKeyword(setting s);

}  // namespace hero4_shot
