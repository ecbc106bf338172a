#pragma once

#include "engine/Component.h"

#include <QCache>
#include <QPointer>
#include <QSet>

/// Downloads players' pictures for the whole game, and keeps them small and round.
class PictureLoader : public Component {
    Q_OBJECT

public:
    static inline QPointer<PictureLoader> instance;

    explicit PictureLoader(Component* parent);

    /// The address of a social-network user's public picture; empty for a player without such an id.
    static QString socialPictureAddress(const QString& socialId);

    /// The picture as a data address, or nothing while it has not arrived.
    QString picture(const QString& address) const;

    /// Starts a download, unless the picture is here or on its way. Only http and https are followed.
    void request(const QString& address);

signals:
    void arrived(const QString& address);

private:
    Routine download(QString address);

    QCache<QString, QString> pictures_{256};
    QSet<QString> underWay_;
};
