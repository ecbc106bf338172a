#include "core/profile/DateText.h"

#include <QLocale>

QString DateText::write(const QDateTime& time)
{
    return QLocale::c().toString(time, u"yyyy-MM-ddTHH:mm:ss");
}

QDateTime DateText::read(const QString& text)
{
    const QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    return time.isValid() ? time.toLocalTime() : QLocale::c().toDateTime(text, "M/d/yyyy h:mm:ss AP");
}
