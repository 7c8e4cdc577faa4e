/*
 * Keeps the two labels a playback screen hands over and drives them: the remote's battery picture,
 * chosen by level, and the delete question's picture, chosen by its yes/no state. setMarks must
 * run before any other call, because every method here writes through those label pointers.
 */
#include "kv_media_screen.h"

#include <QLabel>

kv_media_screen::kv_media_screen(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint) {}

void kv_media_screen::setMarks(QLabel* battery, QLabel* deleteQuestion, bool raiseQuestion)
{
    m_battery = battery;
    m_deleteQuestion = deleteQuestion;
    m_raiseQuestion = raiseQuestion;
}

void kv_media_screen::set_bat_lv(int level)
{
    if (level >= 0 && level <= 3)
        m_battery->setPixmap(QPixmap(QStringLiteral(":/main/images/osd/kv_bat_lv_%1.png").arg(level)));
    else if (level == 4)
        m_battery->setPixmap(QPixmap(QStringLiteral(":/main/images/osd/kv_bat_charge.png")));
    m_battery->show();
}

void kv_media_screen::set_delete_popup(int show, int yes)
{
    if (!show) {
        m_deleteQuestion->hide();
        return;
    }
    m_deleteQuestion->setPixmap(QPixmap(QStringLiteral(":/playback/images/playback/") +
                                        QLatin1String(yes ? "pb_del_yes.png" : "pb_del_no.png")));
    m_deleteQuestion->show();
    // Only the thumbnail page passes true, so there the question lies over the grid and its
    // badges; the viewer leaves the stacking as its form built it.
    if (m_raiseQuestion)
        m_deleteQuestion->raise();
}

void kv_media_screen::closePopup()
{
    m_deletePopup = 0;
    m_deleteYes = 0;
    set_delete_popup(0, 0);
}
