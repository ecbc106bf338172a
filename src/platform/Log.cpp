/*
 * Logs at debug level, below the category's info default, without quotes.
 */
#include "platform/Log.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(gameLog, "zendral.game", QtInfoMsg)

} // namespace

void platformLog(const QString& line)
{
    qCDebug(gameLog).noquote() << line;
}
