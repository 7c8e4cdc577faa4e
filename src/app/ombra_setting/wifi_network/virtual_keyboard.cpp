/*
 * Implements a multi-tap on-screen keyboard for a network key, and the plain-text field it types
 * into. Keys 1 to 9 cycle through the letters in kCycles: another press of the same key before its
 * single-shot timer fires replaces the last character with the next one in the cycle. When the
 * timer fires, the key's cycle position resets. Shift and mode swap between small letters,
 * capitals and digits by restyling every button from picture names. The first typed character
 * replaces the grey network-name prompt. Enter becomes available from kMinKeyLength characters,
 * hands the key to the Wi-Fi manager and the camera, and closes with m_result 1. The remote's A, S
 * and D keys become space, tab and close.
 */
#include "virtual_keyboard.h"

#include "app_log.h"
#include "camera.h"
#include "ombra_setting_support.h"
#include "password_label.h"
#include "recording_msg.h"
#include "sharing.h"
#include "text_fit.h"
#include "ui_virtual_keyboard.h"
#include "wifi.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

namespace {

// The multi-tap cycles of keys 1 to 9 in the small-letter layout; capitals
// are the same letters in upper case (key 1 has no capitals).
const char* const kCycles[virtual_keyboard::kKeys] = {"-_@", "abc",  "def", "ghi", "jkl",
                                                      "mno", "pqrs", "tuv", "wxyz"};

const char* const kPictures = ":/virtual_keyboard/resource/virtual_keyboard/";

QString rule(const char* selector, const QString& picture)
{
    // For example, rule("QPushButton", "x.png") gives a QPushButton block with no border or
    // outline whose image is kPictures followed by x.png.
    return QStringLiteral("%1 {   border: none;   outline: none;   image: url(%2%3);}")
        .arg(QLatin1String(selector), QLatin1String(kPictures), picture);
}

// The three rules of a key: normal, focused, pressed.
QString sheet(const QString& stem)
{
    // For example, the stem "number/vk_number_keypad3" yields the _normal, _focus and _press
    // pictures of that key.
    return rule("QPushButton", stem + QLatin1String("_normal.png")) +
           rule("QPushButton::focus", stem + QLatin1String("_focus.png")) +
           rule("QPushButton::focus:pressed", stem + QLatin1String("_press.png"));
}

// The field's size is password_label::kPoints: a style sheet that set it
// would win over the smaller size a long text is fitted at.
const char* const kPromptStyle =
    "background-image: url(:/virtual_keyboard/resource/virtual_keyboard/vk_password_label_bg.png); color: "
    "rgb(128, 128, 128);";
const char* const kTypingStyle =
    "background-image: url(:/virtual_keyboard/resource/virtual_keyboard/vk_password_label_bg.png); color: "
    "rgb(0, 0, 0);";

}  // namespace

password_label::password_label(QWidget* parent) : QLabel(parent, Qt::FramelessWindowHint)
{
    // Plain text, so a network name containing markup shows as typed.
    setTextFormat(Qt::PlainText);
}

void password_label::setText(const QString& text)
{
    m_text = text;
    // m_text keeps the whole text, while fit_outside_text may show a smaller or shortened form;
    // that is why getText() reads m_text and not QLabel::text().
    text_fit::fit_outside_text(this, text, kPoints, m_elide);
}

void password_label::set_elide_mode(Qt::TextElideMode mode)
{
    m_elide = mode;
    // Fits the stored text again so the new mode shows at once.
    setText(m_text);
}

