// The camera's clock: the HERO3 link's date request and every HERO4 status
// reply hand the camera's "Date" header here; the screens copy the time they
// show out of the web date record when told it changed.
#include "camera_clock.h"

#include "camera.h"

#include <QDebug>

namespace {

// Positions of the fixed-width date: "Mon, 05 Jan 2015 14:07:09 GMT".
constexpr int kMinLength = 25;

bool digitsAt(const QByteArray& text, int at, int count, int* value)
{
    int v = 0;
    for (int i = at; i < at + count; ++i) {
        const char c = text.at(i);
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    *value = v;
    return true;
}

}  // namespace

bool readWebDate(const QByteArray& date, WebDate* out)
{
    if (date.size() < kMinLength)
        return false;
    WebDate d;
    int day = 0;
    int year = 0;
    if (!digitsAt(date, 5, 2, &day) || !digitsAt(date, 12, 4, &year) || !digitsAt(date, 17, 2, &d.hours) ||
        !digitsAt(date, 20, 2, &d.minutes) || !digitsAt(date, 23, 2, &d.seconds))
        return false;
    if (d.hours > 23 || d.minutes > 59 || d.seconds > 60)
        return false;
    d.weekday = QString::fromLatin1(date.mid(0, 3));
    d.day = QString::fromLatin1(date.mid(5, 2));
    d.month = QString::fromLatin1(date.mid(8, 3));
    d.year = QString::fromLatin1(date.mid(12, 4));
    *out = d;
    return true;
}

TwelveHour twelveHour(int hours)
{
    TwelveHour t;
    if (hours < 12) {
        t.ampm = QStringLiteral("AM");
        t.tens = hours / 10;
        t.ones = hours % 10;
        return t;
    }
    t.ampm = QStringLiteral("PM");
    const int h = hours % 12;
    if (h == 0) {
        t.tens = 1;
        t.ones = 2;
    } else {
        t.tens = h / 10;
        t.ones = h % 10;
    }
    return t;
}

void camera::clockConnected(int param, QByteArray headres)
{
    if (param == 0)
        return;
    getHeadWebDatePassing(headres);
}

void camera::getHeadWebDatePassing(QByteArray date)
{
    WebDate read;
    if (!readWebDate(date, &read)) {
        // Without a date the clock keeps what it showed.
        qDebug() << "camera: no usable date in the reply";
        return;
    }

    // The comparison looks at the minute stored by the previous date: a
    // date of a new minute is taken by the date that follows it.
    const bool sameMinute = m_web_date.min == m_web_date.last_min;
    m_web_date.weekday = read.weekday;
    m_web_date.day = read.day;
    m_web_date.month = read.month;
    m_web_date.year = read.year;
    m_web_date.hour = read.hours;
    m_web_date.min = read.minutes;
    m_web_date.sec = read.seconds;
    if (sameMinute)
        return;

    m_web_date.last_min = read.minutes;
    const TwelveHour twelve = twelveHour(read.hours);
    m_web_date.ampm = twelve.ampm;
    m_web_date.hour_ten = twelve.tens;
    m_web_date.hour_one = twelve.ones;
    m_web_date.min_ten = read.minutes / 10;
    m_web_date.min_one = read.minutes % 10;

    m_date.hour = read.hours;
    m_date.min = read.minutes;
    m_date.sec = read.seconds;

#if defined(OMBRA_VARIANT_A)
    emit sig_cam_date_change();
#else
    emit getHeadWebDataPassing();
#endif
}

void camera::clockTimeDate()
{
    // Nothing drives the clock record between two dates from the camera.
}
