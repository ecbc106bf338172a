/*
 * Passes each record to the log and then, before `record` returns, to the one listener if there is
 * one.
 */
#include "engine/Journal.h"

#include <QLoggingCategory>

#include <array>

namespace {

// Info is the lowest level on by default, so the debug lines of `record` need a logging rule to
// appear.
Q_LOGGING_CATEGORY(journalLog, "zendral.journal", QtInfoMsg)

Journal::Listener& currentListener()
{
    static Journal::Listener listener;
    return listener;
}

} // namespace

void Journal::record(Kind kind, const QString& text)
{
    qCDebug(journalLog) << nameOf(kind) << text;
    if (currentListener())
        currentListener()(kind, text);
}

void Journal::listen(Listener listener)
{
    currentListener() = std::move(listener);
}

const char* Journal::nameOf(Kind kind)
{
    static constexpr std::array names{"clip",         "speech", "gesture", "analytics",
                                      "notification", "share",  "url"};
    // The names follow the order of `Kind`, whose value is the index.
    return names.at(kind);
}
