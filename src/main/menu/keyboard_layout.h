// What the on-screen keyboard of remote_ui_b types and offers, as data and
// widget-free rules: the 31 keys in the order the focus travels, the two
// layouts (letters EN, digits and symbols NUM) with their shift sets and key
// faces, which keys an entry mode offers, and where the focus goes next.
// VirtualKeyboard draws and drives the keys from these rules.
#pragma once

#include <QString>
#include <QVector>

namespace vk_layout {

enum Language { EN = 0, NUM = 1 };

// Entry modes.
enum Mode { ModePin = 0, ModeNewSsid = 1, ModeNewPassword = 2, ModePassword = 3 };

// The key buttons' object names, in the order the focus travels ('M'
// forward, 'D' back); after the last the ring starts again.
const QVector<QString>& ring();
int ringIndex(const QString& name);  // -1 for a name that is not a key

// The 26 character keys (every key but the five special ones).
bool isCharacterKey(const QString& name);

// One key face: the character typed and the two pictures (resource paths
// without ".png").
struct Face {
    QString text;
    QString normalImage;
    QString selectImage;
    // The picture of the greyed key (a resource path with ".png"), for the
    // symbol keys of the NUM layout.
    QString disableImage;
};

// The face of a character key in a layout and shift state; an empty face for
// a special key.
Face face(const QString& name, Language language, bool shift);

// The state the offered keys depend on.
struct State {
    int mode = ModePin;
    Language language = EN;
    bool shift = false;
    bool inputStarted = false;
    int length = 0;
};

// Characters needed before enter is offered: 4 for a PIN, 8 for the rest.
int minimumLength(int mode);
// The most characters an entry takes: the PIN the camera shows, a network
// name (32), a WPA passphrase (63).
int maximumLength(int mode);

bool isEnterOffered(const State& state);
// True when the key takes the focus in this state.
bool isOffered(const QString& name, const State& state);

// The key the focus moves to from `from` ('M': forward, else back): the next
// offered key along the ring.  Also the number of greyed keys jumped over.
QString step(const QString& from, bool forward, const State& state, int* jumped = nullptr);

}  // namespace vk_layout
