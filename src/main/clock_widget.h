// The clock screen of display mode 3: the camera's time as large digits
// with AM or PM, and its date above them.  The main window copies the
// camera's date record into m_dateInfo and redraws; the screen does not tick
// by itself and keeps the last time it was given.
#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class clockWidget;
}

class clockWidget : public QWidget {
    Q_OBJECT

public:
    struct CameraDateInfo {
        QString dateDay;
        QString dateMonth;
        QString dateYear;
        QString amPm;
        QString minLower;
        QString minUpper;
        QString hourLower;
        QString hourUpper;
    };

    static constexpr const char* kNotConnectedPicture = ":/main/images/clock_not_connect.png";
    static constexpr const char* kBlackPicture = ":/main/images/black_bg.png";

    explicit clockWidget(QWidget* parent);
    ~clockWidget() override;

    // Copies the record into the labels.
    void showTime();
    // The same for a date from the camera's replies; removes the notice.
    void webclockshowTime();
    // The full-screen notice that a camera must be connected.
    void connectToCamera();
    void connectToCameraOff();

    // The texts the labels show, in the order hour tens, hour units, minute
    // tens, minute units, AM/PM; and month, day, year.
    QStringList timeTexts() const;
    QStringList dateTexts() const;
    // The notice covers the screen.
    bool noticeShown() const;

    CameraDateInfo m_dateInfo;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void logTime() const;
    void draw();

    Ui::clockWidget* ui;
};
