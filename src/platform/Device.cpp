/*
 * Passes only http and https addresses that name a host to the subclass's launch, recording each
 * in the journal first.
 */
#include "platform/Device.h"

#include "engine/Journal.h"

#include <QUrl>

bool isWebAddress(const QString& address)
{
    const QUrl url(address);
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

void Browser::open(const QString& address)
{
    if (!isWebAddress(address))
        return;
    Journal::record(Journal::Url, address);
    launch(QUrl(address));
}
