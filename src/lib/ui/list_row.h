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
    // The smallest size a text too wide for its row is drawn at.
    static constexpr int kSmallestPointSize = 14;

protected:
    explicit list_row(QWidget* parent);

    // Gives the row's text label its style and text; the style is
    // remote_ui_a's unless another is given.
    static void set_label(QLabel* label, const QString& text, const char* style = kLabelStyle);
    // Draws the label's text smaller, down to kSmallestPointSize, when it is
    // wider than the label.
    static void fit_label(QLabel* label);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};
