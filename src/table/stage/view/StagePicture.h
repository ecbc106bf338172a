#pragma once

#include <QImage>
#include <QQuickItem>
#include <QtQmlIntegration/qqmlintegration.h>

#include <future>

class StagePictureProvider;

/// One of the card room's textures, painted for a look and for the screen's density. It is a Texture's
/// sourceItem rather than its textureData, because texture data stays in memory beside its copy on the GPU,
/// while a picture that the scene graph uploads is let go of.
class StagePicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Subject subject MEMBER subject_ FINAL)
    Q_PROPERTY(int look MEMBER look_ FINAL)
    Q_PROPERTY(QString card MEMBER card_ NOTIFY changed FINAL)
    Q_PROPERTY(double density MEMBER density_ NOTIFY changed FINAL)

public:
    explicit StagePicture(QQuickItem* parent = nullptr);
    ~StagePicture() override;

    enum Subject { Plain, Wall, Carpet, Furniture, OwnFelt, OtherFelt, CardFace, CardBack, Chips, Dealer };
    Q_ENUM(Subject)

    bool isTextureProvider() const override { return true; }
    /// Only on the render thread.
    QSGTextureProvider* textureProvider() const override;

signals:
    void changed();

private slots:
    /// Called by the window on the render thread, when its graphics resources are torn down.
    void invalidateSceneGraph();

private:
    void componentComplete() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void releaseResources() override;
    /// Hands the provider and its texture to the render thread.
    void dropProvider();
    void repaint();
    void upload();

    Subject subject_ = Plain;
    int look_ = 0;
    QString card_;
    double density_ = 1;
    std::future<QImage> painting_;
    /// Painted, until the render thread makes a texture of it.
    QImage painted_;
    /// Belongs to the render thread.
    mutable StagePictureProvider* provider_ = nullptr;
};
