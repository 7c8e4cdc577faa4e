/*
 * Drives the device settings menu. buildRows lays out those kRows whose shown test passes for a
 * fresh Snapshot, and a click opens the sub-screen tied to that row. The constructor creates every
 * sub-screen up front and relays their value signals into slots that store the setting and emit it
 * again. It also registers the sub-screens with the screen cover for power save and power-off.
 * m_rows maps each visible list row back to its Row, because rows can be left out.
 */
#include "kv_setting.h"

#include "camera.h"
#include "camera_models.h"
#include "device_settings.h"
#include "kv_setting_activation.h"
#include "kv_setting_brt.h"
#include "kv_setting_timer.h"
#include "kv_setting_wifi.h"
#include "list_items_b.h"
#include "menu_list_widget_b.h"
#include "system_info.h"
#include "virtual_keyboard.h"

#include <QDebug>
#include <QLabel>
#include <QListWidget>

namespace {

struct Snapshot {
    bool hero4;       // the camera (read live) is a HERO4
    bool modelKnown;  // the model the shell stored at opening is not "X"
    bool video;       // the camera's mode is "VIDEO"
};

// One possible row: its picture, plus a text function and a visibility test that are both given
// the Snapshot.
struct RowSpec {
    kvSetting::Row row;
    const char* picture;
    QString (*text)(const Snapshot&);
    bool (*shown)(const Snapshot&);
};

bool always(const Snapshot&)
{
    return true;
}

// Table order is list order. Example: for a camera outside kHero4Family the SSID row is left out,
// so Timer sits at row 2 and SystemInfo at row 3.
const RowSpec kRows[] = {
    {kvSetting::Row::Brightness, ":/main/images/kv_setting/kv_setting_icon_brt.png",
     [](const Snapshot&) { return kvSetting::tr("LCD brightness"); }, always},
    {kvSetting::Row::Network, ":/main/images/menu/kv_icon_wifi.png",
     [](const Snapshot&) { return kvSetting::tr("Camera network"); }, always},
    {kvSetting::Row::SsidChange, ":/main/images/menu/kv_icon_wifi.png",
     [](const Snapshot&) { return kvSetting::tr("SSID Change"); },
     [](const Snapshot& s) { return s.hero4 && s.modelKnown; }},
    {kvSetting::Row::Timer, ":/main/images/kv_setting/kv_setting_icon_timer.png",
     [](const Snapshot& s) {
         return s.video ? kvSetting::tr("Video Record Timer") : kvSetting::tr("Photo Record Timer");
     },
     always},
    {kvSetting::Row::SystemInfo, ":/main/images/kv_setting/kv_setting_icon_info.png",
     [](const Snapshot&) { return kvSetting::tr("System information"); }, always},
};

void hideIfVisible(QWidget* widget)
{
    if (widget->isVisible())
        widget->hide();
}

}  // namespace

kvSetting::kvSetting(QWidget* parent, camera* cam) : MenuDialog(parent), m_camera(cam), m_cover(this)
{
    setObjectName(QStringLiteral("kvSetting"));
    setHeading(QStringLiteral(":/main/images/kv_setting/kv_setting_icon_system.png"), tr("OMBRA settings"));
    connect(menuList(), &MenuListWidget::listClicked, this, &kvSetting::listClicked);
    connect(menuList(), &MenuListWidget::itemChanged, this, &kvSetting::itemChanged);
    connect(menuList(), &MenuListWidget::menuExited, this, &kvSetting::menuExited);

    m_brt = new kvSetting_brt(this);
    m_wifi = new kvSetting_wifi(this);
    m_activation = new kvSetting_activation(this);
    m_timer = new kvSetting_timer(this, cam);
    m_systemInfo = new systemInfo(this);
    m_systemInfo->hide();

    connect(m_brt, &kvSetting_brt::set_kvSetting_brt, this, &kvSetting::set_kvSetting_brt);
    connect(m_wifi, &kvSetting_wifi::set_kvSetting_wifi, this, &kvSetting::set_kvSetting_wifi);
    connect(this, &kvSetting::ombra_powerOff2, m_wifi, &kvSetting_wifi::ombra_powerOff);
    connect(m_wifi, &kvSetting_wifi::sig_kvSetting_wifi_hide, this, &kvSetting::slot_kvSetting_wifi_hide);
    connect(m_timer, &kvSetting_timer::set_kvSetting_video_timer, this,
            &kvSetting::set_kvSetting_video_timer);
    connect(m_timer, &kvSetting_timer::set_kvSetting_photo_timer, this,
            &kvSetting::set_kvSetting_photo_timer);
    // The sub-screens in relay order; the camera network menu takes
    // power-off over itself.
    covered_screen wifi = covered_screen::of(m_wifi);
    wifi.power_off = [this] { emit ombra_powerOff2(); };
    m_cover.set_screens({covered_screen::of(m_brt), wifi, covered_screen::of(m_systemInfo),
                         covered_screen::of(m_activation), covered_screen::of(m_timer)});
    // Long key presses reach the network menu only through this relay.
    connect(this, &kvSetting::vk_longkey_event2, m_wifi, &kvSetting_wifi::vk_longkey_event);

    m_poweroff = m_cover.cover();
}

kvSetting::~kvSetting() = default;

