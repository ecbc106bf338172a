#include "table/stage/view/StagePicture.h"

#include "table/stage/dealer/DealerLook.h"
#include "table/stage/layout/TableLook.h"
#include "table/stage/paint/Pictures.h"

#include <QQuickWindow>
#include <QRunnable>
#include <QSGTexture>
#include <QSGTextureProvider>

#include <memory>
#include <utility>

/// Owns the texture that it provides, on the render thread.
class StagePictureProvider : public QSGTextureProvider {
public:
    QSGTexture* texture() const override { return texture_.get(); }

    /// Returns the texture that this one replaces.
    std::unique_ptr<QSGTexture> replaceTexture(QSGTexture* texture)
    {
        std::unique_ptr<QSGTexture> old(std::exchange(texture_, std::unique_ptr<QSGTexture>(texture)));
        emit textureChanged();
        return old;
    }

private:
    std::unique_ptr<QSGTexture> texture_;
};

namespace {

/// Lets go of `resource` when `stage` of a frame is reached, or with the window if that goes first.
template <class Resource>
void dropAt(QQuickWindow& window, QQuickWindow::RenderStage stage, std::unique_ptr<Resource> resource)
{
    window.scheduleRenderJob(QRunnable::create([resource = std::shared_ptr<Resource>(
                                                    std::move(resource))]() mutable { resource.reset(); }),
                             stage);
}

QImage paint(StagePicture::Subject subject, int look, const QString& card, double density)
{
    const TableLook& table = TableLook::of(look);
    switch (subject) {
    case StagePicture::Wall: return Pictures::wall(table, density);
    case StagePicture::Carpet: return Pictures::carpet(table, density);
    case StagePicture::Furniture: return Pictures::furniture(table, density);
    case StagePicture::OwnFelt: return Pictures::ownFelt(table, density);
    case StagePicture::OtherFelt: return Pictures::otherFelt(table, density);
    case StagePicture::CardFace: return card.isEmpty() ? Pictures::plain() : Pictures::card(card, density);
    case StagePicture::CardBack: return Pictures::cardBack(table, density);
    case StagePicture::Chips: return Pictures::chips(density);
    case StagePicture::Dealer: return Pictures::dealer(DealerLook::of(look), density);
    case StagePicture::Plain: break;
    }
    return Pictures::plain();
}

} // namespace

StagePicture::StagePicture(QQuickItem* parent) : QQuickItem(parent)
{
    // The texture is made where the item's content would be drawn. The item itself is never shown.
    setFlag(ItemHasContents);
}

StagePicture::~StagePicture()
{
    // The item is usually destroyed while still in its window, and then only the base class would be told
    // to release its resources.
    dropProvider();
}

void StagePicture::componentComplete()
{
    QQuickItem::componentComplete();
    connect(this, &StagePicture::changed, this, &StagePicture::repaint);
    repaint();
}

/// All the pictures that one frame asks for are painted side by side, while the rest of the view is built.
void StagePicture::repaint()
{
    painting_ =
        std::async(std::launch::async, [subject = subject_, look = look_, card = card_, density = density_] {
            return paint(subject, look, card, density);
        });
    QMetaObject::invokeMethod(this, &StagePicture::upload, Qt::QueuedConnection);
}

void StagePicture::upload()
{
    if (!painting_.valid())
        return;
    painted_ = painting_.get();
    update();
}

QSGTextureProvider* StagePicture::textureProvider() const
{
    if (!provider_)
        provider_ = new StagePictureProvider;
    return provider_;
}

QSGNode* StagePicture::updatePaintNode(QSGNode* node, UpdatePaintNodeData* /*data*/)
{
    if (!painted_.isNull()) {
        // Uploaded in the next frame, after which the texture keeps no copy.
        textureProvider();
        std::unique_ptr<QSGTexture> old =
            provider_->replaceTexture(window()->createTextureFromImage(painted_));
        painted_ = QImage();
        // A view that has taken the old texture in this frame draws with it until the next.
        if (old)
            dropAt(*window(), QQuickWindow::AfterSwapStage, std::move(old));
    }
    return node;
}

void StagePicture::invalidateSceneGraph()
{
    delete std::exchange(provider_, nullptr);
    // The picture was let go of when it was uploaded: it is painted again for the next scene graph.
    QMetaObject::invokeMethod(this, &StagePicture::repaint, Qt::QueuedConnection);
}

void StagePicture::releaseResources()
{
    if (provider_) {
        dropProvider();
        QMetaObject::invokeMethod(this, &StagePicture::repaint, Qt::QueuedConnection);
    }
}

void StagePicture::dropProvider()
{
    if (!provider_)
        return;
    std::unique_ptr<StagePictureProvider> provider(std::exchange(provider_, nullptr));
    // Without a window there is no render thread, and nothing that could still draw the texture.
    if (window())
        dropAt(*window(), QQuickWindow::BeforeSynchronizingStage, std::move(provider));
}
