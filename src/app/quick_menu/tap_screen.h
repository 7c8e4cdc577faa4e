// What the screen lock and the screen unlock share: check-box pictures to
// tap, a two-step confirmation (the ready pictures for 250 ms, then the
// state pictures for 250 ms) that sets or clears the touch lock, and an
// automatic close 3000 ms after the show or after the last tap that
// checked a box.  The lock has one box, the unlock three, all to be tapped.
// The hardware keys, long keys and gestures do nothing here.
#pragma once

#include <QDialog>
#include <QList>

class sharing;
class QCheckBox;
class QTimer;

class tap_screen : public QDialog {
    Q_OBJECT

public:
    static constexpr int kAutoCloseMs = 3000;
    static constexpr int kStepMs = 250;

    bool m_state_pending = false;
    QTimer* m_auto_close_timer;

signals:
    // Every hide, whatever hid the screen.
    void sig_tap_screen_hidden();

protected:
    // `stem` names the pictures ("screen_lock" or "screen_unlock");
    // `locks` is what the confirmation does to the touch lock.
    tap_screen(QWidget* parent, sharing* share, const char* stem, bool locks);

    void set_boxes(const QList<QCheckBox*>& boxes);
    // A box was tapped (after it toggled).
    void tapped(QCheckBox* box);
    // The second step: the state pictures and the touch lock.
    void state_step();

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    sharing* m_sharing;

private:
    QString box_sheet(const char* checked) const;

    QString m_stem;
    bool m_locks;
    QList<QCheckBox*> m_boxes;
};
