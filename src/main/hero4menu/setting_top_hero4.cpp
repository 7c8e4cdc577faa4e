/*
 * Builds the HERO4 settings root. The constructor creates the video, photo, multi-shot and
 * activation screens hidden, wires each menu's setting signal into camProtocolCMD_send, and hands
 * all four screens to the screen cover. getCameraInfo stores a snapshot, rebuilds the three rows
 * from the current sub-modes through kRows, and forwards the snapshot to whichever menu is
 * visible; listClicked forwards it and shows the chosen menu. m_row picks the row made current
 * after a rebuild. It is set when a menu is opened or a key of its mode is sent, and cleared by
 * itemChanged and showEvent.
 */
#include "setting_top_hero4.h"

#include "camera.h"
#include "list_items_b.h"
#include "menu_list_widget_b.h"
#include "multi_setting/setting_sub_hero4_multi.h"
#include "photo_setting/setting_sub_hero4_photo.h"
#include "setting_sub_hero4_activation.h"
#include "top_screen.h"
#include "video_setting/setting_sub_hero4_video.h"

#include <QDebug>
#include <QListWidget>

namespace {

// An exact, case-sensitive match on three model names. For any other model the root shows no rows
// and ignores clicks.
bool isHero4(const QString& model)
{
    return model == QLatin1String("GOPRO4 BLACK") || model == QLatin1String("GOPRO4 SILVER") ||
           model == QLatin1String("GOPRO4 SESSION");
}

// row is the root row (0 video, 1 photo, 2 multi-shot); subMode is the camera's sub-mode text that
// selects this entry's label and icon.
struct root_row {
    int row;
    const char* subMode;
    const char* text;
    const char* icon;
};

// clang-format off
const root_row kRows[] = {
    {0, "Video",            "Video Setting",           ":/main/images/menu/kv_icon_hero4_video1_normal_set.png"},
    {0, "Time Lapse Video", "Video+Timelapse Setting", ":/main/images/menu/kv_icon_hero4_video4_timelapse_set.png"},
    {0, "Video + Photo",    "Video+Photo Setting",     ":/main/images/menu/kv_icon_hero4_video2_photo_set.png"},
    {0, "Looping",          "Looping Setting",         ":/main/images/menu/kv_icon_hero4_video3_looping_set.png"},
    {1, "Single",           "Single setting",          ":/main/images/menu/kv_icon_hero4_photo1_single_set.png"},
    {1, "Continuous",       "Continuous setting",      ":/main/images/menu/kv_icon_hero4_photo2_continuous_set.png"},
    {1, "Night",            "Night setting",           ":/main/images/menu/kv_icon_hero4_photo3_night_set.png"},
    {2, "Burst",            "Burst setting",           ":/main/images/menu/kv_icon_hero4_multi1_burst_set.png"},
    {2, "Time Lapse",       "Time Lapse setting",      ":/main/images/menu/kv_icon_hero4_multi2_timelapse_set.png"},
    {2, "Night Lapse",      "Night Lapse setting",     ":/main/images/menu/kv_icon_hero4_multi3_nightlapse_set.png"},
};
// clang-format on

// The keys of the settings of each mode, which make that mode's row the
// one to return to.  The photo menu sends its continuous rate as "PHOTOSPS".
const char* const kVideoKeys[] = {
    "VIDEORES",     "VIDEO_SUB", "VIDEOFPS",   "VIDEOFOV", "VIDEOINTERVAL",  "VIDEOLOWLIGHT", "VIDEOSPOT",
    "VIDEOPROTUNE", "VIDEOWB",   "VIDEOCOLOR", "VIDEOISO", "VIDEOSHARPNESS", "VIDEOEV"};
const char* const kPhotoKeys[] = {"PHOTORES",   "PHOTO_SUB", "PHOTOCONTINUOUS", "PHOTOSPS",
                                  "PHOTONIGHT", "PHOTOSPOT", "PHOTOPROTUNE",    "PHOTOWB",
                                  "PHOTOCOLOR", "PHOTOISO",  "PHOTOSHARPNESS",  "PHOTOEV"};
const char* const kMultiKeys[] = {"MULTIRES",      "MULTI_SUB",    "MULTITIMELAPSE", "MULTIBURST",
                                  "MULTIINTERVAL", "MULTISHUTTER", "MULTISPOT",      "MULTIPROTUNE",
                                  "MULTIWB",       "MULTICOLOR",   "MULTIISO",       "MULTISHARPNESS",
                                  "MULTIEV"};

// A linear scan of string compares. N comes from the array, so the key tables can grow without a
// count to update.
template <std::size_t N>
bool among(const QString& key, const char* const (&keys)[N])
{
    for (const char* k : keys) {
        if (key == QLatin1String(k))
            return true;
    }
    return false;
}

}  // namespace

