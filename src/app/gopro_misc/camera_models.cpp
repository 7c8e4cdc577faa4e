/*
 * Maps each CameraModel to its status-table code, the number a "cv" reply carries and its display
 * text. Every lookup scans the rows in order, returns the first match, and gives nullopt when none
 * matches.
 */
#include "camera_models.h"

#include "camera.h"

// clang-format off
const CameraModelRow kCameraModels[kCameraModelCount] = {
    // model                         status code                      "cv" number  text
    {CameraModel::Hero4Black,      camera::MODEL_HERO4_BLACK,      13, "GOPRO4 BLACK"},
    {CameraModel::Hero4Silver,     camera::MODEL_HERO4_SILVER,     12, "GOPRO4 SILVER"},
    {CameraModel::Hero4Session,    camera::MODEL_HERO4_SESSION,    16, "GOPRO4 SESSION"},
    {CameraModel::Hero3White,      camera::MODEL_HERO3_WHITE,       2, "GOPRO3 WHITE"},
    {CameraModel::Hero3Silver,     camera::MODEL_HERO3_SILVER,      3, "GOPRO3 SILVER"},
    {CameraModel::Hero3Black,      camera::MODEL_HERO3_BLACK,       4, "GOPRO3 BLACK"},
    {CameraModel::Hero3PlusSilver, camera::MODEL_HERO3PLUS_SILVER, 10, "GOPRO3+SILVER"},
    {CameraModel::Hero3PlusBlack,  camera::MODEL_HERO3PLUS_BLACK,  11, "GOPRO3+BLACK"},
};
// clang-format on

const CameraModelRow& modelRow(CameraModel model)
{
    // Indexes by the enum value, so the rows must stay in CameraModel order.
    return kCameraModels[static_cast<std::size_t>(model)];
}

std::optional<CameraModel> modelFromCode(unsigned code)
{
    for (const CameraModelRow& row : kCameraModels) {
        if (row.code == code)
            return row.model;
    }
    return std::nullopt;
}

std::optional<CameraModel> modelFromIdentifyNumber(int number)
{
    for (const CameraModelRow& row : kCameraModels) {
        if (row.identifyNumber == number)
            return row.model;
    }
    return std::nullopt;
}

// Exact, case-sensitive comparison: "GOPRO3+BLACK" has no space before the colour, while the HERO4
// texts do.
std::optional<CameraModel> modelFromText(const QString& text)
{
    for (const CameraModelRow& row : kCameraModels) {
        if (text == QLatin1String(row.text))
            return row.model;
    }
    return std::nullopt;
}

QString modelText(std::optional<CameraModel> model)
{
    // "X" stands for no model; because no row's text is "X", modelFromText("X") gives nullopt
    // again.
    return model ? QString::fromLatin1(modelRow(*model).text) : QStringLiteral("X");
}
