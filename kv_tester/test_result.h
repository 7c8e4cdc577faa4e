// The result choice pages: after looking at a test the operator chooses NG
// or OK with the keys (M and D move between the two buttons, S chooses).
// The page reports the choice to its test page with testResult_selected(int)
// (1 OK, 0 NG) and closes itself.
//
// The four pages share one form and one behaviour; they differ only in the
// tab of the strip that is marked as their test's.
#pragma once

#include "test_page.h"

#include <QDialog>

namespace Ui {
class testResult;
}

class test_result_page : public QDialog {
    Q_OBJECT

public:
    ~test_result_page() override;

signals:
    void testResult_selected(int result);

public slots:
    // Long presses go to the test page, not here; this only logs one.
    void keyLongPressedEvent(int param);

protected:
    test_result_page(QWidget* parent, test_pages::test which, const char* class_name);
    void keyReleaseEvent(QKeyEvent* event) override;

private slots:
    void on_ng_Button_clicked();
    void on_ok_Button_clicked();

private:
    void choose(int result, const char* what);

    Ui::testResult* ui;
};

class testResult_INFO : public test_result_page {
    Q_OBJECT
public:
    explicit testResult_INFO(QWidget* parent = nullptr);
};

class testResult_LCD : public test_result_page {
    Q_OBJECT
public:
    explicit testResult_LCD(QWidget* parent = nullptr);
};

class testResult_GPIO : public test_result_page {
    Q_OBJECT
public:
    explicit testResult_GPIO(QWidget* parent = nullptr);
};

class testResult_WIFI : public test_result_page {
    Q_OBJECT
public:
    explicit testResult_WIFI(QWidget* parent = nullptr);
};

// The result choice page of a test, created as a Qt child of its test page.
test_result_page* make_test_result_page(test_pages::test which, QWidget* parent);
