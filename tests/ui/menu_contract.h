// The contract every table-driven menu keeps, as reusable checks: a later
// menu's test registers its lists (a factory, its container_spec, the camera states to
// try) and runs them through these, in one data-driven test.
//
// These are plumbing checks: they take the expected rows and commands from
// the toolkit's own build_options, build_rows and option_command, so they
// show that a menu shows, marks and sends what its table gives, not that
// the table is right.  What the rows and commands must be is checked by
// shownOptionsAndClicks() and shownRowsAndClicks() below, which read only
// the screen and the camera's queue, against tables written by hand.
//
// Option lists, in each state:
//   - the rows shown are the container_spec's rows for that state; exactly the row of
//     the camera's value is checked and current (no row is current when no
//     row holds the camera's value), and the list has the focus;
//   - the shutter on the list as shown sends nothing;
//   - a click on any row sends the keyword with that row's value when it
//     differs from the camera's value (the change signal first, then the
//     command) and closes; the row of the current value sends nothing;
//   - the back key closes and sends nothing.
// Containers, in each state:
//   - the rows shown are the container_spec's rows for that state, with their marks;
//   - a row that opens a child opens it once; the child's back key closes
//     it, the container releases it and takes the focus back on that row;
//   - an on/off row starts the loading wait, sends the opposite state and
//     stays; the next camera status ends the wait a moment later;
//   - a pop-up row shows the pop-up of its type, and a camera status while
//     it is up leaves the keys with the pop-up;
//   - once the shutter is up again the row no longer shows it pressed;
//   - the back key closes the container and whatever it has open.
#pragma once

#include "list_label_item1.h"
#include "list_label_item2.h"
#include "list_radio_item.h"
#include "list_toggle_item.h"
#include "menu_container.h"
#include "menu_test_support.h"
#include "msg_popup.h"
#include "option_list.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>

#include <functional>
#include <memory>

namespace menu_test {

// A camera state: model, mode and HERO4 sub-mode, then further entries set
// by the text their getter shows.
struct camera_entry {
    int index;
    QString text;
    QString (camera::*getter)() const;
};

struct camera_state {
    QString name;
    QString model;
    QString mode;
    QString sub_mode;
    QList<camera_entry> entries;
    bool recording = false;
    bool new_firmware = false;  // the HERO4 firmware generation

    bool apply(camera& c) const
    {
        if (!setCameraState(c, model, mode, sub_mode))
            return false;
        c.m_hero4_fw_new = new_firmware;
        for (const camera_entry& e : entries) {
            if (!setByText(c, e.index, e.text, [&c, &e] { return (c.*e.getter)(); }))
                return false;
        }
        setRecording(c, recording);
        return true;
    }
};

struct option_list_case {
    const char* name;
    table_menu* (*make)(QWidget* parent, sharing* share);
    const menu::option_list_spec* spec;
};

struct container_case {
    const char* name;
    table_menu* (*make)(QWidget* parent, sharing* share);
    const menu::container_spec* spec;
};

// The text of a row widget's label.
inline QString rowText(QWidget* row)
{
    auto* label = row ? row->findChild<QLabel*>(QStringLiteral("label")) : nullptr;
    return label ? label->text() : QString();
}

// The keys reach the list: it has the focus, or its current row's widget
// has (a row widget takes the focus when its row becomes current).
inline bool listHasKeys(menu_dialog* menu)
{
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == menu->list_widget() || menu->list_widget()->isAncestorOf(focus));
}

// The selected row shows its pressed picture (the list carries the press
// sheet), as while the shutter or a finger holds it.
inline bool showsPress(menu_dialog* menu)
{
    return menu->list_widget()->styleSheet().contains(QLatin1String("listwidget_item_press_bg"));
}

inline QWidget* rowWidget(menu_dialog* menu, int row)
{
    return menu->list_widget()->itemWidget(menu->list_widget()->item(row));
}

