// Shared pieces of the tests of remote_ui_b's HERO4 photo and multi-shot
// menus: the camera's live switches set by their texts, a record as the
// main window pushes it, the texts of a menu's rows, and keys.
#pragma once

#include "camera.h"
#include "camera_test_state.h"
#include "hero4_shot_list.h"
#include "hero4_shot_menu.h"
#include "list_items_b.h"
#include "main_records.h"
#define CAMERA_TEST_ACCESS_GIVEN
#include "menu_b_support.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

namespace hero4_shot_test {

using camera_test_state::setByText;
using A = CameraTestAccess;

// The camera's model and the live texts the menus read from it.
struct live {
    QString photoSpot = QStringLiteral("OFF");
    QString photoProtune = QStringLiteral("OFF");
    QString multiSpot = QStringLiteral("OFF");
    QString multiProtune = QStringLiteral("OFF");
};

// A text the model does not have (the Session's photo Protune) stays as the
// camera reads it: the rows that show it tell.
inline bool setLive(camera& c, const QString& model, const live& l)
{
    if (!camera_test_state::setCameraState(c, model))
        return false;
    setByText(c, camera::TAP_PHOTO_SPOTMETER, l.photoSpot, [&c] { return c.getCurrentPhotoSpot(); });
    setByText(c, camera::TAP_PHOTO_PROTUNE, l.photoProtune, [&c] { return c.getCurrentPhotoProtune(); });
    setByText(c, camera::TAP_MULTI_SPOTMETER, l.multiSpot, [&c] { return c.getCurrentMultiSpot(); });
    setByText(c, camera::TAP_MULTI_PROTUNE, l.multiProtune, [&c] { return c.getCurrentMultiProtune(); });
    return true;
}

// A record with a known value in every photo and multi-shot field.
inline cameraInfo record(const QString& model, const QString& photoSub, const QString& multiSub)
{
    cameraInfo r;
    r.m_cameraModel = model;
    r.m_photoSubMode = photoSub;
    r.m_photoRes =
        model == QLatin1String("GOPRO4 SESSION") ? QStringLiteral("8MP / W") : QStringLiteral("12MP / W");
    r.m_photoContinuous = QStringLiteral("5P / 1Sec");
    r.m_photoShutter = QStringLiteral("10Sec");
    r.m_photoProtune = QStringLiteral("ON");
    r.m_photoWb = QStringLiteral("5500K");
    r.m_photoColor = QStringLiteral("Gopro Color");
    r.m_photoIso = QStringLiteral("400");
    r.m_photoSharpness = QStringLiteral("Low");
    r.m_photoEv = QStringLiteral("+1.0");
    r.m_photoSpot = QStringLiteral("ON");
    r.m_multiSubMode = multiSub;
    r.m_multiRes =
        model == QLatin1String("GOPRO4 SESSION") ? QStringLiteral("5MP / M") : QStringLiteral("7MP / W");
    r.m_multiTimelapse = QStringLiteral("2Sec");
    r.m_multiBurst = QStringLiteral("10P / 1Sec");
    r.m_multiNightShutter = QStringLiteral("Auto");
    r.m_multiNightInterval = QStringLiteral("Cont");
    r.m_multiProtune = QStringLiteral("ON");
    r.m_multiWb = QStringLiteral("Native");
    r.m_multiColor = QStringLiteral("Flat");
    r.m_multiIso = QStringLiteral("800");
    r.m_multiSharpness = QStringLiteral("Medium");
    r.m_multiEv = QStringLiteral("-0.5");
    r.m_multiSpot = QStringLiteral("OFF");
    r.m_videoRes = QStringLiteral("1080");  // not a photo or multi-shot field
    return r;
}

// A menu's rows as text: a switch row with " [on]" or " [off]", a radio row
// with " (on)" when marked.
inline QStringList rowTexts(const MenuDialog& menu)
{
    QStringList texts;
    for (int i = 0; i < menu.listWidget()->count(); ++i) {
        QWidget* row = menu.rowWidget(i);
        if (auto* label = qobject_cast<ListLabelItem*>(row))
            texts << label->m_text->text();
        else if (auto* toggle = qobject_cast<ListCheckBoxItem*>(row))
            texts << toggle->m_text->text() +
                         (toggle->m_button->isChecked() ? QStringLiteral(" [on]") : QStringLiteral(" [off]"));
        else if (auto* radio = qobject_cast<ListRadioItem*>(row))
            texts << radio->m_text->text() +
                         (radio->m_button->isChecked() ? QStringLiteral(" (on)") : QString());
        else
            texts << QStringLiteral("?");
    }
    return texts;
}

// Opens a menu as the root does: shown, not activated (the keys do not wait
// for the display's activation).
inline bool open(QWidget& w)
{
    w.show();
    return QTest::qWaitForWindowExposed(&w);
}

// The option list open on top of a menu, or null.
inline hero4_shot_list* visibleList(const hero4_shot_menu& menu)
{
    for (int i = 0; i < menu.listCount(); ++i) {
        if (menu.list(i)->isVisible())
            return menu.list(i);
    }
    return nullptr;
}

using sent_t = QList<QPair<QString, QString>>;

// A settings menu on a camera that is not connected, with what it sent to
// the root.  `Signal` is the menu's setCameraSetting_photo or _multi.
template <class Menu>
struct bench {
    template <class Signal>
    bench(const QString& model, const live& l, Signal sendSignal)
    {
        ok = setLive(cam, model, l);
        QObject::connect(&menu, sendSignal, &menu, [this](const QString& k, const QString& v) {
            sent.append({k, v});
        });
    }
    QStringList queue() { return A::queue(cam); }

    TestRoot root;
    camera cam;
    QWidget host;
    Menu menu{&cam, &host};
    sent_t sent;
    bool ok = false;
};

// A key to the screen in front (the list open on top), as the shell sends it.
inline void key(QWidget* to, char which)
{
    menu_b_test::key(to, which);
}

}  // namespace hero4_shot_test

// The pictures of the HERO4 menus, beside those MENU_B_TEST_MAIN registers.
inline void registerHero4Pictures()
{
    Q_INIT_RESOURCE(hero4menu_b);
}
