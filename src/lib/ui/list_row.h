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

    // Shows `text` in the row's text label, fitted as set_label() does: the
    // way to change a row's text.
    void set_text(const QString& text);

protected:
    explicit list_row(QWidget* parent);

    // Gives the row's text label its style and text; the style is
    // remote_ui_a's unless another is given.  Row texts include network
    // names: the label draws in the outside text font (text_fit.h).  The
    // text is fitted to the label once it shows and whenever its size
    // changes; a label placed by a layout takes the room the layout gives
    // it, whatever its text.
    void set_label(QLabel* label, const QString& text, const char* style = kLabelStyle);
    // Gives the label `style` and shows `text` in it by the rule of
    // text_fit::fit_text() at the style's size: drawn smaller (the style's
    // size changed) when wider than the label, down to the smallest size,
    // and shortened in the middle below that.
    static void fit_label(QLabel* label, const QString& text, const QString& style);

    bool eventFilter(QObject* watched, QEvent* event) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

    // True when this row is its window's focus widget, whether or not the
    // platform made that window the active one yet (the keys come here at
    // once; the display's activation lands later, and a build host's bare X
    // server makes none).
    bool holdsKeys() const;

private:
    QLabel* m_fitted = nullptr;
    // The row's whole text, and what of it the label shows.
    QString m_fitted_text;
    QString m_shown_text;
    QString m_fitted_style;
    bool m_fitting = false;
};