virtual_keyboard::virtual_keyboard(QWidget* parent, sharing* share)
    : QDialog(parent, Qt::FramelessWindowHint), ui(new Ui::virtual_keyboard)
{
    ombra_setting_register_resources();
    ui->setupUi(this);
    paint_black(this);
    m_sharing = share;
    m_wifi = share->wifi_manager;
    m_camera = share->cam;

    using reset = void (virtual_keyboard::*)();
    // One reset slot per key, in key order 1 to 9, so timer i resets m_multiCount[i].
    const reset resets[kKeys] = {
        &virtual_keyboard::slot_vk_multi0_cnt_reset, &virtual_keyboard::slot_vk_multi1_cnt_reset,
        &virtual_keyboard::slot_vk_multi2_cnt_reset, &virtual_keyboard::slot_vk_multi3_cnt_reset,
        &virtual_keyboard::slot_vk_multi4_cnt_reset, &virtual_keyboard::slot_vk_multi5_cnt_reset,
        &virtual_keyboard::slot_vk_multi6_cnt_reset, &virtual_keyboard::slot_vk_multi7_cnt_reset,
        &virtual_keyboard::slot_vk_multi8_cnt_reset};
    for (int i = 0; i < kKeys; ++i) {
        m_multiTimer[i] = new QTimer(this);
        // Single-shot and restarted on each press, so it fires kMultiTapMs after the last press of
        // its key.
        m_multiTimer[i]->setSingleShot(true);
        m_multiTimer[i]->setInterval(kMultiTapMs);
        connect(m_multiTimer[i], &QTimer::timeout, this, resets[i]);
    }
    m_recordingMsg = new recording_msg(this);
    m_recordingMsg->hide();
    connect(m_camera, &camera::sig_start_record, this, &virtual_keyboard::slot_start_record);
    connect(m_camera, &camera::sig_stop_record, this, &virtual_keyboard::slot_stop_record);
    // A disabled label cannot take focus away from the keys.
    ui->label->setEnabled(false);
}

virtual_keyboard::~virtual_keyboard()
{
    delete ui;
}

// ---- the layouts ---------------------------------------------------------------

QStringList virtual_keyboard::key_cycle(int mode, int key)
{
    // Keys range from 0 to kKeys (9); anything else gives an empty cycle.
    if (key < 0 || key > kKeys)
        return {};
    // In number mode each key is its own digit: key 7 gives {"7"}.
    if (mode == NUMBER)
        return {QString::number(key)};
    // Key 0 has no letters: in the letter layouts it closes the keyboard.
    if (key == 0)
        return {};
    const QString letters = QLatin1String(kCycles[key - 1]);
    QStringList cycle;
    for (const QChar c : letters)
        cycle << (mode == LARGE_ALPHABET ? QString(c.toUpper()) : QString(c));
    return cycle;
}

int virtual_keyboard::after_shift(int mode)
{
    // Shift swaps small letters and capitals; from NUMBER it goes to capitals.
    return mode == LARGE_ALPHABET ? SMALL_ALPHABET : LARGE_ALPHABET;
}

int virtual_keyboard::after_mode(int mode)
{
    // Mode goes from NUMBER to small letters, and from either letter layout to NUMBER.
    return mode == NUMBER ? SMALL_ALPHABET : NUMBER;
}

QString virtual_keyboard::key_style(int mode, const QString& button)
{
    static const QString keypad = QStringLiteral("vk_keypad");
    if (button.startsWith(keypad)) {
        // What follows "vk_keypad" is the key's digit: vk_keypad4 in SMALL_ALPHABET uses
        // alphabet_small/vk_alphabet_small_keypad4.
        const QString n = button.mid(keypad.size());
        switch (mode) {
            case SMALL_ALPHABET:
                return sheet(QLatin1String("alphabet_small/vk_alphabet_small_keypad") + n);
            case LARGE_ALPHABET:
                return sheet(QLatin1String("alphabet_large/vk_alphabet_large_keypad") + n);
            default:
                return sheet(QLatin1String("number/vk_number_keypad") + n);
        }
    }
    if (button == QLatin1String("vk_common_bs"))
        return sheet(QStringLiteral("common_key/vk_common_key_bs"));
    if (button == QLatin1String("vk_common_shift")) {
        // Indexed by mode, so mode must be 0, 1 or 2, and the pictures are listed in that order.
        const char* const shift[] = {"shift_disable", "shift_enable", "mode_alphabet_large"};
        return sheet(QLatin1String("common_key/vk_common_key_") + QLatin1String(shift[mode]));
    }
    if (button == QLatin1String("vk_common_mode"))
        return sheet(QLatin1String(mode == NUMBER ? "common_key/vk_common_key_mode_alphabet_small"
                                                  : "common_key/vk_common_key_mode_number"));
    if (button == QLatin1String("vk_common_enter")) {
        // Enter alone has a disabled picture, because it stays disabled until kMinKeyLength
        // characters are typed.
        return rule("QPushButton", QStringLiteral("common_key/vk_common_key_enter_enable_normal.png")) +
               rule("QPushButton::disabled", QStringLiteral("common_key/vk_common_key_enter_disable.png")) +
               rule("QPushButton::focus", QStringLiteral("common_key/vk_common_key_enter_enable_focus.png")) +
               rule("QPushButton::focus:pressed",
                    QStringLiteral("common_key/vk_common_key_enter_enable_press.png"));
    }
    // Any other button gets an empty style sheet, which clears what it had.
    return QString();
}

