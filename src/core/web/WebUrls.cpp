#include "core/web/WebUrls.h"

#include <QUrl>

QString WebUrls::withId(const QString& address, const QString& id)
{
    // A segment of dots would climb out of the endpoint, and QUrl undoes one level of escaping them.
    if (id == "." || id == "..")
        return address + QString("%252E").repeated(id.size());
    // Joined social ids hold commas and an e-mail address an at sign; both are harmless in a path.
    return address + QString::fromLatin1(QUrl::toPercentEncoding(id, ",@"));
}
