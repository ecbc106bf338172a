#include "core/profile/DateText.h"

#include <QLocale>

namespace {

QString twoDigits(int number)
{
    return QString::number(number).rightJustified(2, '0');
}

/// A local date and time. In the repeated hour that is its later instant; in the hour that summer time skips,
/// the instant at which a clock that had not yet moved on would have shown it.
QDateTime localTime(QDate date, QTime time)
{
    if (!date.isValid() || !time.isValid())
        return {};
    const QDateTime wall(date, time, Qt::UTC);
    const int before = wall.addDays(-1).toLocalTime().offsetFromUtc();
    const int after = wall.addDays(1).toLocalTime().offsetFromUtc();
    for (const int offset : {std::min(before, after), std::max(before, after)}) {
        const QDateTime local = QDateTime(date, time, Qt::OffsetFromUTC, offset).toLocalTime();
        if (local.date() == date && local.time() == time)
            return local;
    }
    return QDateTime(date, time, Qt::OffsetFromUTC, before).toLocalTime();
}

} // namespace

QString DateText::write(const QDateTime& time)
{
    if (!time.isValid())
        return {};
    const QDateTime local = time.toLocalTime();
    const int minutes = local.offsetFromUtc() / 60;
    return QLocale::c().toString(local, u"yyyy-MM-ddTHH:mm:ss") + (minutes < 0 ? '-' : '+') +
           twoDigits(std::abs(minutes) / 60) + ':' + twoDigits(std::abs(minutes) % 60);
}

QString DateText::writeWallTime(const QDateTime& time)
{
    return QLocale::c().toString(time.toLocalTime(), u"yyyy-MM-ddTHH:mm:ss");
}

QDateTime DateText::read(const QString& text)
{
    const QLocale c = QLocale::c();
    if (const QDateTime time = QDateTime::fromString(text, Qt::ISODate); time.isValid())
        return time.timeSpec() == Qt::LocalTime ? localTime(time.date(), time.time()) : time.toLocalTime();
    // A text without an offset in the skipped hour names no local time that the parser would give.
    if (text.size() == 19 && text[10] == 'T')
        return localTime(c.toDate(text.left(10), QStringLiteral("yyyy-MM-dd")),
                         c.toTime(text.mid(11), QStringLiteral("HH:mm:ss")));
    const qsizetype space = text.indexOf(' ');
    return localTime(c.toDate(text.left(space), QStringLiteral("M/d/yyyy")),
                     c.toTime(text.mid(space + 1), QStringLiteral("h:mm:ss AP")));
}

QDate DateText::readDate(const QString& text)
{
    const QDateTime written = QDateTime::fromString(text, Qt::ISODate);
    if (written.isValid() && written.timeSpec() != Qt::LocalTime)
        return written.date();
    return read(text).date();
}

QDateTime DateText::readStamp(QString& stamp, const QDateTime& now, std::chrono::milliseconds slack,
                              const QDateTime& instead)
{
    const QDateTime written = read(stamp);
    if (!written.isValid() || now.msecsTo(written) <= slack.count())
        return written;
    stamp = write(instead);
    return instead;
}
