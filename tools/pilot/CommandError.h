#pragma once

#include <QString>

/// Why a command failed.
struct CommandError {
    QString reason;
};
