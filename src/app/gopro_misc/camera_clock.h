// Reading the camera's time from the "Date" header of its HTTP replies
// ("Mon, 05 Jan 2015 14:07:09 GMT", the fixed-width form HTTP servers send).
#pragma once

#include <QByteArray>
#include <QString>

struct WebDate {
    QString weekday;  // "Mon"
    QString day;      // "05"
    QString month;    // "Jan"
    QString year;     // "2015"
    int hours = 0;    // 0 to 23
    int minutes = 0;
    int seconds = 0;
};

// False, with `out` left alone, unless the text is in the fixed-width form
// with decimal digits for day, year and time, hours 0-23, minutes and
// seconds 0-59 (60 for a leap second).
bool readWebDate(const QByteArray& date, WebDate* out);

// The 12-hour form of a 24-hour value: "AM" or "PM" and the two digits of
// the hour (12 o'clock as 1 and 2).
struct TwelveHour {
    QString ampm;
    int tens = 0;
    int ones = 0;
};
TwelveHour twelveHour(int hours);
