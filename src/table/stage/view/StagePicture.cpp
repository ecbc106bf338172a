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

    void setTexture(QSGTexture* texture)
    {
        texture_.reset(texture);
        emit textureChanged();
    }

private:
    std::unique_ptr<QSGTexture> texture_;
};

namespace {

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
    // Leaving a window has already handed the provider to its render thread.
    releaseResources();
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
        provider_->setTexture(window()->createTextureFromImage(painted_));
        painted_ = QImage();
    }
    return node;
}

void StagePicture::invalidateSceneGraph()
{
    delete provider_;
    provider_ = nullptr;
}

void StagePicture::releaseResources()
{
    if (!provider_)
        return;
    // Without a window there is no render thread, and nothing that could still draw the texture.
    if (!window()) {
        delete std::exchange(provider_, nullptr);
        return;
    }
    window()->scheduleRenderJob(QRunnable::create([provider = provider_] { delete provider; }),
                                QQuickWindow::BeforeSynchronizingStage);
    provider_ = nullptr;
}
