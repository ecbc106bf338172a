#pragma once

#include <QDateTime>
#include <QSize>
#include <QStringList>

/// The pilot's command line.
struct Options {
    /// Ends the program with a message if the arguments make no sense.
    static Options parse(const QStringList& arguments);

    QString dataFolder;
    quint64 seed = 0;
    QDateTime now;
    int restPort = 0;
    int socketPort = 0;
    QSize size;
    bool use2DTables = false;
    bool offline = false;
};
