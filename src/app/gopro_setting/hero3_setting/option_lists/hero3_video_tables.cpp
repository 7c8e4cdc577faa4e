/*
 * Builds the HERO3-family video resolution, frame-rate and field-of-view option rows. stateOf
 * packs the camera's model, resolution, frame rate and Protune reading into the shared tables'
 * state. The hero3_rows functions return the values offered in that state. Each build function
 * turns those values into radio rows, marks on the marked models the ones with no live picture,
 * and checks the current value. The camera is read at each call, so the rows follow the camera as
 * it is when the list is built.
 */
#include "hero3_video_tables.h"

#include "camera.h"
#include "hero3_video_choices.h"

namespace hero3_video {

namespace {

using namespace models;

// The models whose resolution and frame-rate rows carry the no-preview mark.
constexpr ModelSet kMarked = kHero3Blacks | kHero3Silver;

hero3_rows::video_state stateOf(const snapshot& s)
{
    // Any Protune text other than "ON" or "OFF" leaves both flags false, so the tables can tell an
    // unknown reading from an off one.
    const QString protune = s.cam->getCurrentProtune();
    hero3_rows::video_state state;
    state.model = s.model;
    state.res = s.cam->getCurrentVideoRes();
    state.fps = s.cam->getCurrentVideoFps();
    state.protuneOn = protune == QLatin1String("ON");
    state.protuneOff = protune == QLatin1String("OFF");
    return state;
}

// A value at which the camera gives no live picture, in video mode.
bool noPreview(const snapshot& s, const QString& res, const QString& fps)
{
    // A value the camera cannot preview is marked only while the camera reports "VIDEO" mode; in
    // any other mode no row is marked.
    return !s.cam->isPreviewOK(res, fps) && s.cam->getCurrentMode() == QLatin1String("VIDEO");
}

shown_row radioRow(const QString& value, bool marked)
{
    shown_row row;
    row.kind = menu::row_kind::radio;
    row.value = value;
    row.text = marked ? value + QLatin1String(menu::kNoPreviewMark) : value;
    return row;
}

// Checks the first row whose value is the camera's (or the one row of a
// list that checks it whatever the camera reports).
void checkCurrent(QVector<shown_row>& rows, const QString& current, bool singleChecked)
{
    // The one-row shortcut checks the row even when the camera disagrees: a frame-rate list
    // reduced to "30" is checked while the camera reports "60". Resolutions pass false, so an
    // unmatched resolution leaves every row unchecked.
    if (singleChecked && rows.size() == 1) {
        rows[0].checked = true;
        return;
    }
    for (shown_row& row : rows) {
        if (row.value == current) {
            row.checked = true;
            return;
        }
    }
}

}  // namespace

QStringList resolutions(const snapshot& s)
{
    return hero3_rows::resolutions(stateOf(s));
}

QStringList frameRates(const snapshot& s)
{
    return hero3_rows::frameRates(stateOf(s), s.cam->getCurrentCvbs(), hero3_rows::rate_order::fastest_first);
}

QStringList fieldsOfView(const snapshot& s)
{
    return hero3_rows::fieldsOfView(stateOf(s));
}

QVector<shown_row> buildResolutions(const menu::option_list_spec&, const snapshot& s)
{
    // Each resolution is tested against the current frame rate, and each frame rate against the
    // current resolution, so a mark tells whether changing that one value loses the preview.
    const bool marked = s.is(kMarked);
    QVector<shown_row> rows;
    for (const QString& res : resolutions(s))
        rows << radioRow(res, marked && noPreview(s, res, s.cam->getCurrentVideoFps()));
    checkCurrent(rows, s.cam->getCurrentVideoRes(), false);
    return rows;
}

QVector<shown_row> buildFrameRates(const menu::option_list_spec&, const snapshot& s)
{
    const bool marked = s.is(kMarked);
    QVector<shown_row> rows;
    for (const QString& fps : frameRates(s))
        rows << radioRow(fps, marked && noPreview(s, s.cam->getCurrentVideoRes(), fps));
    checkCurrent(rows, s.cam->getCurrentVideoFps(), true);
    return rows;
}

QVector<shown_row> buildFieldsOfView(const menu::option_list_spec&, const snapshot& s)
{
    QVector<shown_row> rows;
    for (const QString& fov : fieldsOfView(s))
        rows << radioRow(fov, false);
    checkCurrent(rows, s.cam->getCurrentVideoFov(), true);
    return rows;
}

}  // namespace hero3_video
