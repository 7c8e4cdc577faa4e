// Shared by the tests of the HERO3 settings menus: the camera's values set
// by the texts the menus show, each row described as the user sees it, and
// a click on a row checked against what the row must do.
#pragma once

#include "menu_contract.h"

#include <QLabel>
#include <QPixmap>

namespace hero3_test {

using namespace menu_test;

// ---- camera values, by the text their getter shows ------------------------------

#define HERO3_ENTRY(name, tap, getter)                              \
    inline camera_entry name(const char* text)                      \
    {                                                               \
        return {camera::tap, QLatin1String(text), &camera::getter}; \
    }
HERO3_ENTRY(res, TAP_VIDEO_RESOLUTION, getCurrentVideoRes)
HERO3_ENTRY(fps, TAP_VIDEO_FPS, getCurrentVideoFps)
HERO3_ENTRY(fov, TAP_VIDEO_FOV, getCurrentVideoFov)
HERO3_ENTRY(protune, TAP_HERO3_PROTUNE, getCurrentProtune)
HERO3_ENTRY(lowLight, TAP_HERO3_LOWLIGHT, getcurrentLowLight)
HERO3_ENTRY(photo, TAP_PHOTO_RESOLUTION, getCurrentPhotoSettings)
HERO3_ENTRY(continuous, TAP_PHOTO_CONTINUOUS_RATE, getCurrentContinuousSettings)
HERO3_ENTRY(burst, TAP_MULTI_BURST_RATE, getCurrentMultiBurstSettings)
HERO3_ENTRY(timelapse, TAP_MULTI_TIMELAPSE_INTERVAL, getCurrentMultiTimelapseSettings)
HERO3_ENTRY(upsideDown, TAP_UPSIDE_DOWN, getCurrentUpsideDown)
HERO3_ENTRY(spotMeter, TAP_HERO3_SPOTMETER, getCurrentSpotmeter)
HERO3_ENTRY(videoPhoto, TAP_HERO3_VIDEO_PHOTO, getCurrentSimultaneous)
HERO3_ENTRY(looping, TAP_HERO3_LOOPING, getCurrentLoopingVideo)
HERO3_ENTRY(whiteBalance, TAP_HERO3_WB, getCurrentWhiteBalance)
HERO3_ENTRY(color, TAP_HERO3_COLOR, getCurrentColor)
HERO3_ENTRY(iso, TAP_HERO3_ISO, getCurrentIso)
HERO3_ENTRY(sharpness, TAP_HERO3_SHARPNESS, getCurrentSharpness)
HERO3_ENTRY(ev, TAP_HERO3_EV, getCurrentEv)
HERO3_ENTRY(led, TAP_LED, getCurrentLed)
HERO3_ENTRY(beep, TAP_BEEP, getCurrentBeepVolume)
HERO3_ENTRY(defaultMode, TAP_DEFAULT_MODE, getCurrentDefaultMode)
HERO3_ENTRY(videoFormat, TAP_VIDEO_FORMAT, getCurrentCvbs)
#undef HERO3_ENTRY

// A card in the camera (its remaining video reported), or none.
inline void setCard(camera& c, bool in)
{
    A::set(c, camera::TAP_REMAINING_VIDEO, in ? 120 : camera::kNotReported);
    A::set(c, camera::TAP_CARD_ERROR, 0);
}

// ---- what the user sees ---------------------------------------------------------------

inline const char* const kPictures = ":/gopro_setting/resource/gopro_setting/hero3_setting/";

// The picture of an icon row, by the name of the resource it shows.
inline QString pictureName(const QLabel* icon)
{
    static const char* const kNames[] = {
        "hero3_top_video_setting.png",
        "hero3_top_photo_setting.png",
        "hero3_top_continuous_setting.png",
        "hero3_top_burst_setting.png",
        "hero3_top_timelapse_setting.png",
        "hero3_top_capture_setting.png",
        "hero3_top_setup.png",
        "hero3_top_delete.png",
    };
    const QPixmap pixmap = icon ? icon->pixmap(Qt::ReturnByValue) : QPixmap();
    if (pixmap.isNull())
        return QStringLiteral("no picture");
    const QImage shown = pixmap.toImage();
    for (const char* name : kNames) {
        if (QPixmap(QLatin1String(kPictures) + QLatin1String(name)).toImage() == shown)
            return QLatin1String(name);
    }
    return QStringLiteral("other picture");
}

// A row as the user sees it: "[x] ", "[ ] " or "[-] " before a switch (on,
// off, not available), "<picture> " before an icon row, " >" after a row
// with the sub-menu marker.
inline QString describe(QWidget* row)
{
    if (auto* toggle = qobject_cast<list_toggle_item*>(row)) {
        const Qt::CheckState state = toggle->toggle()->checkState();
        const char* mark = state == Qt::Checked ? "[x] " : state == Qt::PartiallyChecked ? "[-] " : "[ ] ";
        return QLatin1String(mark) + rowText(row);
    }
    QString text = rowText(row);
    if (qobject_cast<list_label_item2*>(row))
        text = QLatin1Char('<') + pictureName(row->findChild<QLabel*>(QStringLiteral("icon"))) +
               QStringLiteral("> ") + text;
    auto* sub = row ? row->findChild<QLabel*>(QStringLiteral("sub")) : nullptr;
    if (sub && !sub->isHidden())
        text += QStringLiteral(" >");
    return text;
}

inline QStringList describeRows(menu_dialog* menu)
{
    QStringList rows;
    for (int i = 0; i < menu->list_widget()->count(); ++i)
        rows << describe(rowWidget(menu, i));
    return rows;
}

// The setting menus and lists `menu` holds now.
inline QList<table_menu*> openChildren(QWidget* menu)
{
    QList<table_menu*> open;
    for (table_menu* child : menu->findChildren<table_menu*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            open << child;
    }
    return open;
}

// Clicks row `row` with the shutter key and checks what it did against
// `action`:
//   "open:<class>"  the child menu or list of that class opens once; its back
//                   key closes it, the menu releases it and has its keys back
//   "send:<cmd>"    exactly that command is queued, the change flag is set and
//                   the menu waits; the camera's next report ends the wait
//   "popup:<type>"  the menu's pop-up shows with that type; nothing is sent
//   "-"             nothing: nothing sent, nothing opened, no wait
inline void checkClick(Bench& bench, menu_container* menu, int row, const QString& action)
{
    const QString what = QStringLiteral("row %1: %2").arg(row).arg(action);
    A::clearQueue(bench.cam());
    bench.share->setting_changed = false;
    menu->list_widget()->setCurrentRow(row);
    menu->list_widget()->setFocus(Qt::OtherFocusReason);
    Bench::click(Qt::Key_A);
    QCOMPARE(menu->m_current_row, row);
    const QString kind = action.section(QLatin1Char(':'), 0, 0);
    const QString arg = action.section(QLatin1Char(':'), 1);
    if (kind == QLatin1String("open")) {
        const QList<table_menu*> open = openChildren(menu);
        QVERIFY2(open.size() == 1, qPrintable(what));
        QPointer<table_menu> child = open.first();
        QCOMPARE(child->objectName(), arg);
        menu->slot_item_clicked(row);  // a second click makes no second one
        QCOMPARE(menu->findChildren<table_menu*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
        Bench::click(Qt::Key_D);
        QVERIFY2(!child || child->isHidden(), qPrintable(what));
        QTRY_VERIFY_WITH_TIMEOUT(
            menu->findChildren<table_menu*>(QString(), Qt::FindDirectChildrenOnly).isEmpty(), kWaitMs);
        QCOMPARE(menu->list_widget()->currentRow(), row);
        QVERIFY2(listHasKeys(menu), qPrintable(what));
        QVERIFY2(A::queue(bench.cam()).isEmpty(), qPrintable(what));
    } else if (kind == QLatin1String("send")) {
        QCOMPARE(A::queue(bench.cam()), QStringList{arg});
        QVERIFY2(bench.share->setting_changed, qPrintable(what));
        QVERIFY2(menu->is_loading(), qPrintable(what));
        QVERIFY2(menu->list_widget()->is_loading(), qPrintable(what));
        QVERIFY(menu->isVisible());
        emit bench.cam().readycamstatus();
        QVERIFY(!bench.share->setting_changed);
        QTRY_VERIFY_WITH_TIMEOUT(!menu->is_loading(), kWaitMs);
        QVERIFY(!menu->list_widget()->is_loading());
    } else if (kind == QLatin1String("popup")) {
        QVERIFY2(menu->popup()->isVisible(), qPrintable(what));
        QCOMPARE(menu->popup()->popup_type, arg.toInt());
        QVERIFY2(openChildren(menu).isEmpty(), qPrintable(what));
        QVERIFY2(A::queue(bench.cam()).isEmpty(), qPrintable(what));
        menu->popup()->hide();
    } else {
        QCOMPARE(action, QStringLiteral("-"));
        QVERIFY2(A::queue(bench.cam()).isEmpty(), qPrintable(what));
        QVERIFY2(!bench.share->setting_changed, qPrintable(what));
        QVERIFY2(!menu->is_loading(), qPrintable(what));
        QVERIFY2(openChildren(menu).isEmpty(), qPrintable(what));
        QVERIFY2(menu->popup()->isHidden(), qPrintable(what));
    }
}

}  // namespace hero3_test