void virtual_keyboard::apply_layout(int mode)
{
    m_mode = mode;
    // Restyles every push button by object name, so the form's button names must be the ones
    // key_style knows.
    const QList<QPushButton*> buttons = findChildren<QPushButton*>();
    for (QPushButton* button : buttons)
        button->setStyleSheet(key_style(mode, button->objectName()));
}

void virtual_keyboard::setStyleSheet_vk_alphabet_small()
{
    apply_layout(SMALL_ALPHABET);
}

void virtual_keyboard::setStyleSheet_vk_alphabet_large()
{
    apply_layout(LARGE_ALPHABET);
}

void virtual_keyboard::setStyleSheet_vk_number()
{
    apply_layout(NUMBER);
}

void virtual_keyboard::draw_virtual_keyboard()
{
    // Redraws the current layout without changing m_mode.
    switch (m_mode) {
        case SMALL_ALPHABET:
            setStyleSheet_vk_alphabet_small();
            break;
        case LARGE_ALPHABET:
            setStyleSheet_vk_alphabet_large();
            break;
        default:
            setStyleSheet_vk_number();
            break;
    }
}

// ---- show and hide ------------------------------------------------------------------

void virtual_keyboard::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    APP_LOG << "show";
    // A hide that is not a close of this showing reports no join.
    m_result = 0;
    // Each showing starts in small letters, with the prompt and no open cycle.
    m_mode = SMALL_ALPHABET;
    m_promptShown = true;
    end_cycles();
    ui->label->setStyleSheet(QLatin1String(kPromptStyle));
    // The prompt is a network's name, shortened in the middle when long.
    ui->label->set_elide_mode(Qt::ElideMiddle);
    ui->label->setText(shown_network_name(m_sharing->target_ssid));
    // Enter stays off until kMinKeyLength characters are typed.
    ui->vk_common_enter->setEnabled(false);
    setStyleSheet_vk_alphabet_small();
    ui->vk_keypad0->setFocus(Qt::OtherFocusReason);
}

void virtual_keyboard::hideEvent(QHideEvent* event)
{
    APP_LOG << "hide, result" << m_result;
    QDialog::hideEvent(event);
    // The owner's slot reads m_result on this signal, so every close sets m_result before hiding.
    emit sig_hide_virtual_keyboard();
}

QString virtual_keyboard::typed_text() const
{
    // While the prompt shows, the label holds the network name, which is not typed text.
    return m_promptShown ? QString() : ui->label->getText();
}

// ---- typing ------------------------------------------------------------------------------

void virtual_keyboard::end_cycles(int keep)
{
    for (int i = 0; i < kKeys; ++i) {
        // keep lets multi_tap end every cycle but the pressed key's.
        if (i == keep)
            continue;
        m_multiCount[i] = 0;
        m_multiTimer[i]->stop();
    }
}

void virtual_keyboard::remove_prompt()
{
    if (!m_promptShown)
        return;
    m_promptShown = false;
    // clear() empties only QLabel's own text; the setText(QString()) below is what empties m_text,
    // which getText() reads.
    ui->label->clear();
    ui->label->setStyleSheet(QLatin1String(kTypingStyle));
    // A long key is shortened at its start: the end being typed stays in view.
    ui->label->set_elide_mode(Qt::ElideLeft);
    ui->label->setText(QString());
}