settingTop_hero4::settingTop_hero4(camera* camera, QWidget* parent)
    : MenuDialog(parent), m_camera(camera), m_cover(this)
{
    // Not "settingTop": that is the HERO3 root's name, and the main window's
    // screens are told apart by name.
    setObjectName(QStringLiteral("settingTop_hero4"));
    listWidget()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHeading(QStringLiteral(":/main/images/menu/kv_icon_settings.png"), tr("Settings"));

    using R = settingTop_hero4;
    // Each menu has its own update signal, so a snapshot reaches only the menu the root emits for.
    m_video = new settingSub_hero4_video(m_camera, this);
    connect(this, &R::videoSettingUpdated, m_video, &settingSub_hero4_video::getCameraInfo_video);
    m_photo = new settingSub_hero4_photo(m_camera, this);
    connect(this, &R::photoSettingUpdated, m_photo, &settingSub_hero4_photo::getCameraInfo_photo);
    m_multi = new settingSub_hero4_multi(m_camera, this);
    connect(this, &R::multiSettingUpdated, m_multi, &settingSub_hero4_multi::getCameraInfo_multi);
    m_activation = new settingSub_hero4_activation(this);
    // All four start hidden. listClicked shows the menus, and their visibility later tells
    // getCameraInfo which one is open.
    for (QWidget* sub : {static_cast<QWidget*>(m_video), static_cast<QWidget*>(m_photo),
                         static_cast<QWidget*>(m_multi), static_cast<QWidget*>(m_activation)})
        sub->hide();

    connect(menuList(), &MenuListWidget::listClicked, this, &R::listClicked);
    connect(menuList(), &MenuListWidget::itemChanged, this, &R::itemChanged);
    connect(menuList(), &MenuListWidget::menuExited, this, &R::menuExited);
    connect(m_camera, &camera::sig_start_record, this, &MenuDialog::slot_start_record);
    connect(m_camera, &camera::sig_start_record, menuList(), &MenuListWidget::slot_start_record);
    connect(m_camera, &camera::sig_stop_record, this, &MenuDialog::slot_stop_record);
    connect(m_camera, &camera::sig_stop_record, menuList(), &MenuListWidget::slot_stop_record);
    connect(menuList(), &MenuListWidget::sig_operation_stop_record, this, &R::slot_operation_stop_record);
    connect(m_video, &settingSub_hero4_video::setCameraSetting_video, this, &R::camProtocolCMD_send);
    connect(m_photo, &settingSub_hero4_photo::setCameraSetting_photo, this, &R::camProtocolCMD_send);
    connect(m_multi, &settingSub_hero4_multi::setCameraSetting_multi, this, &R::camProtocolCMD_send);
    m_cover.set_screens({covered_screen::powered_off_by(m_video), covered_screen::of(m_photo),
                         covered_screen::of(m_multi), covered_screen::of(m_activation)});
    m_poweroff = m_cover.cover();
}

settingTop_hero4::~settingTop_hero4()
{
    // deleteLater defers deleting the screens to the event loop rather than deleting them inside
    // this destructor.
    m_video->deleteLater();
    m_photo->deleteLater();
    m_multi->deleteLater();
    m_activation->deleteLater();
}

void settingTop_hero4::getCameraInfo(cameraInfo info)
{
    // The model and the HERO4 setting texts; the sub-menus read spot meter
    // and low light from the camera themselves.
    const cameraInfo kept = m_info;
    // These four values are copied back from the previous m_info. A snapshot with new sub-modes
    // still carries the root's earlier low light and spot meter values.
    m_info = info;
    m_info.m_videoLowlight = kept.m_videoLowlight;
    m_info.m_videoSpot = kept.m_videoSpot;
    m_info.m_photoSpot = kept.m_photoSpot;
    m_info.m_multiSpot = kept.m_multiSpot;
    // The rows are rebuilt on every snapshot, starting from an empty list.
    addListWidgetItem();
    const QString& model = m_info.m_cameraModel;
    const bool black = model == QLatin1String("GOPRO4 BLACK");
    // Only a Black moves m_row here. For example, with the photo menu open on a Black, m_row
    // becomes 1 before the snapshot goes on; on a Silver or Session, m_row stays as the last click
    // or send left it. At most one menu receives the snapshot, tested in the order video, photo,
    // multi-shot.
    if (isHero4(model)) {
        if (m_video->isVisible()) {
            if (black)
                m_row = 0;
            emit videoSettingUpdated(m_info);
        } else if (m_photo->isVisible()) {
            if (black)
                m_row = 1;
            emit photoSettingUpdated(m_info);
        } else if (m_multi->isVisible()) {
            if (black)
                m_row = 2;
            emit multiSettingUpdated(m_info);
        }
    }
    // The kept row is applied only when nothing is current and m_row names an existing row. With a
    // non-HERO4 model the list is empty, so no row is selected.
    if (listWidget()->currentRow() < 0 && m_row >= 0 && m_row < listWidget()->count())
        listWidget()->setCurrentRow(m_row);
    listWidget()->setFocus();
}