void kvSetting::buildRows()
{
    // Both signals go out before the rows are built, at every show and on every return from the
    // network menu.
    emit kvSetting_show();
    emit systemInfo_show();
    const Snapshot snapshot{models::kHero4Family.contains(modelFromText(m_camera->getCurrentModel())),
                            m_model != QLatin1String("X"),
                            m_camera->getCurrentMode() == QLatin1String("VIDEO")};
    listWidget()->clear();
    m_rows.clear();
    // Cleared so that a rebuild with no brightness row leaves setBrightnessText doing nothing.
    m_brightnessItem = nullptr;
    for (const RowSpec& spec : kRows) {
        if (!spec.shown(snapshot))
            continue;
        QListWidgetItem* item = appendRow(
            new ListLabelItem(spec.text(snapshot), QPixmap(QLatin1String(spec.picture)), true, this));
        if (spec.row == Row::Brightness)
            m_brightnessItem = item;
        m_rows.append(spec.row);
    }
    listWidget()->setCurrentRow(0);
    setBrightnessText();
}

void kvSetting::setBrightnessText()
{
    if (!m_brightnessItem)
        return;
    auto* row = static_cast<ListLabelItem*>(listWidget()->itemWidget(m_brightnessItem));
    // Values other than 0 and 1 leave the text as the row was built.
    switch (device_settings::read(device_settings::kLcdBrightness)) {
        case 0:
            row->set_text(tr("LCD brightness : STANDARD"));
            break;
        case 1:
            row->set_text(tr("LCD brightness : ECO"));
            break;
        default:
            break;
    }
}

void kvSetting::showEvent(QShowEvent* event)
{
    qDebug() << "kvSetting::showEvent";
    buildRows();
    QDialog::showEvent(event);
}

void kvSetting::slot_kvSetting_wifi_hide()
{
    buildRows();
}

void kvSetting::hideEvent(QHideEvent* event)
{
    emit kvSetting_hide();
    // Hides whichever sub-screen the cover has open, then the timer screen.
    m_cover.hide_open_screen();
    m_timer->hide();
    // Shown, blackened, then hidden, so the cover rests black and hidden.
    m_poweroff->show();
    m_poweroff->black_show();
    m_poweroff->hide();
    QDialog::hideEvent(event);
}

void kvSetting::listClicked(int row)
{
    qDebug() << "kvSetting::listClicked row:" << row;
    // While the system information panel is up, 'S' only closes it, whatever row was clicked.
    if (m_systemInfo->isVisible()) {
        m_systemInfo->hide();
        return;
    }
    // m_rows, not the row number, gives the row's meaning, since hidden rows shift the rows after
    // them.
    if (row < 0 || row >= m_rows.size())
        return;
    switch (m_rows[row]) {
        case Row::Brightness:
            m_brt->show();
            break;
        case Row::Network:
            m_wifi->show();
            break;
        case Row::SsidChange:
            startSsidChange();
            break;
        case Row::Timer:
            m_timer->show();
            break;
        case Row::SystemInfo:
            m_systemInfo->show();
            m_systemInfo->raise();
            break;
    }
}

void kvSetting::startSsidChange()
{
    // The keyboard is hidden before its fields are set and is shown after the network menu, so it
    // opens in ModeNewSsid with the settings prompt.
    VirtualKeyboard* keyboard = m_wifi->m_keyboard;
    hideIfVisible(m_wifi);
    hideIfVisible(keyboard);
    keyboard->m_pinCodeEntered = false;
    keyboard->m_fromSettings = true;
    keyboard->m_prompt = QStringLiteral("Set SSID Please");
    keyboard->m_mode = vk_layout::ModeNewSsid;
    m_wifi->show();
    keyboard->show();
}

void kvSetting::itemChanged(int row)
{
    qDebug() << "kvSetting::itemChanged row:" << row;
    if (m_systemInfo->isVisible()) {
        m_systemInfo->hide();
        // Row 2 is a fixed index; which entry it is depends on the rows buildRows showed.
        listWidget()->setCurrentRow(2);
    }
}

void kvSetting::menuExited()
{
    qDebug() << "kvSetting::menuExited :";
    // 'D' first closes the system information panel; only a second 'D' closes the menu.
    if (m_systemInfo->isVisible()) {
        m_systemInfo->hide();
        return;
    }
    accept();
}

void kvSetting::set_kvSetting_brt(int row)
{
    qDebug() << "kvSetting::set_kvSetting_brt row:" << row;
    // Stores the value, updates the row text, then tells listeners; row is the brightness value, 0
    // or 1.
    device_settings::write(device_settings::kLcdBrightness, row);
    setBrightnessText();
    emit sig_change_lcd_backlight(row);
}

void kvSetting::set_kvSetting_video_timer(int row)
{
    qDebug() << "kvSetting::set_kvSetting_video_timer" << row;
    // The value stored is the row the timer screen emitted, unchanged.
    device_settings::write(device_settings::kVideoTimer, row);
    emit sig_change_video_rec_timer(row);
}

void kvSetting::set_kvSetting_photo_timer(int row)
{
    qDebug() << "kvSetting::set_kvSetting_photo_timer" << row;
    device_settings::write(device_settings::kPhotoTimer, row);
    emit sig_change_photo_rec_timer(row);
}

void kvSetting::set_kvSetting_wifi()
{
    qDebug() << "kvSetting::set_kvSetting_wifi :";
    // A finished network setting closes the whole settings menu.
    accept();
}

void kvSetting::ombra_powerOff()
{
    qDebug() << "kvSetting::ombra_powerOff :";
    // The cover relays power-off to the sub-screens; for the network menu, that relay emits
    // ombra_powerOff2.
    m_cover.power_off();
}

void kvSetting::ombra_powersave()
{
    m_cover.powersave();
}

void kvSetting::ombra_powersave_awake()
{
    m_cover.awake();
}

void kvSetting::vk_longkey_event()
{
    emit vk_longkey_event2();
}
