#include "updater.h"

#include <QDebug>

Updater::Updater(QObject* parent) : QThread(parent) {}

Updater::~Updater()
{
    wait();
}

void Updater::startThread()
{
    qDebug() << "Updater::startThread: the self-update is not built yet";
}
