/*
 * Constructs the QObject base and logs a message on destruction.
 */
#include "abstractport.h"

#include <QDebug>

AbstractPort::AbstractPort(QObject *parent) : QObject(parent) {}

AbstractPort::~AbstractPort()
{
    qDebug() << "Releasing object";
}
