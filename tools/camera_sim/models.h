// The cameras the simulator can be: one row per model, and nothing about a
// model anywhere else but in the value tables (hero3_tables, hero4_tables),
// which are indexed by the model's key.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace camera_sim {

enum class Family { Hero3, Hero4 };

enum class ModelKey {
    Hero3White,
    Hero3Silver,
    Hero3Black,
    Hero3PlusSilver,
    Hero3PlusBlack,
    Hero4Black,
    Hero4Silver,
    Hero4Session,
};

struct ModelInfo {
    ModelKey key;
    const char* text;  // the model text the remote shows ("GOPRO3+BLACK")
    Family family;
    int identificationByte;       // byte 2 of the camera/cv reply
    const char* defaultFirmware;  // firmware name placed in the camera/cv reply
    QList<int> modes;             // mode codes the camera can switch to
};

// Every model, in the order of the remote's model list.
const QList<ModelInfo>& allModels();
// The row of a model text, or nullptr.  Texts are compared exactly.
const ModelInfo* findModel(const QString& text);
const ModelInfo& modelInfo(ModelKey key);
QStringList modelTexts();

}  // namespace camera_sim
