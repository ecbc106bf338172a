#pragma once

#include <QString>

/// Writes one line to the platform log, which is quiet unless the category "zendral.game" is on.
void platformLog(const QString& line);
