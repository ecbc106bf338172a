#pragma once

#include <QList>
#include <QString>

/// The operator's hosts, store addresses and account ids.
struct Configuration {
    /// Another game of the same maker, as the more-games popup offers it.
    struct OtherGame {
        QString key;
        QString title;
        QString storePage;
    };

    /// Every base address ends in a slash.
    QString restBase;
    QString stagingBase;
    bool isStaging = false;
    QString socketHost;
    int socketPort = 0;
    QString graphBase;
    QString speechBase;

    QString storePage;
    QList<OtherGame> otherGames;
    QString webClientId;
    QString rewardedAdUnit;
    QString interstitialAdUnit;
    QString version;
    bool use2DTables = false;

    /// Sends all traffic to a development server on this machine.
    void useLocalServer(int restPort, int gamePort)
    {
        restBase = stagingBase = speechBase = QStringLiteral("http://127.0.0.1:%1/").arg(restPort);
        graphBase = restBase + "graph/";
        socketHost = "127.0.0.1";
        socketPort = gamePort;
    }
};
