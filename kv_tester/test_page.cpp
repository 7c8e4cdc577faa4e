/*
 * Holds what the test pages share: painting the tab strip, turning the three hardware keys into
 * focus moves and clicks, and a base page that owns a hidden result choice page. A long M shows
 * that result page; its choice comes back through testResult_selected, which writes the verdict to
 * QSettings, emits test_Finished and then closes the page with accept().
 */
#include "test_page.h"

#include "test_result.h"

#include <QCoreApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>

namespace test_pages {

void paint_tabs(QWidget* page, test current)
{
    struct tab {
        test which;
        const char* names[2];
    };
    // INFO has a second label name because some forms call their info tab tab_gpio_2; a null
    // second name is skipped by the inner loop.
    static const tab tabs[] = {{test::info, {"tab_info", "tab_gpio_2"}},
                               {test::lcd, {"tab_lcd", nullptr}},
                               {test::gpio, {"tab_gpio", nullptr}},
                               {test::wifi, {"tab_wifi", nullptr}}};
    for (const tab& t : tabs) {
        const QString sheet = QStringLiteral("background:rgb(%1);\ncolor:rgb(255, 255, 255)")
                                  .arg(t.which == current ? "8, 123, 198" : "38, 42, 44");
        for (const char* name : t.names) {
            if (!name)
                continue;
            // Direct children only: a page's result choice page has a strip of
            // its own.
            if (auto* label = page->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly))
                label->setStyleSheet(sheet);
        }
    }
}

bool keys_work_buttons(QWidget* page, QKeyEvent* release)
{
    int key = 0;
    switch (release->key()) {
        case Qt::Key_S:
            key = Qt::Key_Return;
            break;
        case Qt::Key_M:
            key = Qt::Key_Tab;
            break;
        case Qt::Key_D:
            key = Qt::Key_Backtab;
            break;
        default:
            return false;
    }
    // The press is sent with sendEvent, so it is handled before this returns; with no focus widget
    // nothing is sent, yet the release is still accepted and true returned.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), false, 1);
    if (QWidget* focus = page->focusWidget())
        QCoreApplication::sendEvent(focus, &press);
    release->accept();
    return true;
}

}  // namespace test_pages

test_page::test_page(QWidget* parent, test_pages::test which, const QString& result_key)
    : QDialog(parent, Qt::FramelessWindowHint),
      m_result_page(make_test_result_page(which, this)),
      m_result_key(result_key)
{
    // The result page's choice is routed into this page's own slot, so storing and reporting
    // happen in one place.
    connect(m_result_page, &test_result_page::testResult_selected, this, &test_page::testResult_selected);
    // Kept hidden until a long M asks for the verdict.
    m_result_page->hide();
}

void test_page::log(const char* what, int value) const
{
    qDebug().noquote() << QStringLiteral("%1::%2:").arg(metaObject()->className(), what) << value;
}

void test_page::keyLongPressedEvent(int key)
{
    log("keyLongPressedEvent", key);
    // Only key 1 (M) opens it, and only while it is hidden, so repeated long presses do not show
    // it again.
    if (key == 1 && m_result_page->isHidden())
        m_result_page->show();
}

void test_page::testResult_selected(int result)
{
    {
        // Scoped so the settings object is synced and gone before test_Finished is emitted; the
        // verdict is written before the shell reacts to it.
        QSettings settings;
        settings.setValue(m_result_key, result);
        settings.sync();
    }
    log("testResult_selected", result);
    // The shell hides this page and moves on before the emission returns.
    emit test_Finished(result);
    accept();
}
