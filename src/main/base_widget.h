// The base of remote_ui_b's full-screen widgets: a frameless widget covering
// the whole 320x240 screen.
#pragma once

#include <QWidget>

class BaseWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int kScreenWidth = 320;
    static constexpr int kScreenHeight = 240;

    explicit BaseWidget(QWidget* parent = nullptr);
    ~BaseWidget() override;
};
