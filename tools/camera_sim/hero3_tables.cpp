#include "hero3_tables.h"

#include <QByteArray>

namespace camera_sim {
namespace hero3 {

int modelColumn(ModelKey key)
{
    switch (key) {
        case ModelKey::Hero3White:
            return kWhite;
        case ModelKey::Hero3Silver:
            return kSilver;
        case ModelKey::Hero3Black:
            return kBlack;
        case ModelKey::Hero3PlusSilver:
            return kPlusSilver;
        case ModelKey::Hero3PlusBlack:
            return kPlusBlack;
        default:
            return -1;
    }
}

namespace {

QList<int> range(int first, int last)
{
    QList<int> out;
    for (int i = first; i <= last; ++i)
        out << i;
    return out;
}

std::array<QList<int>, kModelCount> same(const QList<int>& codes)
{
    return {codes, codes, codes, codes, codes};
}

std::array<int, kModelCount> all(int value)
{
    return {value, value, value, value, value};
}

}  // namespace

const QList<Setting>& settings()
{
    // Columns of codes and defaults: WHITE, SILVER, BLACK, 3+SILVER, 3+BLACK.
    static const QList<Setting> table = {
        // Video resolution, frame rate, field of view.
        {"VV",
         50,
         0,
         0xFF,
         false,
         {range(0, 3), range(0, 3), range(0, 8), range(0, 3), range(0, 10)},
         all(3)},
        {"FS",
         51,
         0,
         0xFF,
         false,
         {QList<int>{3, 4, 6, 7}, QList<int>{2, 3, 4, 5, 6, 7, 8, 9}, range(0, 11),
          QList<int>{3, 4, 6, 7, 8, 9}, range(0, 11)},
         all(4)},
        {"FV", 7, 0, 0xFF, false, {QList<int>{}, range(0, 2), range(0, 2), range(0, 2), range(0, 2)}, all(0)},
        // Photo resolution; the WHITE reports 5MP wide and cannot change it.
        {"PR",
         8,
         0,
         0xFF,
         false,
         {QList<int>{}, range(0, 3), range(3, 6), QList<int>{3, 4, 8}, range(3, 6)},
         {2, 0, 5, 8, 5}},
        // Continuous rate: pictures per second, 0 for single shots.
        {"CS",
         33,
         0,
         0xFF,
         false,
         {QList<int>{}, QList<int>{}, QList<int>{0, 3, 5, 10}, QList<int>{}, QList<int>{0, 3, 5, 10}},
         all(0)},
        // Burst rate; the WHITE has its one rate only.
        {"BU",
         32,
         0,
         0xFF,
         false,
         {QList<int>{}, range(0, 3), range(0, 6), range(0, 3), range(0, 6)},
         all(0)},
        // Time-lapse interval: seconds, 0 for half a second.
        {"TI", 5, 0, 0xFF, false, same({0, 1, 2, 5, 10, 30, 60}), all(1)},
        // Spot meter, low light, video + photo interval, looping video.
        {"EX", 4, 0, 0xFF, false, same(range(0, 1)), all(0)},
        {"LW", 30, 6, 1, false, same(range(0, 1)), all(0)},
        {"PN", 36, 0, 0xFF, false, same(range(0, 4)), all(0)},
        {"LO", 37, 0, 0xFF, false, same(range(0, 5)), all(0)},
        // Protune and its options.
        {"PT", 30, 1, 1, true, same(range(0, 1)), all(0)},
        {"WB", 34, 0, 0xFF, false, same(range(0, 4)), all(0)},
        {"CO", 30, 7, 1, false, same(range(0, 1)), all(0)},
        {"GA", 52, 0, 3, false, same(range(0, 2)), all(0)},
        {"SP", 52, 2, 3, false, same(range(0, 2)), all(0)},
        {"EV", 53, 0, 0xFF, false, same(range(6, 14)), all(10)},
        // Set-up.
        {"UP", 18, 2, 1, false, same(range(0, 1)), all(0)},
        {"OB", 18, 3, 1, false, same(range(0, 1)), all(0)},
        {"OS", 18, 4, 1, false, same(range(0, 1)), all(1)},
        {"VM", 18, 5, 1, false, same(range(0, 1)), all(0)},
        {"DM", 3, 0, 0xFF, false, same(range(0, 3)), all(0)},
        {"LB", 17, 0, 0xFF, false, same(range(0, 2)), all(2)},
        {"BS", 16, 0, 0xFF, false, same(range(0, 2)), all(2)},
    };
    return table;
}

const Setting* findSetting(const QByteArray& command)
{
    for (const Setting& s : settings()) {
        if (command == s.command)
            return &s;
    }
    return nullptr;
}

const QList<const char*>& protuneResetCommands()
{
    static const QList<const char*> commands = {"WB", "CO", "GA", "SP", "EV"};
    return commands;
}

const QList<int>& burstCounts(ModelKey key)
{
    static const QList<int> white = {3};
    static const QList<int> silver = {3, 5, 10, 10};
    static const QList<int> black = {3, 5, 10, 10, 30, 30, 30};
    static const QList<int> plusSilver = {3, 5, 10, 30};
    static const QList<int> none;
    switch (key) {
        case ModelKey::Hero3White:
            return white;
        case ModelKey::Hero3Silver:
            return silver;
        case ModelKey::Hero3Black:
        case ModelKey::Hero3PlusBlack:
            return black;
        case ModelKey::Hero3PlusSilver:
            return plusSilver;
        default:
            return none;
    }
}

int timeLapseIntervalMs(int code)
{
    switch (code) {
        case 0:
            return 500;
        case 1:
        case 2:
        case 5:
        case 10:
        case 30:
        case 60:
            return code * 1000;
        default:
            return 0;
    }
}

int videoPhotoIntervalMs(int code)
{
    static const int seconds[] = {0, 5, 10, 30, 60};
    if (code < 0 || code > 4)
        return 0;
    return seconds[code] * 1000;
}

}  // namespace hero3
}  // namespace camera_sim