void virtual_keyboard::label_input_text(QString text)
{
    remove_prompt();
    const QString now = ui->label->getText();
    // The supplicant takes no longer key: further characters are not typed.
    if (now.size() + text.size() > kMaxKeyLength)
        return;
    ui->label->setText(now + text);
    // Enter turns on once the key has kMinKeyLength characters or more.
    if (ui->label->getText().size() > kMinKeyLength - 1)
        ui->vk_common_enter->setEnabled(true);
}

void virtual_keyboard::label_delete_text()
{
    remove_prompt();
    QString text = ui->label->getText();
    if (!text.isEmpty())
        text.chop(1);
    ui->label->setText(text);
    // Falling below the minimum turns enter off again.
    if (text.size() < kMinKeyLength)
        ui->vk_common_enter->setEnabled(false);
}

void virtual_keyboard::multi_tap(int key)
{
    // Keys 1 to 9 use the timers and counts 0 to 8.
    const int i = key - 1;
    // Other keys' cycles end, so pressing a different key starts a new character.
    end_cycles(i);
    if (m_mode == NUMBER) {
        label_input_text(QString::number(key));
        return;
    }
    // A press counts as a repeat only while this key's timer runs and a typed character exists to
    // replace.
    const bool again = !m_promptShown && !ui->label->getText().isEmpty() && m_multiTimer[i]->isActive();
    // A full field takes no new character; the one just typed may still cycle.
    if (!again && !m_promptShown && ui->label->getText().size() >= kMaxKeyLength)
        return;
    // A repeat removes the previous character of the cycle before typing the next one.
    if (again)
        label_delete_text();
    const QStringList cycle = key_cycle(m_mode, key);
    label_input_text(cycle.value(m_multiCount[i]));
    // The count advances modulo the cycle's length: three quick presses of key 2 type a, then b,
    // then c, and a fourth press types a again.
    m_multiCount[i] = (m_multiCount[i] + 1) % cycle.size();
    // stop() then start() restarts the interval from this press.
    m_multiTimer[i]->stop();
    m_multiTimer[i]->start();
}

// When the timer fires, the next press of key 1 types the first character of its cycle.
void virtual_keyboard::slot_vk_multi0_cnt_reset()
{
    m_multiCount[0] = 0;
}

void virtual_keyboard::slot_vk_multi1_cnt_reset()
{
    m_multiCount[1] = 0;
}

void virtual_keyboard::slot_vk_multi2_cnt_reset()
{
    m_multiCount[2] = 0;
}

void virtual_keyboard::slot_vk_multi3_cnt_reset()
{
    m_multiCount[3] = 0;
}

void virtual_keyboard::slot_vk_multi4_cnt_reset()
{
    m_multiCount[4] = 0;
}

void virtual_keyboard::slot_vk_multi5_cnt_reset()
{
    m_multiCount[5] = 0;
}

void virtual_keyboard::slot_vk_multi6_cnt_reset()
{
    m_multiCount[6] = 0;
}

void virtual_keyboard::slot_vk_multi7_cnt_reset()
{
    m_multiCount[7] = 0;
}

void virtual_keyboard::slot_vk_multi8_cnt_reset()
{
    m_multiCount[8] = 0;
}

void virtual_keyboard::on_vk_keypad0_clicked()
{
    end_cycles();
    if (m_mode == NUMBER) {
        label_input_text(QStringLiteral("0"));
        return;
    }
    // In the letter layouts key 0 closes with result 0: no join is started.
    m_result = 0;
    accept();
}

void virtual_keyboard::on_vk_keypad1_clicked()
{
    multi_tap(1);
}

void virtual_keyboard::on_vk_keypad2_clicked()
{
    multi_tap(2);
}

void virtual_keyboard::on_vk_keypad3_clicked()
{
    multi_tap(3);
}

void virtual_keyboard::on_vk_keypad4_clicked()
{
    multi_tap(4);
}

void virtual_keyboard::on_vk_keypad5_clicked()
{
    multi_tap(5);
}

