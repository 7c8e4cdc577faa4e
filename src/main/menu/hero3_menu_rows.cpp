/*
 * Builds the rows of the camera family's settings lists from a cameraInfo snapshot. stateOf
 * condenses the snapshot into the video state that the hero3_rows tables take. Those tables supply
 * the offered texts, and withCurrent pairs them with the index of the camera's current value.
 * Video lists exist only for the models hasVideoLists accepts, and the option lists filter each
 * table row by model.
 */
#include "hero3_menu_rows.h"

#include "hero3_option_rows.h"

namespace hero3_menu {

const QString kPlusBlack = QStringLiteral("GOPRO3+BLACK");
const QString kPlusSilver = QStringLiteral("GOPRO3+SILVER");
const QString kBlack = QStringLiteral("GOPRO3 BLACK");
const QString kSilver = QStringLiteral("GOPRO3 SILVER");
const QString kWhite = QStringLiteral("GOPRO3 WHITE");

namespace {

// "X" (Protune not reported) counts as off here.
hero3_rows::video_state stateOf(const cameraInfo& info)
{
    const QString& protune = info.m_h3Protune;
    hero3_rows::video_state state;
    state.model = modelFromText(info.m_cameraModel);
    state.res = info.m_videoRes;
    state.fps = info.m_videoFps;
    state.protuneOn = protune == QLatin1String("ON");
    // Any Protune text other than these three leaves both flags false.
    state.protuneOff = protune == QLatin1String("OFF") || protune == QLatin1String("X");
    return state;
}

rows withCurrent(QStringList texts, const QString& current, bool loneRowChecked)
{
    rows out;
    out.texts = std::move(texts);
    // indexOf gives -1 when the current value is not offered. Example: texts {"30","60"} with
    // current "48" give -1, while the lone row {"30"} with loneRowChecked gives 0.
    out.checked = loneRowChecked && out.texts.size() == 1 ? 0 : int(out.texts.indexOf(current));
    return out;
}

}  // namespace

bool hasVideoLists(const QString& model)
{
    return models::kHero3BlacksSilvers.contains(modelFromText(model));
}

// The White's video menu opens no lists: it offers combined modes instead.
rows resolutions(const cameraInfo& info)
{
    if (!hasVideoLists(info.m_cameraModel))
        return {};
    const QString& protune = info.m_h3Protune;
    const bool known =
        protune == QLatin1String("ON") || protune == QLatin1String("OFF") || protune == QLatin1String("X");
    rows r = withCurrent(hero3_rows::resolutions(stateOf(info)), info.m_videoRes, false);
    // An unknown Protune text clears the check, except on kPlusSilver, whose current resolution
    // stays checked.
    if (!known && info.m_cameraModel != kPlusSilver)
        r.checked = -1;
    return r;
}

rows frameRates(const cameraInfo& info)
{
    if (!hasVideoLists(info.m_cameraModel))
        return {};
    return withCurrent(
        hero3_rows::frameRates(stateOf(info), info.m_videoFormat, hero3_rows::rate_order::slowest_first),
        info.m_videoFps, true);
}

rows fieldsOfView(const cameraInfo& info)
{
    // Unlike the two lists above, no hasVideoLists test gates this list; the table alone decides
    // which rows appear.
    return withCurrent(hero3_rows::fieldsOfView(stateOf(info)), info.m_videoFov, true);
}

QVector<white_mode> whiteModes(const QString& standard)
{
    return hero3_rows::videoModes(CameraModel::Hero3White, standard);
}

int whiteModeChecked(const cameraInfo& info)
{
    const QVector<white_mode> modes = whiteModes(info.m_videoFormat);
    // The first mode matching both resolution and rate wins. The video standard picks the mode
    // table, so an unknown standard gives no modes and -1.
    for (int i = 0; i < modes.size(); ++i) {
        if (modes[i].res == info.m_videoRes && modes[i].fps == info.m_videoFps)
            return i;
    }
    return -1;
}

rows optionRows(option_kind kind, const cameraInfo& info)
{
    const auto model = modelFromText(info.m_cameraModel);
    // A model that is not recognised, or one outside the family, gives empty rows with checked -1.
    if (!model || !models::kHero3Family.contains(*model))
        return {};
    const auto fill = [&](const auto& table, const QString& current) {
        QStringList out;
        for (const hero3_rows::row& r : table) {
            // A table row appears only when it lists this model, so each model sees its own subset
            // in table order.
            if (r.models.contains(*model))
                out << QLatin1String(r.text);
        }
        return withCurrent(out, current, false);
    };
    switch (kind) {
        case option_kind::photo:
            return fill(hero3_rows::kPhotoResolution, info.m_photoWindow);
        case option_kind::continuous:
            return fill(hero3_rows::kContinuousRate, info.m_h3Continuous);
        case option_kind::burst:
            return fill(hero3_rows::kBurstRate, info.m_h3Burst);
        case option_kind::timelapse:
            return fill(hero3_rows::kTimelapseInterval, info.m_h3Timelapse);
    }
    // Reached only if kind holds a value outside the enum.
    return {};
}

}  // namespace hero3_menu
