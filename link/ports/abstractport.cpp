#include "abstractport.h"

#include <QDebug>

AbstractPort::AbstractPort(QObject *parent) : QObject(parent)
{
    // error() may be received queued on another thread.
    qRegisterMetaType<AbstractPort::portError>("AbstractPort::portError");
}

AbstractPort::~AbstractPort()
{
    qDebug() << "Releasing object";
}
