#include "commserver_hero4.h"

#include "request_redact.h"

#include <QDebug>

commserver_hero4::commserver_hero4(QObject* parent) : QObject(parent) {}

commserver_hero4::~commserver_hero4() = default;

void commserver_hero4::setServerAbort() {}

void commserver_hero4::powerOn() {}

void commserver_hero4::processhttpcomm(QString d)
{
    qDebug() << "HERO4 link: request not sent" << redactRequest(d);
}
