/*
 * Widget-free rules of the on-screen keyboard. ring() fixes the 31 key names in focus order, and
 * face() gives a key's typed text and pictures for each layout and shift state. isOffered()
 * decides, per entry mode, which keys can take the focus, and step() walks the ring past the keys
 * that are not offered. The tables below map keys to the digits and symbols of the NUM layout.
 */
#include "keyboard_layout.h"

namespace vk_layout {

namespace {

// Digit i goes on kDigitKeys[i], so the top row reads 1 to 9, then 0.
const char kPin[] = "1234567890";

// The NUM layout's rows 2 and 3: key, symbol and picture number without
// shift, symbol and picture number with shift.
struct SymbolKey {
    const char* key;
    const char* text;
    int picture;
    const char* shiftText;
    int shiftPicture;
};

// Unshifted pictures run 1 to 16 and shifted pictures 17 to 32, one pair for each symbol key.
const SymbolKey kSymbols[] = {
    {"aButton", "-", 1, "_", 17},  {"sButton", "/", 2, "\\", 18}, {"dButton", ":", 3, "|", 19},
    {"fButton", ";", 4, "~", 20},  {"gButton", "(", 5, "<", 21},  {"hButton", ")", 6, ">", 22},
    {"jButton", "$", 7, "*", 23},  {"kButton", "&", 8, "+", 24},  {"lButton", "@", 9, "=", 25},
    {"zButton", ".", 10, "[", 26}, {"xButton", ",", 11, "]", 27}, {"cButton", "?", 12, "{", 28},
    {"vButton", "!", 13, "}", 29}, {"bButton", "'", 14, "#", 30}, {"nButton", "\"", 15, "%", 31},
    {"mButton", "`", 16, "^", 32},
};

// The digits of the NUM layout's top row.
const char* const kDigitKeys[] = {"qButton", "wButton", "eButton", "rButton", "tButton",
                                  "yButton", "uButton", "iButton", "oButton", "pButton"};

// The five keys that have no character face.
const char* const kSpecial[] = {"shiftButton", "backButton", "numButton", "spaceButton", "enterButton"};

QString symbolPicture(const char* kind, int n)
{
    // Pads the number to two digits: kind "select" with 7 gives
    // :/vkbd/images/vk/symbol/select/select_symbol_07.
    return QStringLiteral(":/vkbd/images/vk/symbol/%1/%1_symbol_%2")
        .arg(QLatin1String(kind))
        .arg(n, 2, 10, QLatin1Char('0'));
}

bool isDigitKey(const QString& name)
{
    for (const char* key : kDigitKeys)
        if (name == QLatin1String(key))
            return true;
    return false;
}

}  // namespace

const QVector<QString>& ring()
{
    static const QVector<QString> keys = {
        "qButton", "wButton", "eButton", "rButton",     "tButton",   "yButton",     "uButton",    "iButton",
        "oButton", "pButton", "aButton", "sButton",     "dButton",   "fButton",     "gButton",    "hButton",
        "jButton", "kButton", "lButton", "shiftButton", "zButton",   "xButton",     "cButton",    "vButton",
        "bButton", "nButton", "mButton", "backButton",  "numButton", "spaceButton", "enterButton"};
    return keys;
}

int ringIndex(const QString& name)
{
    return ring().indexOf(name);
}

bool isCharacterKey(const QString& name)
{
    if (ringIndex(name) < 0)
        return false;
    for (const char* key : kSpecial)
        if (name == QLatin1String(key))
            return false;
    return true;
}

Face face(const QString& name, Language language, bool shift)
{
    if (!isCharacterKey(name))
        return {};
    if (language == EN) {
        // In EN the key name's first letter is its character, so "gButton" types "g", or "G" with
        // shift; EN faces have no disabled picture.
        const QString letter = name.left(1);
        const QString kase = shift ? QStringLiteral("upper") : QStringLiteral("lower");
        return {shift ? letter.toUpper() : letter,
                QStringLiteral(":/vkbd/images/vk/alphabet/normal/%1/normal_%1_%2").arg(kase, letter),
                QStringLiteral(":/vkbd/images/vk/alphabet/select/%1/select_%1_%2").arg(kase, letter),
                QString()};
    }
    // In NUM the digit keys ignore shift.
    for (int i = 0; i < 10; ++i) {
        if (name == QLatin1String(kDigitKeys[i])) {
            const QString digit = QString(QLatin1Char(kPin[i]));
            return {digit, QStringLiteral(":/vkbd/images/vk/number/normal/normal_") + digit,
                    QStringLiteral(":/vkbd/images/vk/number/select/select_") + digit, QString()};
        }
    }
    for (const SymbolKey& key : kSymbols) {
        if (name != QLatin1String(key.key))
            continue;
        // Example: lButton gives "@" with picture 9, or "=" with picture 25 under shift.
        const int picture = shift ? key.shiftPicture : key.picture;
        return {QString::fromLatin1(shift ? key.shiftText : key.text), symbolPicture("normal", picture),
                symbolPicture("select", picture), symbolPicture("disable", picture) + QStringLiteral(".png")};
    }
    // The digit and symbol tables together cover all 26 character keys, so a NUM character key
    // always finds its face above.
    return {};
}

int minimumLength(int mode)
{
    return mode == ModePin ? 4 : 8;
}

int maximumLength(int mode)
{
    switch (mode) {
        case ModePin:
            return 4;
        case ModeNewSsid:
            return 32;
        default:
            // ModeNewPassword and ModePassword both take 63.
            return 63;
    }
}

bool isEnterOffered(const State& state)
{
    // Example: a new password of 7 characters offers no enter; at 8 it does, once input has
    // started.
    return state.inputStarted && state.length >= minimumLength(state.mode);
}

bool isOffered(const QString& name, const State& state)
{
    if (name == QLatin1String("enterButton"))
        return isEnterOffered(state);
    if (ringIndex(name) < 0)
        return false;
    switch (state.mode) {
        case ModePin:
            // Besides enter once four digits are typed, a PIN offers only the ten digit keys and
            // back.
            return isDigitKey(name) || name == QLatin1String("backButton");
        case ModeNewSsid:
        case ModeNewPassword:
            if (name == QLatin1String("spaceButton"))
                return false;
            if (state.language == EN)
                return true;
            // In NUM the special keys (space excepted) and the digits stay offered; of the
            // symbols, only aButton ("-" or "_") and unshifted lButton ("@") remain.
            if (!isCharacterKey(name) || isDigitKey(name))
                return true;
            // Of the symbols a network name or key takes "-", "@" and "_".
            if (name == QLatin1String("aButton"))
                return true;
            return !state.shift && name == QLatin1String("lButton");
        default:
            // ModePassword, and any other mode value, offers every ring key, space included.
            return true;
    }
}

QString step(const QString& from, bool forward, const State& state, int* jumped)
{
    const QVector<QString>& keys = ring();
    const int n = keys.size();
    int at = keys.indexOf(from);
    // An unknown starting name steps as if from qButton.
    if (at < 0)
        at = 0;
    int skipped = 0;
    for (int i = 1; i <= n; ++i) {
        // The double modulo keeps the index in 0..n-1 when stepping back: from qButton (0), going
        // back with i=1 gives (-1 % 31 + 31) % 31 = 30, which is enterButton.
        const QString& candidate = keys[((at + (forward ? i : -i)) % n + n) % n];
        if (isOffered(candidate, state)) {
            if (jumped)
                *jumped = skipped;
            return candidate;
        }
        ++skipped;
    }
    // If no key on the ring is offered, the focus stays where it is and no key counts as jumped.
    if (jumped)
        *jumped = 0;
    return from;
}

}  // namespace vk_layout
