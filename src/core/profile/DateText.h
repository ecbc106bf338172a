#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>

/// A date and time as text, the same in every locale.
namespace DateText {

/// The local date and time with its offset from UTC, "2026-03-02T18:00:00+01:00", so that it names the same
/// instant in every time zone.
QString write(const QDateTime& time);

/// The local date and time alone, "2026-03-02T18:00:00": the form of the stamps that the server is sent and
/// echoes. It names no instant, so it is never read back as one.
QString writeWallTime(const QDateTime& time);

/// Also reads a text without an offset as local time, "2026-03-02T18:00:00" or "3/2/2026 6:00:00 PM" (which a
/// server may send); one in the hour that summer time skips reads as the clock showed it before the skip. Any
/// other text gives an invalid time.
QDateTime read(const QString& text);

/// The calendar date of the text where it was written: one with an offset keeps its own date in any zone.
QDate readDate(const QString& text);

/// Reads a stamp that the game wrote at a moment that had come. A stamp ahead of now is one that a clock set
/// back has not reached again: further ahead than `slack`, it is taken back to `instead`, in the stamp too,
/// so that no stamp holds back what it times for longer than that.
QDateTime readStamp(QString& stamp, const QDateTime& now, std::chrono::milliseconds slack,
                    const QDateTime& instead);

} // namespace DateText
