#include "commserver.h"

#include "request_redact.h"

#include <QDebug>

OMBRA_HERO3_LINK::OMBRA_HERO3_LINK(QObject* parent) : QObject(parent) {}

OMBRA_HERO3_LINK::~OMBRA_HERO3_LINK() = default;

void OMBRA_HERO3_LINK::setServerAbort() {}

void OMBRA_HERO3_LINK::waitingqueueClear() {}

void OMBRA_HERO3_LINK::processhttpcomm(QString d)
{
    qDebug() << "HERO3 link: request not sent" << redactRequest(d);
}

#if !defined(OMBRA_VARIANT_A)
void OMBRA_HERO3_LINK::udp_process() {}
#endif
