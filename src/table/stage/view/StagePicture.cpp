#include "table/stage/view/StagePicture.h"

#include "table/stage/dealer/DealerLook.h"
#include "table/stage/layout/TableLook.h"
#include "table/stage/paint/Pictures.h"

void StagePicture::componentComplete()
{
    QQuick3DTextureData::componentComplete();
    connect(this, &StagePicture::changed, this, &StagePicture::repaint);
    repaint();
}

void StagePicture::repaint()
{
    const QImage image = paint().convertToFormat(QImage::Format_RGBX8888);
    setSize(image.size());
    setFormat(RGBA8);
    setTextureData({reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()});
}

QImage StagePicture::paint() const
{
    const TableLook& table = TableLook::of(look_);
    switch (subject_) {
    case Wall: return Pictures::wall(table, density_);
    case Carpet: return Pictures::carpet(table, density_);
    case Furniture: return Pictures::furniture(table, density_);
    case OwnFelt: return Pictures::ownFelt(table, density_);
    case OtherFelt: return Pictures::otherFelt(table, density_);
    case CardFace: return card_.isEmpty() ? Pictures::plain() : Pictures::card(card_, density_);
    case CardBack: return Pictures::cardBack(table, density_);
    case Chips: return Pictures::chips(density_);
    case Dealer: return Pictures::dealer(DealerLook::of(look_), density_);
    case Plain: break;
    }
    return Pictures::plain();
}
