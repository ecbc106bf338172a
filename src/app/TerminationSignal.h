#pragma once

#include <QObject>

/// Turns SIGTERM and SIGINT into a Qt signal, so that the game can save before it ends.
class TerminationSignal : public QObject {
    Q_OBJECT

public:
    TerminationSignal();

signals:
    void received();
};
