#pragma once

#include "link/ports/bluetoothleport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Each test runs its own copy of the fake bridge (built beside the tests as vyrble/vyrble),
// placed in its temporary home, so a test that moves its bridge away disturbs no other test
// running at the same time.
inline bool useOwnFakeBridge()
{
    const QString built = QCoreApplication::applicationDirPath() + QStringLiteral("/vyrble/vyrble");
    const QString copy = QDir::tempPath() + QStringLiteral("/vyrble/vyrble");
    QFile::remove(copy);
    if (!QDir().mkpath(QFileInfo(copy).path()) || !QFile::copy(built, copy))
        return false;
    BluetoothLePort::setBridgeProgram(copy);
    return QFileInfo(copy).isExecutable();
}
