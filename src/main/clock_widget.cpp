#include "clock_widget.h"

#include "screen_placeholder.h"

clockWidget::clockWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("clockWidget"));
    screen_placeholder::dress(this, QStringLiteral("Clock"));
}

clockWidget::~clockWidget() = default;
