// What every row widget of a menu list shares: the row only draws.  A key
// reaches the list only through a row that has the focus (a touch gives the
// touched row the focus); with another row focused it ends here.  Touches
// travel on to the list, which selects and activates rows by position.
#pragma once

#include <QWidget>

class QLabel;

class list_row : public QWidget {
    Q_OBJECT

public:
    // The text style of every row label.
    static const char* const kLabelStyle;

protected:
    explicit list_row(QWidget* parent);

    // Gives the row's text label its style and text; the style is
    // remote_ui_a's unless another is given.
    static void set_label(QLabel* label, const QString& text, const char* style = kLabelStyle);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};
