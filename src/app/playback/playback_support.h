// What the playback screens share: the style sheets of their picture
// buttons, the decoding of pictures that come from the camera, and the keys
// they pass on to the focused control.
#pragma once

#include "input_events.h"

#include <QEvent>
#include <QPixmap>
#include <QString>

class QKeyEvent;
class QWidget;
class camera;

namespace playback {

// Pictures of the playback buttons: ":/playback/resource/playback/button/<name>_<look>.png".
QString button_picture(const QString& name, const QString& look);
// A picture button: transparent, no border or outline, the normal picture,
// the focus picture when focused and the press picture when focused and
// pressed; with `disable` also the disabled picture.
QString button_style(const QString& name, bool disable);

// A picture sent by the camera, decoded after its size checks
// (media::decodeCameraImage); a null picture when it fails them.
QPixmap decode_camera_picture(const QByteArray& body);

// Sends a key press or release without modifiers and text to a widget at
// once (the screens' way of letting A click the focused button).
void send_key(QWidget* target, QEvent::Type type, int key);

// The notice that the camera records (recording_msg) over the whole of
// `screen`, raised and given the focus; false when it was up already.
bool show_recording_notice(QWidget* notice, QWidget* screen);
// Hides the notice; false when it was not up.
bool hide_recording_notice(QWidget* notice);

// What a full-screen viewer (the photo viewer, the video file screen) does
// with a key event, the event already answered: not a hardware key (left
// to the base class), handled, the controls to be shown again, or the
// screen to be closed.
enum class viewer_key { not_ours, handled, show_controls, close };
// Presses: ignored while the controls are hidden or the pop-up is up; A
// stops the camera's recording while the notice is up, else presses the
// focused button; S moves the focus along the buttons.  Releases: any key
// shows hidden controls; else, unless the pop-up or the notice is up, A
// clicks the focused button and D closes.
viewer_key viewer_key_event(QKeyEvent* event, QWidget* screen, bool controls_shown, bool popup_shown,
                            bool recording_shown, camera* cam);

// Custom events of the main window: swipes and long key presses, under the
// screens' own names (the numbers are the program's input vocabulary).
inline constexpr int kSlideRight = input_events::kSlideRight;
inline constexpr int kSlideLeft = input_events::kSlideLeft;
inline constexpr int kSlideUp = input_events::kSlideUp;
inline constexpr int kSlideDown = input_events::kSlideDown;
inline constexpr int kShutterLong = input_events::kShutterLongPressed;
inline constexpr int kModeLong = input_events::kModeLongPressed;
inline constexpr int kBackLong = input_events::kEscLongPressed;

// The program's hardware keys.
constexpr int kShutterKey = Qt::Key_A;
constexpr int kModeKey = Qt::Key_S;
constexpr int kBackKey = Qt::Key_D;

}  // namespace playback
