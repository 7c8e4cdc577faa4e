/*
 * Runs the tap-to-confirm screens shared by lock and unlock. A subclass registers its boxes once.
 * Each show resets them and starts the auto-close timer, and each tap that checks a box restarts
 * it. When every box is checked, the timer stops and two 250 ms single shots show the state
 * pictures, write the touch lock and accept. Any hide stops the timer and emits the hidden signal.
 */
#include "tap_screen.h"

#include "app_log.h"
#include "sharing.h"

#include <QCheckBox>
#include <QTimer>

namespace {

const QString kPictures = QStringLiteral(":/screen_control/resource/screen_control/");

}  // namespace

tap_screen::tap_screen(QWidget* parent, sharing* share, const char* stem, bool locks)
    : QDialog(parent, Qt::FramelessWindowHint),
      m_auto_close_timer(new QTimer(this)),
      m_sharing(share),
      m_stem(QLatin1String(stem)),
      m_locks(locks)
{
    m_auto_close_timer->setInterval(kAutoCloseMs);
    m_auto_close_timer->setSingleShot(true);
    // Auto-close goes through accept, so it hides the dialog and reaches hideEvent like any other
    // close.
    connect(m_auto_close_timer, &QTimer::timeout, this, &QDialog::accept);
}

void tap_screen::set_boxes(const QList<QCheckBox*>& boxes)
{
    m_boxes = boxes;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(26, 26, 26));
    setPalette(palette);
    setAutoFillBackground(true);
}

QString tap_screen::box_sheet(const char* checked) const
{
    // For example, stem "screen_lock" with "ready" gives the checked image
    // ".../screen_lock_ready.png", while the unchecked image is ".../screen_lock_standby.png".
    const QString base = kPictures + m_stem;
    return QStringLiteral(
               "QCheckBox { border: none; outline: none; background: transparent; }"
               "QCheckBox::indicator { width: 168px; height: 154px; }"
               "QCheckBox::indicator:unchecked { image: url(%1_standby.png); }"
               "QCheckBox::indicator:checked { image: url(%1_%2.png); }")
        .arg(base, QLatin1String(checked));
}

void tap_screen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    APP_LOG << objectName() << "shown";
    for (QCheckBox* box : m_boxes) {
        box->setStyleSheet(box_sheet("ready"));
        box->setEnabled(true);
        box->setChecked(false);
    }
    // Drops a confirmation flag left from an earlier showing, so a new full set of taps can start
    // one.
    m_state_pending = false;
    m_auto_close_timer->start();
}

void tap_screen::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (m_auto_close_timer->isActive())
        m_auto_close_timer->stop();
    emit sig_tap_screen_hidden();
}

void tap_screen::tapped(QCheckBox* box)
{
    // Only a tap that left the box checked counts.
    if (!box->isChecked())
        return;
    // Each box that is checked gives another 3000 ms; it cannot be tapped
    // again.
    m_auto_close_timer->start();
    box->setEnabled(false);
    for (QCheckBox* other : m_boxes) {
        if (!other->isChecked())
            return;
    }
    // Keeps a second confirmation from being scheduled while one is already waiting.
    if (m_state_pending)
        return;
    m_state_pending = true;
    m_auto_close_timer->stop();
    QTimer::singleShot(kStepMs, this, &tap_screen::state_step);
}

void tap_screen::state_step()
{
    APP_LOG << objectName() << (m_locks ? "locks" : "unlocks");
    for (QCheckBox* box : m_boxes)
        box->setStyleSheet(box_sheet("state"));
    // The lock screen writes true here and the unlock screen false.
    m_sharing->touch_lock = m_locks;
    QTimer::singleShot(kStepMs, this, &QDialog::accept);
}
