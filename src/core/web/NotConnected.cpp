/*
 * Picks the server message when the network is on, the internet one otherwise.
 */
#include "core/web/NotConnected.h"

#include "core/socket/CoreSocket.h"

QString NotConnected::text()
{
    return CoreSocket::CheckNetwork() ? kServer : kInternet;
}
