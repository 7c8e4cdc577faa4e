/*
 * Holds the model table, one row per model in enum order, and looks it up both ways. modelRow
 * indexes the table directly by the enum's value, while the three modelFrom functions scan it in
 * order and return the first row whose status code, identification number or text matches, or
 * nullopt when none does. modelText turns an optional model back into its text.
 */
#include "camera_models.h"

// clang-format off
const CameraModelRow kCameraModels[kCameraModelCount] = {
    // model                       status code                   "cv" number  text
    {CameraModel::Hero4Black,      model_code::kHero4Black,      13, "GOPRO4 BLACK"},
    {CameraModel::Hero4Silver,     model_code::kHero4Silver,     12, "GOPRO4 SILVER"},
    {CameraModel::Hero4Session,    model_code::kHero4Session,    16, "GOPRO4 SESSION"},
    {CameraModel::Hero3White,      model_code::kHero3White,       2, "GOPRO3 WHITE"},
    {CameraModel::Hero3Silver,     model_code::kHero3Silver,      3, "GOPRO3 SILVER"},
    {CameraModel::Hero3Black,      model_code::kHero3Black,       4, "GOPRO3 BLACK"},
    {CameraModel::Hero3PlusSilver, model_code::kHero3PlusSilver, 10, "GOPRO3+SILVER"},
    {CameraModel::Hero3PlusBlack,  model_code::kHero3PlusBlack,  11, "GOPRO3+BLACK"},
};
// clang-format on

const CameraModelRow& modelRow(CameraModel model)
{
    // The index is correct only while kCameraModels stands in enum order. For example, Hero3Black
    // has the value 5 and reaches row 5, "GOPRO3 BLACK"; reordering either the enum or the table
    // breaks every lookup.
    return kCameraModels[static_cast<std::size_t>(model)];
}

std::optional<CameraModel> modelFromCode(unsigned code)
{
    for (const CameraModelRow& row : kCameraModels) {
        if (row.code == code)
            return row.model;
    }
    // A code with no row, such as model_code::kUnsupported (15), gives nullopt.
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

std::optional<CameraModel> modelFromText(const QString& text)
{
    for (const CameraModelRow& row : kCameraModels) {
        // The whole text must match exactly, case included: "GOPRO3+BLACK" matches, but
        // "GoPro3+Black" and "GOPRO3+ BLACK" do not.
        if (text == QLatin1String(row.text))
            return row.model;
    }
    return std::nullopt;
}

QString modelText(std::optional<CameraModel> model)
{
    return model ? QString::fromLatin1(modelRow(*model).text) : QStringLiteral("X");
}
