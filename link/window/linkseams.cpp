/*
 * Keeps both settings in function-local statics, created on first use, so they can be set at any
 * moment of start-up; a later call replaces the earlier value.
 */
#include "linkseams.h"

namespace {

PortManager::FactoryMaker &factoryMaker()
{
    static PortManager::FactoryMaker maker;
    return maker;
}

quint16 &serverPort()
{
    static quint16 port = DefaultQueryServerPort;
    return port;
}

} // namespace

void setPortFactoryMaker(PortManager::FactoryMaker maker)
{
    factoryMaker() = std::move(maker);
}

PortManager::FactoryMaker portFactoryMaker()
{
    return factoryMaker();
}

void setQueryServerPort(quint16 port)
{
    serverPort() = port;
}

quint16 queryServerPort()
{
    return serverPort();
}
