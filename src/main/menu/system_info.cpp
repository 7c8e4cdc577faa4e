/*
 * Sets up the designer form and paints the background picture after the standard widget painting.
 * Each showing writes the version and the bracketed MAC text into the form's labels, and
 * versionText and macText read those labels back.
 */
#include "system_info.h"

#include "ui_system_info.h"

#include <QPainter>

systemInfo::systemInfo(QWidget* parent) : QWidget(parent), ui(new Ui::systemInfo), m_cover(this)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    m_poweroff = m_cover.cover();
}

systemInfo::~systemInfo()
{
    delete ui;
}

QString systemInfo::versionText() const
{
    return ui->fw_ver->text();
}

QString systemInfo::macText() const
{
    return ui->wifi_mac->text();
}

void systemInfo::showEvent(QShowEvent* event)
{
    // The labels are written here rather than in the constructor, so m_macText set at any time
    // before a showing appears in that showing.
    ui->fw_ver->setText(QLatin1String(kVersion));
    ui->wifi_mac->setText(QStringLiteral("MAC addr [") + m_macText + QStringLiteral("]"));
    QWidget::showEvent(event);
}

void systemInfo::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.drawPixmap(0, 0, QPixmap(QLatin1String(kBackground)));
}

void systemInfo::hideEvent(QHideEvent* event)
{
    // Hiding takes down a power-save cover, so the screen reopens uncovered.
    m_cover.awake();
    QWidget::hideEvent(event);
}

void systemInfo::ombra_powersave()
{
    m_cover.powersave();
}

void systemInfo::ombra_powersave_awake()
{
    m_cover.awake();
}
