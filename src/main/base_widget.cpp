/*
 * Places each instance frameless at the top-left corner, sized to the whole screen.
 */
#include "base_widget.h"

BaseWidget::BaseWidget(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint)
{
    setGeometry(0, 0, kScreenWidth, kScreenHeight);
}

BaseWidget::~BaseWidget() = default;
