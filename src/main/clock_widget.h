// The clock screen of display mode 3: the camera's time and date.
//
// Not built yet: a black screen with a caption; the main window shows and
// hides it.
#pragma once

#include <QWidget>

class clockWidget : public QWidget {
    Q_OBJECT

public:
    explicit clockWidget(QWidget* parent);
    ~clockWidget() override;
};
