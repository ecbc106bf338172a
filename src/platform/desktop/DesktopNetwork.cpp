/*
 * Answers questions about the network from the machine's own configuration and interfaces, sending
 * nothing to a server to find out.
 */
#include "platform/desktop/DesktopNetwork.h"

#include "platform/Platform.h"

#include <QHostInfo>
#include <QNetworkInterface>

#include <algorithm>

namespace {

bool isThisMachine(const QString& host)
{
    // Text that is not an IP address makes a null QHostAddress, which is not loopback, so no name
    // is looked up here.
    return host == "localhost" || QHostAddress(host).isLoopback();
}

bool leadsOutside(const QNetworkInterface& interface)
{
    const auto flags = interface.flags();
    // Both flags must be set: an interface that is enabled but has no link does not count.
    return flags.testFlags(QNetworkInterface::IsUp | QNetworkInterface::IsRunning) &&
           !flags.testFlag(QNetworkInterface::IsLoopBack);
}

} // namespace

bool DesktopNetwork::isReachable() const
{
    return isThisMachine(Platform::get().config.socketHost) ||
           std::ranges::any_of(QNetworkInterface::allInterfaces(), leadsOutside);
}

QString DesktopNetwork::hostName() const
{
    return QHostInfo::localHostName();
}

QString DesktopNetwork::ownAddress() const
{
    // Taken from the interfaces, because looking the host name up could block on a name server.
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    return addresses.isEmpty() ? QString() : addresses.last().toString();
}