void settingTop_hero4::addListWidgetItem()
{
    listWidget()->clear();
    if (!isHero4(m_info.m_cameraModel))
        return;
    // Pointers into m_info let each root row read its own mode's sub-mode.
    const QString* subModes[3] = {&m_info.m_videoSubMode, &m_info.m_photoSubMode, &m_info.m_multiSubMode};
    for (int row = 0; row < 3; ++row) {
        const root_row* found = nullptr;
        // The scan does not stop at a match. Since each sub-mode text appears once per row in
        // kRows, at most one entry is found.
        for (const root_row& r : kRows) {
            if (r.row == row && *subModes[row] == QLatin1String(r.subMode))
                found = &r;
        }
        // Adding a blank item rather than skipping keeps row 1 the photo row and row 2 the
        // multi-shot row, which listClicked's row numbers depend on.
        if (!found) {
            // A sub-mode the camera has not told: a blank row that still opens its menu.
            auto* item = new QListWidgetItem(listWidget());
            item->setSizeHint(QSize(MenuListWidget::kRowWidth, MenuListWidget::kRowHeight));
            continue;
        }
        appendRow(
            new ListLabelItem(QLatin1String(found->text), QPixmap(QLatin1String(found->icon)), true, this));
    }
}

QWidget* settingTop_hero4::topScreen()
{
    return topScreenOf(this);
}

void settingTop_hero4::listClicked(int row)
{
    qDebug() << "settingTop_hero4::listClicked row:" << row;
    if (!isHero4(m_info.m_cameraModel))
        return;
    // The snapshot is emitted before show, so the menu holds the current record when it appears.
    // Rows past 2 do nothing.
    switch (row) {
        case 0:
            m_row = 0;
            emit videoSettingUpdated(m_info);
            m_video->show();
            break;
        case 1:
            m_row = 1;
            emit photoSettingUpdated(m_info);
            m_photo->show();
            break;
        case 2:
            m_row = 2;
            emit multiSettingUpdated(m_info);
            m_multi->show();
            break;
        default:
            break;
    }
}

void settingTop_hero4::itemChanged(int)
{
    // Any move of the current row clears m_row, so the next rebuild does not reapply an older
    // choice.
    m_row = -1;
}

void settingTop_hero4::camProtocolCMD_send(QString key, QString value)
{
    qDebug() << "settingTop_hero4::camProtocolCMD_send" << key << value;
    const QString& model = m_info.m_cameraModel;
    const bool black = model == QLatin1String("GOPRO4 BLACK");
    // Session keys never change m_row, and "VIDEO TO TIMELAPSE" counts as video only on a Black.
    // Video keys are tested first, then photo, then multi-shot. Example: on a Silver, "PHOTOSPS"
    // sets m_row to 1.
    if (black || model == QLatin1String("GOPRO4 SILVER")) {
        if (among(key, kVideoKeys) || (black && key == QLatin1String("VIDEO TO TIMELAPSE")))
            m_row = 0;
        else if (among(key, kPhotoKeys))
            m_row = 1;
        else if (among(key, kMultiKeys))
            m_row = 2;
    }
    // The setting is forwarded whatever the model and whether or not a key matched.
    emit setCameraSetting(key, value);
}

void settingTop_hero4::slot_operation_stop_record()
{
    qDebug() << "settingTop_hero4::slot_operation_stop_record";
    // Queued on the camera as the single command string OPERATION,STOP.
    m_camera->setCmdQueueData(QStringLiteral("OPERATION,STOP"));
}

void settingTop_hero4::menuExited()
{
    qDebug() << "settingTop_hero4::menuExited :";
    // The exit signal goes out before accept closes the dialog.
    emit settingMenuExited();
    accept();
}

void settingTop_hero4::ombra_powerOff()
{
    qDebug() << "settingTop_hero4::ombra_powerOff :";
    m_cover.power_off();
}

void settingTop_hero4::ombra_powersave()
{
    m_cover.powersave();
}

void settingTop_hero4::ombra_powersave_awake()
{
    m_cover.awake();
}

void settingTop_hero4::showEvent(QShowEvent* event)
{
    // Each showing starts with no kept row and the first row current.
    m_row = -1;
    listWidget()->setCurrentRow(0);
    QDialog::showEvent(event);
}

void settingTop_hero4::hideEvent(QHideEvent* event)
{
    // Hiding the root also hides whichever screen of the tree is open, then shows and hides the
    // power-off cover in that order.
    m_cover.hide_open_screen();
    m_poweroff->black_show();
    m_poweroff->hide();
    QDialog::hideEvent(event);
}

// The camera argument is unnamed and unused; the object is a bare MenuDialog.
settingtop_hero4_quicksetting::settingtop_hero4_quicksetting(camera*, QWidget* parent) : MenuDialog(parent) {}
