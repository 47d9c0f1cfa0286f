#pragma once

#include "portmanager.h"

#include <QtGlobal>

// Process-wide choices of the window's link, made before a MainWindow is built: which port
// kinds its port manager creates (empty: serial then BLE) and the query server's TCP port
// (0 picks any free port, for tests and child programs that build a window).
void setPortFactoryMaker(PortManager::FactoryMaker maker);
PortManager::FactoryMaker portFactoryMaker();

constexpr quint16 DefaultQueryServerPort = 8024;
void setQueryServerPort(quint16 port);
quint16 queryServerPort();
