/*
 * Runs the remote's own quick menu of four picture buttons and reports the user's choice in
 * m_result. Each show resets m_result to none, enables the clock button only when the camera's
 * power text is "ON", picks the lock or unlock picture from sharing's touch_lock, and focuses the
 * first button. A click records its result through choose() and closes the menu 250 ms later. The
 * A, S and D keys go through overlay::button_keys, and a touch beside the buttons closes the menu
 * at once. Every hide emits sig_hide_ombra_mode_widget, so the owner reads m_result only after the
 * menu is gone.
 */
#include "ombra_mode_widget.h"

#include "app_log.h"
#include "camera.h"
#include "overlay_support.h"
#include "sharing.h"
#include "ui_ombra_mode_widget.h"

#include <QKeyEvent>
#include <QTimer>

namespace {

// The prefix of this menu's pictures: picture_set_sheet adds the state and ".png", so kPictures +
// "ombra_lock_screen" becomes kPictures + "ombra_lock_screen_focus.png" for the focused look.
const QString kPictures = QStringLiteral(":/ombra_mode/resource/ombra_mode/");

}  // namespace

ombra_mode_widget::ombra_mode_widget(QWidget* parent, sharing* share)
    : QWidget(parent, Qt::FramelessWindowHint),
      m_sharing(share),
      m_camera(share->cam),
      ui(new Ui::ombra_mode_widget)
{
    ui->setupUi(this);
    // Only the buttons are painted, so the picture beneath shows through around them.
    setAttribute(Qt::WA_TranslucentBackground);
    // A child of its screen: hidden until asked for, or it would show with
    // its parent.
    hide();
}

ombra_mode_widget::~ombra_mode_widget()
{
    delete ui;
}

QList<QPushButton*> ombra_mode_widget::buttons() const
{
    // The order matters: button(n) maps n to index n - 1, and focus_next_enabled steps through
    // this list in this order.
    return {ui->ombra_mode1, ui->ombra_mode2, ui->ombra_mode3, ui->ombra_mode4};
}

QPushButton* ombra_mode_widget::button(int n) const
{
    // QList::value gives nullptr for an index out of range, so button(0) or button(5) returns null
    // instead of failing.
    return buttons().value(n - 1);
}

void ombra_mode_widget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    APP_LOG << "show";
    // Resets the result, so a hide without a choice reports none rather than the choice from an
    // earlier show.
    m_result = RESULT_NONE;
    // The clock is the camera's: without a powered camera there is none.
    ui->ombra_mode2->setEnabled(m_camera->getCurrentCamPowerOn() == QLatin1String("ON"));
    // The picture names the action the button will take, lock while unlocked and unlock while
    // locked, by the same touch_lock test as on_ombra_mode3_clicked.
    ui->ombra_mode3->setStyleSheet(
        overlay::picture_set_sheet(kPictures + (m_sharing->touch_lock ? QLatin1String("ombra_unlock_screen")
                                                                      : QLatin1String("ombra_lock_screen"))));
    ui->ombra_mode1->setFocus(Qt::OtherFocusReason);
}

void ombra_mode_widget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Emitted on every hide, whether it follows a choice, the D key or a touch beside the buttons.
    emit sig_hide_ombra_mode_widget();
}

void ombra_mode_widget::choose(int result)
{
    APP_LOG << "result" << result;
    m_result = result;
    // m_result is set before the delayed close, so it is already in place when the hide signal
    // reaches the owner.
    QTimer::singleShot(kCloseMs, this, &QWidget::close);
}

void ombra_mode_widget::on_ombra_mode1_clicked()
{
    choose(RESULT_NETWORK_LIST);
}

void ombra_mode_widget::on_ombra_mode2_clicked()
{
    choose(RESULT_CLOCK);
}

void ombra_mode_widget::on_ombra_mode3_clicked()
{
    // touch_lock is read at click time, as showEvent read it for the picture.
    choose(m_sharing->touch_lock ? RESULT_UNLOCK : RESULT_LOCK);
}

void ombra_mode_widget::on_ombra_mode4_clicked()
{
    choose(RESULT_SETTINGS);
}

// Both the press and the release go to handle_key, because button_keys needs both to press and
// then click the focused button.
void ombra_mode_widget::keyPressEvent(QKeyEvent* event)
{
    handle_key(event);
}

void ombra_mode_widget::keyReleaseEvent(QKeyEvent* event)
{
    handle_key(event);
}

void ombra_mode_widget::handle_key(QKeyEvent* event)
{
    // The mode key skips a disabled clock.
    overlay::button_keys(
        this, event, [this] { overlay::focus_next_enabled(buttons()); },
        [this] {
            // The release of D cancels: no result, and the menu closes at once.
            m_result = RESULT_NONE;
            close();
        });
}

void ombra_mode_widget::mousePressEvent(QMouseEvent* event)
{
    // The press is accepted so that it stays here and does not pass on to the parent screen.
    event->accept();
}

// Touches on a button are taken by the button itself, so this sees only releases that land beside
// the buttons.
void ombra_mode_widget::mouseReleaseEvent(QMouseEvent* event)
{
    // A touch beside the buttons closes the menu.
    APP_LOG << "touch outside the buttons";
    event->accept();
    m_result = RESULT_NONE;
    close();
}

bool ombra_mode_widget::event(QEvent* event)
{
    // Swipes and long presses are taken as handled and dropped here, so none of them acts while
    // the menu is up.
    if (overlay::is_custom_input(event->type())) {
        APP_LOG << "event" << int(event->type());
        return true;
    }
    return QWidget::event(event);
}
