// What the pages of the factory test have in common.
//
// Every test is judged by the operator: a long press of M opens the page's
// result choice page, whose OK or NG comes back to testResult_selected(),
// which stores the verdict under the page's own key of tester.conf and then
// reports it to the shell with test_Finished(int) (1 OK, 0 NG).
#pragma once

#include <QDialog>

class QKeyEvent;
class test_result_page;

namespace test_pages {

// The four tests in the order of the run; also the order of the tab strip
// at the top of every page.
enum class test { info, lcd, gpio, wifi };

// Paints the tab strip of a page (the labels tab_info, tab_lcd, tab_gpio and
// tab_wifi, or tab_gpio_2 for INFO): the tab of the page's own test blue,
// the others dark grey.
void paint_tabs(QWidget* page, test current);

// Turns the release of S, M or D into a press of Return, Tab or Backtab sent
// at once to the page's focus widget, so that the keys work the buttons:
// S clicks the focused button, M and D move the focus forwards and back.
// The release is then accepted.  False, and nothing done, for other keys.
bool keys_work_buttons(QWidget* page, QKeyEvent* release);

}  // namespace test_pages

class test_page : public QDialog {
    Q_OBJECT

public:
    // The key of tester.conf this page stores its verdict under.
    QString result_key() const { return m_result_key; }
    test_result_page* result_page() const { return m_result_page; }

signals:
    void test_Finished(int result);

public slots:
    // A long press of key 0, 1 or 2 while this page is the first one on
    // screen: a long M opens the result choice page.
    virtual void keyLongPressedEvent(int key);
    // The operator's verdict: 1 OK, 0 NG.
    void testResult_selected(int result);

protected:
    // Frameless page of the given test; creates its result choice page
    // hidden; it is a Qt child of the page and dies with it.  The form is built
    // by the derived page.
    test_page(QWidget* parent, test_pages::test which, const QString& result_key);

    // Writes a debug line "<class>::<what>:" followed by the value.
    void log(const char* what, int value) const;

private:
    test_result_page* m_result_page;
    QString m_result_key;
};
