#include "system_info.h"

#include "ui_system_info.h"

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
    return ui->version->text();
}

QString systemInfo::macText() const
{
    return ui->mac->text();
}

void systemInfo::showEvent(QShowEvent* event)
{
    ui->version->setText(QLatin1String(kVersion));
    ui->mac->setText(QStringLiteral("MAC addr [") + m_macText + QStringLiteral("]"));
    QWidget::showEvent(event);
}

void systemInfo::hideEvent(QHideEvent* event)
{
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
