#pragma once

#include <QImage>
#include <QQuick3DTextureData>
#include <QtQmlIntegration/qqmlintegration.h>

#include <future>

/// One of the card room's textures, painted for a look and for the screen's density.
class StagePicture : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Subject subject MEMBER subject_ FINAL)
    Q_PROPERTY(int look MEMBER look_ FINAL)
    Q_PROPERTY(QString card MEMBER card_ NOTIFY changed FINAL)
    Q_PROPERTY(double density MEMBER density_ NOTIFY changed FINAL)

public:
    using QQuick3DTextureData::QQuick3DTextureData;

    enum Subject { Plain, Wall, Carpet, Furniture, OwnFelt, OtherFelt, CardFace, CardBack, Chips, Dealer };
    Q_ENUM(Subject)

signals:
    void changed();

private:
    void componentComplete() override;
    void repaint();
    void upload();

    Subject subject_ = Plain;
    int look_ = 0;
    QString card_;
    double density_ = 1;
    std::future<QImage> painting_;
};
