#pragma once

#include <QDateTime>
#include <QString>

/// A local date and time as text, the same in every locale.
namespace DateText {

/// "2026-03-02T18:00:00".
QString write(const QDateTime& time);

/// Also reads "3/2/2026 6:00:00 PM", which a server may send. Any other text gives an invalid time.
QDateTime read(const QString& text);

} // namespace DateText
