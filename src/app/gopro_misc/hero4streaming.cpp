#include "hero4streaming.h"

#include "request_redact.h"

#include <QDebug>

OMBRA_STREAM_CONTROL::OMBRA_STREAM_CONTROL(QObject* parent) : QObject(parent) {}

OMBRA_STREAM_CONTROL::~OMBRA_STREAM_CONTROL() = default;

void OMBRA_STREAM_CONTROL::startStreaming()
{
    qDebug() << "live stream: start not sent";
}

void OMBRA_STREAM_CONTROL::stopStreaming()
{
    qDebug() << "live stream: stop not sent";
}

#if !defined(OMBRA_VARIANT_A)
void OMBRA_STREAM_CONTROL::startStreaming2(QString url)
{
    qDebug() << "live stream: preview not sent" << redactRequest(url);
}
#endif
