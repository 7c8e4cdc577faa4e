// The stand-in of a screen that is not built yet: a black full-screen
// child widget that names the screen, closes on the back key (D) and tells
// its subclass when it hides, so that the subclass can emit the hide signal
// its owner listens to.  The real screens replace their stand-ins where
// they will live, with the same class names, signals and slots.
#pragma once

#include <QWidget>

class sharing;

class placeholder_screen : public QWidget {
    Q_OBJECT

public:
    placeholder_screen(QWidget* parent, sharing* share, const QString& name, const QString& title);

protected:
    // Called at the end of every hide.
    virtual void hidden() = 0;

    void hideEvent(QHideEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    sharing* m_sharing;
    QString m_title;
};
