/*
 * Shows the time and date held in m_dateInfo as label texts over a black background, with a
 * full-screen picture notice that can lie on top. The constructor fills the record with a fixed
 * time and date and draws it at once. Callers overwrite the record and call showTime or
 * webclockshowTime, which log it and then copy it into the labels. Only the day label is fitted to
 * its room; the other fields are set as they come.
 */
#include "clock_widget.h"

#include "text_fit.h"
#include "ui_clock_widget.h"

#include <QDebug>
#include <QPainter>

namespace {

// The day's size as the form sets it.
const int kDayPoints = 15;

}  // namespace

clockWidget::clockWidget(QWidget* parent) : QWidget(parent), ui(new Ui::clockWidget)
{
    ui->setupUi(this);
    // The notice lies over everything.
    for (QLabel* label : {ui->min_upper, ui->hour_lower, ui->min_lower, ui->colon, ui->am_pm, ui->date_day,
                          ui->comma, ui->date_year, ui->date_month, ui->hour_upper, ui->connect_camera})
        label->raise();
    m_dateInfo.hourUpper = QStringLiteral("1");
    m_dateInfo.hourLower = QStringLiteral("1");
    m_dateInfo.minUpper = QStringLiteral("5");
    m_dateInfo.minLower = QStringLiteral("9");
    m_dateInfo.amPm = QStringLiteral("AM");
    m_dateInfo.dateYear = QStringLiteral("2012");
    m_dateInfo.dateMonth = QStringLiteral("Dec");
    m_dateInfo.dateDay = QStringLiteral("30");
    // The notice starts hidden; connectToCamera shows it with its picture.
    ui->connect_camera->hide();
    showTime();
}

clockWidget::~clockWidget()
{
    delete ui;
}

void clockWidget::logTime() const
{
    qDebug().noquote() << m_dateInfo.dateMonth << m_dateInfo.dateDay << m_dateInfo.dateYear;
    qDebug().noquote() << m_dateInfo.hourUpper + m_dateInfo.hourLower + QLatin1Char(':') +
                              m_dateInfo.minUpper + m_dateInfo.minLower;
}

void clockWidget::draw()
{
    ui->hour_upper->setText(m_dateInfo.hourUpper);
    ui->hour_lower->setText(m_dateInfo.hourLower);
    ui->min_upper->setText(m_dateInfo.minUpper);
    ui->min_lower->setText(m_dateInfo.minLower);
    ui->date_month->setText(m_dateInfo.dateMonth);
    // Two wide digits are a pixel wider than the day's label: drawn a
    // little smaller rather than cut.
    text_fit::fit(ui->date_day, m_dateInfo.dateDay, kDayPoints);
    ui->date_year->setText(m_dateInfo.dateYear);
    ui->am_pm->setText(m_dateInfo.amPm);
}

void clockWidget::showTime()
{
    qDebug() << "UI Drawing OK!!";
    logTime();
    draw();
}

void clockWidget::webclockshowTime()
{
    qDebug() << "UI WEB Clock Drawing OK!!";
    logTime();
    ui->connect_camera->hide();
    draw();
}

void clockWidget::connectToCamera()
{
    ui->connect_camera->setPixmap(QPixmap(QLatin1String(kNotConnectedPicture)));
    ui->connect_camera->show();
}

void clockWidget::connectToCameraOff()
{
    ui->connect_camera->hide();
    // The notice label is not left hidden: it shows the black picture instead, so noticeShown()
    // stays true after this call.
    ui->connect_camera->setPixmap(QPixmap(QLatin1String(kBlackPicture)));
    ui->connect_camera->show();
}

QStringList clockWidget::timeTexts() const
{
    return {ui->hour_upper->text(), ui->hour_lower->text(), ui->min_upper->text(), ui->min_lower->text(),
            ui->am_pm->text()};
}

QStringList clockWidget::dateTexts() const
{
    return {ui->date_month->text(), ui->date_day->text(), ui->date_year->text()};
}

bool clockWidget::noticeShown() const
{
    // Tests only whether the label is visible, not which picture it holds, so the black picture
    // counts as shown too.
    return !ui->connect_camera->isHidden();
}

void clockWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The background is loaded from the resource on every paint and drawn unscaled at the origin.
    painter.drawPixmap(0, 0, QPixmap(QLatin1String(kBlackPicture)));
}
