#include "table/stage/view/StagePicture.h"

#include "table/stage/dealer/DealerLook.h"
#include "table/stage/layout/TableLook.h"
#include "table/stage/paint/Pictures.h"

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

void StagePicture::componentComplete()
{
    QQuick3DTextureData::componentComplete();
    connect(this, &StagePicture::changed, this, &StagePicture::repaint);
    repaint();
}

/// All the pictures that one frame asks for are painted side by side, while the rest of the view is built.
void StagePicture::repaint()
{
    painting_ =
        std::async(std::launch::async, [subject = subject_, look = look_, card = card_, density = density_] {
            return paint(subject, look, card, density).convertToFormat(QImage::Format_RGBX8888);
        });
    QMetaObject::invokeMethod(this, &StagePicture::upload, Qt::QueuedConnection);
}

void StagePicture::upload()
{
    if (!painting_.valid())
        return;
    const QImage image = painting_.get();
    setSize(image.size());
    setFormat(RGBA8);
    setTextureData({reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()});
}
