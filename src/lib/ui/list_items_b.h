// The three row widgets of remote_ui_b's menu lists; they only draw, the
// menus decide what a row means.
//   ListLabelItem     icon, text and an optional arrow: a row that opens a
//                     sub-menu or shows a value
//   ListRadioItem     text and a radio button: one choice of an option list
//   ListCheckBoxItem  text and an on/off switch, with an N/A state
//                     (tri-state, partially checked)
// Rows never take the focus while the list keeps it; a key that reaches an
// unfocused row ends there (list_row).
#pragma once

#include "list_row.h"

class QCheckBox;
class QLabel;
class QPixmap;
class QRadioButton;

// The text style every row of remote_ui_b shares.
extern const char* const kRowLabelStyleB;

class ListLabelItem : public list_row {
    Q_OBJECT

public:
    ListLabelItem(const QString& text, const QPixmap& icon, bool arrow, QWidget* parent = nullptr);
    QSize sizeHint() const override;

    QLabel* m_icon;
    QLabel* m_text;
    QLabel* m_arrow;
};

class ListRadioItem : public list_row {
    Q_OBJECT

public:
    explicit ListRadioItem(const QString& text, QWidget* parent = nullptr);
    QSize sizeHint() const override;

    QLabel* m_text;
    QRadioButton* m_button;

protected:
    // A focused radio row turns its button over on 'S'.
    void keyReleaseEvent(QKeyEvent* event) override;
};

class ListCheckBoxItem : public list_row {
    Q_OBJECT

public:
    explicit ListCheckBoxItem(const QString& text, QWidget* parent = nullptr);
    QSize sizeHint() const override;

    QLabel* m_text;
    QCheckBox* m_button;

signals:
    void listClicked(int row);
    void menuExited();
};
