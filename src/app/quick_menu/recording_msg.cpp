#include "recording_msg.h"

#include "ui_recording_msg.h"

recording_msg::recording_msg(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), ui(new Ui::recording_msg)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    // A child of its screen: hidden until asked for, or it would show with
    // its parent.
    hide();
}

recording_msg::~recording_msg()
{
    delete ui;
}