void virtual_keyboard::on_vk_keypad6_clicked()
{
    multi_tap(6);
}

void virtual_keyboard::on_vk_keypad7_clicked()
{
    multi_tap(7);
}

void virtual_keyboard::on_vk_keypad8_clicked()
{
    multi_tap(8);
}

void virtual_keyboard::on_vk_keypad9_clicked()
{
    multi_tap(9);
}

void virtual_keyboard::on_vk_common_bs_clicked()
{
    end_cycles();
    label_delete_text();
}

void virtual_keyboard::on_vk_common_shift_clicked()
{
    end_cycles();
    // Ending the cycles first keeps a later press from replacing a character typed in the other
    // layout.
    apply_layout(after_shift(m_mode));
}

void virtual_keyboard::on_vk_common_mode_clicked()
{
    end_cycles();
    apply_layout(after_mode(m_mode));
}

void virtual_keyboard::on_vk_common_enter_clicked()
{
    // The key is never logged.
    APP_LOG << "join with a typed key of" << ui->label->getText().size() << "characters";
    // The key comes from getText(), so the whole text is used even when the field shows it
    // shortened.
    m_camera->timerStop();
    m_camera->clrMem();
    m_sharing->target_password = ui->label->getText();
    m_wifi->m_ssid = m_sharing->target_ssid;
    m_wifi->m_password = m_sharing->target_password;
    m_wifi->disconnectWifi();
    m_camera->setPassword(m_sharing->target_password);
    m_wifi->connectWifi(10);
    // m_result 1 makes the network page close and the settings root show the connection screen.
    m_result = 1;
    accept();
}

// ---- the remote's keys -------------------------------------------------------------------

void virtual_keyboard::forward(QEvent::Type type, int key)
{
    // The key goes to the application's focus widget when it lies inside this dialog.
    QWidget* target = QApplication::focusWidget();
    if (!target || !isAncestorOf(target)) {
        // Shown again, the dialog may come back active without its focus
        // key: the key that had it takes it again.
        target = focusWidget();
        if (!target)
            return;
        target->setFocus(Qt::OtherFocusReason);
    }
    // A synthesized event with no modifiers, sent straight to the target.
    QKeyEvent event(type, key, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void virtual_keyboard::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_A:
            // A press of A becomes space, which presses the focused button.
            forward(QEvent::KeyPress, Qt::Key_Space);
            event->accept();
            return;
        case Qt::Key_S:
            // Moving focus ends the open cycles, so the next press types a new character.
            end_cycles();
            forward(QEvent::KeyPress, Qt::Key_Tab);
            event->accept();
            return;
        case Qt::Key_D:
            // D is swallowed on press and acts on release.
            event->accept();
            return;
        default:
            // Ignored keys pass on to the parent widget.
            event->ignore();
            return;
    }
}

void virtual_keyboard::keyReleaseEvent(QKeyEvent* event)
{
    APP_LOG << "key" << event->key();
    switch (event->key()) {
        case Qt::Key_A:
            forward(QEvent::KeyRelease, Qt::Key_Space);
            event->accept();
            return;
        case Qt::Key_S:
            forward(QEvent::KeyRelease, Qt::Key_Tab);
            event->accept();
            return;
        case Qt::Key_D:
            event->accept();
            m_result = 0;
            // D closes with result 0: no join.
            accept();
            return;
        default:
            event->ignore();
            return;
    }
}

// ---- the recording notice -----------------------------------------------------------------

void virtual_keyboard::slot_start_record()
{
    // Only the keyboard in front reacts to the camera's recording signals.
    if (!isActiveWindow())
        return;
    APP_LOG << "camera records";
    if (m_recordingMsg->isHidden()) {
        m_recordingMsg->show();
        m_recordingMsg->raise();
        m_recordingMsg->activateWindow();
    }
}

void virtual_keyboard::slot_stop_record()
{
    if (!isActiveWindow())
        return;
    APP_LOG << "camera stopped recording";
    if (m_recordingMsg->isVisible())
        m_recordingMsg->hide();
}
