#include "models.h"

namespace camera_sim {

const QList<ModelInfo>& allModels()
{
    // HERO3 mode codes: video 0, photo 1, burst 2, time-lapse 3, playback 5,
    // settings 7.  HERO4: video 0, photo 1, multi-shot 2, playback 4, setup 5;
    // the Session has no setup mode.
    //
    // The firmware name sits at byte 4 of the identification reply, so its
    // third and fourth dot-separated groups land on bytes 11-12 and 14-15,
    // where the remote reads the firmware's major and minor numbers.
    static const QList<ModelInfo> models = {
        {ModelKey::Hero3White, "GOPRO3 WHITE", Family::Hero3, 2, "HD3.01.02.01.00", {0, 1, 2, 3, 5, 7}},
        {ModelKey::Hero3Silver, "GOPRO3 SILVER", Family::Hero3, 3, "HD3.02.02.01.00", {0, 1, 2, 3, 5, 7}},
        {ModelKey::Hero3Black, "GOPRO3 BLACK", Family::Hero3, 4, "HD3.03.02.01.00", {0, 1, 2, 3, 5, 7}},
        {ModelKey::Hero3PlusSilver,
         "GOPRO3+SILVER",
         Family::Hero3,
         10,
         "HD3.10.03.03.00",
         {0, 1, 2, 3, 5, 7}},
        {ModelKey::Hero3PlusBlack, "GOPRO3+BLACK", Family::Hero3, 11, "HD3.11.03.03.00", {0, 1, 2, 3, 5, 7}},
        {ModelKey::Hero4Black, "GOPRO4 BLACK", Family::Hero4, 13, "HD4.02.03.00.00", {0, 1, 2, 4, 5}},
        {ModelKey::Hero4Silver, "GOPRO4 SILVER", Family::Hero4, 12, "HD4.01.03.00.00", {0, 1, 2, 4, 5}},
        {ModelKey::Hero4Session, "GOPRO4 SESSION", Family::Hero4, 16, "HX1.01.01.00.00", {0, 1, 2, 4}},
    };
    return models;
}

const ModelInfo* findModel(const QString& text)
{
    for (const ModelInfo& m : allModels()) {
        if (text == QLatin1String(m.text))
            return &m;
    }
    return nullptr;
}

const ModelInfo& modelInfo(ModelKey key)
{
    for (const ModelInfo& m : allModels()) {
        if (m.key == key)
            return m;
    }
    return allModels().first();
}

QStringList modelTexts()
{
    QStringList out;
    for (const ModelInfo& m : allModels())
        out << QString::fromLatin1(m.text);
    return out;
}

}  // namespace camera_sim