// Plumbing: the rows a menu shows match the rows the toolkit builds for the
// state (not a hand table).
inline void compareShownRowsToBuild(menu_dialog* menu, const QVector<menu::shown_row>& rows)
{
    QCOMPARE(menu->list_widget()->count(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        QWidget* widget = rowWidget(menu, i);
        QVERIFY(widget);
        QCOMPARE(rowText(widget), rows[i].text);
        QCOMPARE(menu->list_widget()->item(i)->sizeHint(), QSize(540, 88));
        switch (rows[i].kind) {
            case menu::row_kind::radio:
                QVERIFY(qobject_cast<list_radio_item*>(widget));
                QCOMPARE(qobject_cast<list_radio_item*>(widget)->radio()->isChecked(), rows[i].checked);
                break;
            case menu::row_kind::toggle: {
                auto* toggle = qobject_cast<list_toggle_item*>(widget);
                QVERIFY(toggle);
                const Qt::CheckState expected = rows[i].state == menu::toggle_state::on ? Qt::Checked
                                                : rows[i].state == menu::toggle_state::not_available
                                                    ? Qt::PartiallyChecked
                                                    : Qt::Unchecked;
                QCOMPARE(toggle->toggle()->checkState(), expected);
                break;
            }
            case menu::row_kind::text:
            case menu::row_kind::text_sub: {
                auto* text = qobject_cast<list_label_item1*>(widget);
                QVERIFY(text);
                QCOMPARE(text->findChild<QLabel*>(QStringLiteral("sub"))->isHidden(),
                         rows[i].kind == menu::row_kind::text);
                break;
            }
            case menu::row_kind::icon:
            case menu::row_kind::icon_sub:
                QVERIFY(qobject_cast<list_label_item2*>(widget));
                break;
        }
    }
}

// ---- against hand-written tables ----------------------------------------------------
// What the user sees and what a click does, read from the screen and the
// camera's queue only, to be compared with a table written by hand.

// An option list's row as the user sees it: "(o) " before the checked row,
// "( ) " before the others, then the label.
inline QString shownOption(QWidget* row)
{
    auto* radio = qobject_cast<list_radio_item*>(row);
    return (radio && radio->radio()->isChecked() ? QStringLiteral("(o) ") : QStringLiteral("( ) ")) +
           rowText(row);
}

// A container's row as the user sees it: "[x] ", "[ ] " or "[-] " before a
// switch (on, off, not available), "<icon> " before a row with a picture,
// " >" after a row with the sub-menu marker.
inline QString shownRow(QWidget* row)
{
    if (auto* toggle = qobject_cast<list_toggle_item*>(row)) {
        const Qt::CheckState state = toggle->toggle()->checkState();
        return QLatin1String(state == Qt::Checked            ? "[x] "
                             : state == Qt::PartiallyChecked ? "[-] "
                                                             : "[ ] ") +
               rowText(row);
    }
    QString text = rowText(row);
    if (qobject_cast<list_label_item2*>(row))
        text = QStringLiteral("<icon> ") + text;
    auto* sub = row ? row->findChild<QLabel*>(QStringLiteral("sub")) : nullptr;
    if (sub && !sub->isHidden())
        text += QStringLiteral(" >");
    return text;
}

// What the camera's queue holds: "nothing", or the commands in order.
inline QString queued(camera& c)
{
    const QStringList commands = A::queue(c);
    return commands.isEmpty() ? QStringLiteral("nothing") : commands.join(QStringLiteral("; "));
}

// The list `make` builds, opened in the bench's camera state: each row as
// shownOption() writes it, " | ", then what a click on it with the shutter
// queues ("nothing", or the command).  Each click on the list opened
// anew, as the user opens it again after a click closed it; `prepare`, when
// given, puts the camera state back before each opening (for a list that
// remembers a pick).
inline QStringList shownOptionsAndClicks(Bench& bench, table_menu* (*make)(QWidget*, sharing*),
                                         const std::function<bool()>& prepare = {})
{
    QStringList out;
    {
        if (prepare && !prepare())
            return {QStringLiteral("the camera refused the state")};
        std::unique_ptr<table_menu> list(make(&bench.host, bench.share.get()));
        Bench::open(list.get());
        for (int r = 0; r < list->list_widget()->count(); ++r)
            out << shownOption(rowWidget(list.get(), r));
    }
    for (int r = 0; r < out.size(); ++r) {
        if (prepare && !prepare())
            return {QStringLiteral("the camera refused the state")};
        A::clearQueue(bench.cam());
        std::unique_ptr<table_menu> list(make(&bench.host, bench.share.get()));
        Bench::open(list.get());
        list->list_widget()->setCurrentRow(r);
        Bench::click(Qt::Key_A);
        out[r] += QStringLiteral(" | ") + queued(bench.cam());
        if (!list->isHidden())
            out[r] += QStringLiteral(" (stays open)");
    }
    A::clearQueue(bench.cam());
    return out;
}

// The container `make` builds, opened in the bench's camera state: each row
// as shownRow() writes it, " | ", then what a click on it with the shutter
// does: the object name of the menu or list it opens, the command it
// queues, "popup <type>" for the pop-up it asks in, or "nothing".
inline QStringList shownRowsAndClicks(Bench& bench, table_menu* (*make)(QWidget*, sharing*))
{
    QStringList out;
    std::unique_ptr<table_menu> made(make(&bench.host, bench.share.get()));
    auto* menu = qobject_cast<menu_container*>(made.get());
    if (!menu)
        return {QStringLiteral("not a container")};
    Bench::open(menu);
    for (int r = 0; r < menu->list_widget()->count(); ++r)
        out << shownRow(rowWidget(menu, r));
    for (int r = 0; r < out.size(); ++r) {
        A::clearQueue(bench.cam());
        menu->list_widget()->setCurrentRow(r);
        menu->list_widget()->setFocus(Qt::OtherFocusReason);
        Bench::click(Qt::Key_A);
        QString did;
        table_menu* child = nullptr;
        for (table_menu* open : menu->findChildren<table_menu*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (open->isVisible())
                child = open;
        }
        if (child) {
            did = child->objectName();
            Bench::click(Qt::Key_D);
        } else if (menu->popup()->isVisible()) {
            did = QStringLiteral("popup %1").arg(menu->popup()->popup_type);
            Bench::click(Qt::Key_D);
        } else {
            did = queued(bench.cam());
            if (menu->is_loading())
                emit bench.cam().readycamstatus();
        }
        out[r] += QStringLiteral(" | ") + did;
        // Back on the container before the next row.
        if (!QTest::qWaitFor([menu] { return !menu->is_loading() && !menu->popup()->isVisible(); }, kWaitMs))
            out[r] += QStringLiteral(" (the menu stays busy)");
    }
    A::clearQueue(bench.cam());
    return out;
}

// Plumbing: the list shows, marks and sends what the toolkit builds from its
// option_list_spec for the state.
inline void checkOptionListPlumbing(const option_list_case& c, const camera_state& state)
{
    Bench bench;
    QVERIFY(bench.active);
    QVERIFY2(state.apply(bench.cam()), qPrintable(state.name));
    // As the live preview does before it opens a menu.
    bench.share->getCurrentMode_sub_mode();
    const menu::snapshot snap = menu::snapshot::of(*bench.share);
    const QVector<menu::shown_row> rows = menu::build_options(*c.spec, snap);

    // Shown: the camera's value checked and current.
    {
        table_menu* list = c.make(&bench.host, bench.share.get());
        QCOMPARE(list->objectName(), QLatin1String(c.spec->name));
        Bench::open(list);
        compareShownRowsToBuild(list, rows);
        if (QTest::currentTestFailed())
            return;
        // Without a checked row no row is current: the shutter must not
        // send a value the user never chose.
        QCOMPARE(list->list_widget()->currentRow(), menu::checked_row(rows));
        int checked = 0;
        for (const menu::shown_row& row : rows)
            checked += row.checked ? 1 : 0;
        const QString current = c.spec->current.read(snap);
        bool offered = false;
        for (const menu::shown_row& row : rows)
            offered =
                offered || (c.spec->compare == menu::marked_by::label ? row.text : row.value) == current;
        QCOMPARE(checked, offered ? 1 : 0);
        QVERIFY(listHasKeys(list));
        delete list;
    }

    // The shutter on the list as it opens, each row clicked, then the back
    // key.  As it opens the current row is the camera's value, or none: the
    // shutter sends nothing (a list of one value that takes it whatever row
    // the click names excepted).
    for (int r = -1; r <= rows.size(); ++r) {
        const bool back = r == rows.size();
        const bool asShown = r < 0;
        A::clearQueue(bench.cam());
        bench.share->setting_changed = false;
        table_menu* list = c.make(&bench.host, bench.share.get());
        QSignalSpy hidden(list, &table_menu::sig_menu_hidden);
        QSignalSpy changed(list, &table_menu::sig_menu_changed);
        QStringList queuedAtChange{QStringLiteral("not emitted")};
        QObject::connect(list, &table_menu::sig_menu_changed, list,
                         [&queuedAtChange, &bench] { queuedAtChange = A::queue(bench.cam()); });
        Bench::open(list);
        if (!back && !asShown)
            list->list_widget()->setCurrentRow(r);
        Bench::click(back ? Qt::Key_D : Qt::Key_A);
        const QString command =
            back ? QString()
                 : menu::option_command(*c.spec, rows, asShown ? menu::checked_row(rows) : r, snap);
        const QString what = back      ? QStringLiteral("back")
                             : asShown ? QStringLiteral("as shown")
                                       : QStringLiteral("row %1").arg(r);
        QVERIFY2(list->isHidden(), qPrintable(what));
        QCOMPARE(hidden.count(), 1);
        if (command.isEmpty()) {
            QVERIFY2(changed.isEmpty(), qPrintable(what));
            QVERIFY2(A::queue(bench.cam()).isEmpty(), qPrintable(what));
            QVERIFY(!bench.share->setting_changed);
        } else {
            QCOMPARE(changed.count(), 1);
            QVERIFY2(queuedAtChange.isEmpty(), qPrintable(what));
            if (!c.spec->commit)
                QCOMPARE(A::queue(bench.cam()), QStringList{command});
            QVERIFY(bench.share->setting_changed);
        }
        delete list;
        if (QTest::currentTestFailed())
            return;
    }
}

inline void checkContainer(const container_case& c, const camera_state& state)
{
    Bench bench;
    QVERIFY(bench.active);
    QVERIFY2(state.apply(bench.cam()), qPrintable(state.name));
    bench.share->getCurrentMode_sub_mode();
    const QVector<menu::shown_row> rows =
        menu::build_rows(c.spec->rows, menu::snapshot::of(*bench.share), c.spec->without_camera);
    auto* menu = qobject_cast<menu_container*>(c.make(&bench.host, bench.share.get()));
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QLatin1String(c.spec->name));
    Bench::open(menu);
    compareShownRowsToBuild(menu, rows);
    QCOMPARE(menu->list_widget()->currentRow(), rows.isEmpty() ? -1 : 0);
    QVERIFY(listHasKeys(menu));

    for (int r = 0; r < rows.size(); ++r) {
        const menu::menu_row& def = c.spec->rows[std::size_t(rows[r].source)];
        const QString what = QStringLiteral("row %1").arg(r);
        A::clearQueue(bench.cam());
        bench.share->setting_changed = false;
        menu->list_widget()->setCurrentRow(r);
        menu->list_widget()->setFocus(Qt::OtherFocusReason);
        switch (def.action) {
            case menu::row_action::open: {
                Bench::click(Qt::Key_A);
                // The key is up again: the row no longer shows it pressed.
                QVERIFY2(!showsPress(menu), qPrintable(what));
                // The child is released once it hides: follow it by a guard.
                QPointer<table_menu> child = menu->child(def.target);
                QVERIFY2(child && child->isVisible(), qPrintable(what));
                QCOMPARE(child->objectName(), QLatin1String(c.spec->children[std::size_t(def.target)].name));
                // A second click does not make a second one.
                menu->slot_item_clicked(r);
                QCOMPARE(menu->findChildren<table_menu*>().size(), 1);
                QSignalSpy childHidden(child.data(), &table_menu::sig_menu_hidden);
                Bench::click(Qt::Key_D);
                QCOMPARE(childHidden.count(), 1);
                QVERIFY2(!child || child->isHidden(), qPrintable(what));
                QTRY_VERIFY_WITH_TIMEOUT(menu->child(def.target) == nullptr, kWaitMs);
                QTRY_VERIFY_WITH_TIMEOUT(menu->findChildren<table_menu*>().isEmpty(), kWaitMs);
                QCOMPARE(menu->list_widget()->currentRow(), r);
                QVERIFY(listHasKeys(menu));
                QVERIFY2(A::queue(bench.cam()).isEmpty(), qPrintable(what));
                break;
            }
            case menu::row_action::toggle: {
                const QString command = menu::toggle_command(def, menu::snapshot::of(*bench.share));
                Bench::click(Qt::Key_A);
                // The key is up again: the row no longer shows it pressed.
                QVERIFY2(!showsPress(menu), qPrintable(what));
                QVERIFY(menu->isVisible());
                if (rows[r].state == menu::toggle_state::not_available || command.isEmpty()) {
                    // Unavailable, or a value with no other state: nothing
                    // is sent and nothing is waited for.
                    QVERIFY(!bench.share->setting_changed);
                    QVERIFY(!menu->is_loading());
                    QVERIFY(A::queue(bench.cam()).isEmpty());
                    break;
                }
                QVERIFY(menu->is_loading());
                QVERIFY(menu->list_widget()->is_loading());
                QVERIFY(bench.share->setting_changed);
                QCOMPARE(A::queue(bench.cam()), QStringList{command});
                emit bench.cam().readycamstatus();
                QVERIFY(!bench.share->setting_changed);
                QTRY_VERIFY_WITH_TIMEOUT(!menu->is_loading(), kWaitMs);
                QVERIFY(!menu->list_widget()->is_loading());
                QCOMPARE(menu->list_widget()->currentRow(), r);
                break;
            }
            case menu::row_action::popup: {
                Bench::click(Qt::Key_A);
                // The key is up again: the row no longer shows it pressed.
                QVERIFY2(!showsPress(menu), qPrintable(what));
                msg_popup* popup = menu->popup();
                QVERIFY2(popup->isVisible(), qPrintable(what));
                QCOMPARE(popup->popup_type, def.target);
                QVERIFY(popup->isAncestorOf(QApplication::focusWidget()));
                // The camera reports while the pop-up is up: the keys stay
                // with the pop-up.
                emit bench.cam().readycamstatus();
                QVERIFY(popup->isAncestorOf(QApplication::focusWidget()));
                Bench::click(Qt::Key_D);
                QVERIFY(popup->isHidden());
                QCOMPARE(popup->popup_result, int(msg_popup::RESULT_CANCELLED));
                QVERIFY(A::queue(bench.cam()).isEmpty());
                menu->list_widget()->setFocus(Qt::OtherFocusReason);
                break;
            }
            case menu::row_action::none:
            case menu::row_action::call:
                break;
        }
        if (QTest::currentTestFailed())
            return;
    }

    // The back key closes it, and whatever it has open.
    if (!rows.isEmpty())
        menu->open_popup(msg_popup::TYPE_NO_SD_CARD);
    menu->list_widget()->setFocus(Qt::OtherFocusReason);
    QSignalSpy hidden(menu, &table_menu::sig_menu_hidden);
    // A menu deleted on close may be gone once the key is handled.
    QPointer<menu_container> alive = menu;
    QPointer<msg_popup> popup = menu->popup();
    Bench::click(Qt::Key_D);
    QVERIFY(!alive || alive->isHidden());
    QVERIFY(!popup || popup->isHidden());
    QCOMPARE(hidden.count(), 1);
    if (c.spec->delete_on_close)
        QTRY_VERIFY_WITH_TIMEOUT(!alive, kWaitMs);
    delete alive;
}

}  // namespace menu_test
