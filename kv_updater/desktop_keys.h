// On a build host nothing presses the board's keys.  This filter lets the
// keyboard stand in for them: S, M and D held down on the desktop hold the
// key lines of keys 0, 1 and 2 (the files the key driver samples in the
// temporary sysroot), so that presses, releases and long presses go through
// the driver exactly as on the board.  Used only with a sysroot.
#pragma once

#include <QObject>

class desktop_keys : public QObject {
    Q_OBJECT

public:
    explicit desktop_keys(QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The board file of a key's line for the desktop key, or empty.
    static QString keyLine(int qtKey);
};
