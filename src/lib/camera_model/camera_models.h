// Which camera models: the one vocabulary that the availability rules, the
// request builders, the value-table grid and the menus all use.
//
// A model set is a set of the eight supported models, written as data
// (`models::kHero4BlackSilver`, `models::kHero3Black | models::kHero3PlusBlack`)
// and tested against the connected model (`camera::isModel(set)`).  Nothing
// compares model texts or model codes by hand; the model table below turns a
// status code, an identification number or a model text into a model, and a
// model back into its text.
//
// The same file gives the one place where the two user-interface programs
// differ in a table's data: `PerProgram` holds both programs' entries side by
// side, and the program that reads one names itself.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>

// The supported models, in the order of the value-table grid's columns.
enum class CameraModel : std::uint8_t {
    Hero4Black,
    Hero4Silver,
    Hero4Session,
    Hero3White,
    Hero3Silver,
    Hero3Black,
    Hero3PlusSilver,
    Hero3PlusBlack,
};

inline constexpr std::size_t kCameraModelCount = 8;

// A set of models.  Empty by default; the connected model, when there is
// one, is a set of one.
class ModelSet {
public:
    constexpr ModelSet() = default;
    constexpr ModelSet(CameraModel model) : m_bits(bitOf(model)) {}  // NOLINT: a model is a set of one
    constexpr ModelSet(std::initializer_list<CameraModel> list)
    {
        for (CameraModel m : list)
            m_bits |= bitOf(m);
    }
    // The connected model as a set; empty without one.
    static constexpr ModelSet of(std::optional<CameraModel> model)
    {
        return model ? ModelSet(*model) : ModelSet();
    }

    constexpr bool contains(CameraModel model) const { return (m_bits & bitOf(model)) != 0; }
    constexpr bool contains(std::optional<CameraModel> model) const { return model && contains(*model); }
    constexpr bool intersects(ModelSet other) const { return (m_bits & other.m_bits) != 0; }
    constexpr bool empty() const { return m_bits == 0; }
    constexpr ModelSet operator|(ModelSet other) const { return ModelSet(m_bits | other.m_bits); }
    constexpr ModelSet operator&(ModelSet other) const { return ModelSet(m_bits & other.m_bits); }
    constexpr bool operator==(ModelSet other) const { return m_bits == other.m_bits; }
    constexpr bool operator!=(ModelSet other) const { return m_bits != other.m_bits; }

private:
    explicit constexpr ModelSet(unsigned bits) : m_bits(bits) {}
    static constexpr unsigned bitOf(CameraModel model) { return 1u << static_cast<unsigned>(model); }

    unsigned m_bits = 0;
};

// The sets the code names.
namespace models {

inline constexpr ModelSet kHero4Black = CameraModel::Hero4Black;
inline constexpr ModelSet kHero4Silver = CameraModel::Hero4Silver;
inline constexpr ModelSet kHero4Session = CameraModel::Hero4Session;
inline constexpr ModelSet kHero3White = CameraModel::Hero3White;
inline constexpr ModelSet kHero3Silver = CameraModel::Hero3Silver;
inline constexpr ModelSet kHero3Black = CameraModel::Hero3Black;
inline constexpr ModelSet kHero3PlusSilver = CameraModel::Hero3PlusSilver;
inline constexpr ModelSet kHero3PlusBlack = CameraModel::Hero3PlusBlack;

inline constexpr ModelSet kHero4BlackSilver = kHero4Black | kHero4Silver;
inline constexpr ModelSet kHero4Family = kHero4BlackSilver | kHero4Session;
inline constexpr ModelSet kHero3PlusFamily = kHero3PlusSilver | kHero3PlusBlack;
inline constexpr ModelSet kHero3Blacks = kHero3Black | kHero3PlusBlack;
inline constexpr ModelSet kHero3BlacksSilvers = kHero3Blacks | kHero3Silver | kHero3PlusSilver;
// HERO3 and HERO3+: every model that speaks the HERO3 protocol.
inline constexpr ModelSet kHero3Family = kHero3White | kHero3Silver | kHero3Black | kHero3PlusFamily;
inline constexpr ModelSet kAll = kHero4Family | kHero3Family;

}  // namespace models

// The status table's model entry of each model (camera::ModelCode names the
// same values for camera control).
namespace model_code {

inline constexpr quint16 kHero4Black = 0;
inline constexpr quint16 kHero4Silver = 1;
inline constexpr quint16 kHero4Session = 2;
inline constexpr quint16 kHero3White = 3;
inline constexpr quint16 kHero3Silver = 4;
inline constexpr quint16 kHero3Black = 5;
inline constexpr quint16 kHero3PlusSilver = 10;
inline constexpr quint16 kHero3PlusBlack = 11;
inline constexpr quint16 kUnsupported = 15;

}  // namespace model_code

// One line of the model table.
struct CameraModelRow {
    CameraModel model;
    quint16 code;        // the status table's model entry (camera::ModelCode)
    int identifyNumber;  // the model number of the camera's identification reply
    const char* text;    // the model text the screens show and compare
};

// The eight models, in enum order.
extern const CameraModelRow kCameraModels[kCameraModelCount];

const CameraModelRow& modelRow(CameraModel model);
std::optional<CameraModel> modelFromCode(unsigned code);
std::optional<CameraModel> modelFromIdentifyNumber(int number);
std::optional<CameraModel> modelFromText(const QString& text);
// The model text, "X" without a model.
QString modelText(std::optional<CameraModel> model);

// ---- program differences as data ------------------------------------------

enum class Program : std::uint8_t { RemoteUiA, RemoteUiB };

// A table entry that the two programs write differently: both stand in the
// table, and the program that reads it names itself (camera control knows
// its own as thisProgram(); a table function takes it as a parameter).
template <class T>
struct PerProgram {
    T remoteUiA;
    T remoteUiB;
    constexpr T of(Program program) const { return program == Program::RemoteUiA ? remoteUiA : remoteUiB; }
};
