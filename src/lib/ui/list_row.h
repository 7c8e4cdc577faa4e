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
    // The smallest size a text too wide for its row is drawn at, in rows of
    // remote_ui_a's size (kFullPointSize); rows of another size go down in
    // the same proportion.
    static constexpr int kSmallestPointSize = 14;
    static constexpr int kFullPointSize = 25;

protected:
    explicit list_row(QWidget* parent);

    // Gives the row's text label its style and text; the style is
    // remote_ui_a's unless another is given.  The text is fitted to the
    // label now and whenever the label's size changes.
    void set_label(QLabel* label, const QString& text, const char* style = kLabelStyle);
    // Gives the label `style`, with its text drawn smaller (down to the
    // smallest size) when it is wider than the label.
    static void fit_label(QLabel* label, const QString& style);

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
    QString m_fitted_style;
    bool m_fitting = false;
};
