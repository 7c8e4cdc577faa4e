// What the HERO4 photo and multi-shot settings menus of remote_ui_b share.
//
// A menu keeps its own copy of the camera record and lays out all its rows
// again on every push of it: one row per setting the model and sub-mode
// offer, a value row ("Megapixels : 12MP / W") opening an option list, a
// switch row ("Spot Meter", "Protune") queuing the opposite of the camera's
// live value at once.  It opens a list after pushing its record to it; when
// the list closes, the menu sends the keyword of the list's setting with the
// value of the row the user chose (nothing when the list was left with the
// back key or had no rows).  After a switch or a choice the cursor comes
// back to that setting's row at the next push, until the menu is shown
// again.  Power save and wake reach the first visible list, else the menu's
// own black cover; power-off hides the lists and powers the device down.
#pragma once

#include "cover_widgets.h"
#include "hero4_shot_tables.h"
#include "main_records.h"
#include "menu_dialog_b.h"

#include <QString>
#include <QVector>

#include <functional>

class camera;
class hero4_shot_list;

class hero4_shot_menu : public MenuDialog {
    Q_OBJECT

public:
    using cameraInfo = ::cameraInfo;

    hero4_shot_menu(camera* cam, QWidget* parent, const char* name);
    ~hero4_shot_menu() override;

    // The option list of `index` (its power-save relay number), in creation
    // order.
    hero4_shot_list* list(int index) const { return m_lists.value(index).list; }
    int listCount() const { return m_lists.size(); }

    // The last keyword and value sent, and the row to make current after the
    // next rebuild (-1: none).
    QString settingKey;
    QString settingValue;
    int savedRow = -1;

    cameraInfo m_info;
    camera* m_camera;
    poweroffWidget* m_poweroff;

public slots:
    void listClicked(int row);
    void menuExited();
    void ombra_powerOff();
    void slot_goto_powerdown();
    void ombra_powersave();
    void ombra_powersave_awake();
    void slot_operation_stop_record();

protected:
    struct list_entry {
        hero4_shot::setting which;
        hero4_shot_list* list;
        std::function<void()> push;  // emits the list's record push
    };
    // Adds the next list; `push` emits the menu's record-push signal for it.
    void addList(hero4_shot::setting which, hero4_shot_list* list, std::function<void()> push);
    // Connects the numbered power-save relays (signals "<prefix>N()") to the
    // lists, in creation order.
    void connectRelays();

    // The rows for the menu's record, the Protune rows with `protuneOn`.
    virtual hero4_shot::layout layoutFor(bool protuneOn) const = 0;
    // The text a value row shows after its label.
    virtual QString recordValue(hero4_shot::setting s) const = 0;
    virtual QString keyword(hero4_shot::setting s) const = 0;
    // The camera's live "ON" / "OFF" of a switch row.
    virtual QString liveSwitch(hero4_shot::setting s) const = 0;
    virtual void sendSetting(const QString& key, const QString& value) = 0;

    // Lays out and fills the rows for the menu's record.
    void rebuild();
    // What the accept slot of list `index` does.
    void acceptList(int index);

    void addListWidgetItem();
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void relay(int index, bool awake);

    QVector<list_entry> m_lists;
    hero4_shot::layout m_layout;
    screen_cover m_cover;
};
