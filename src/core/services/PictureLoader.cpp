/*
 * Turns a picture's web address into a round PNG of 256 by 256 held as a data address. A request
 * starts a download only for an address that is neither cached nor under way; the reply is
 * decoded, cut, cached and then announced by arrived, after which picture returns it.
 */
#include "core/services/PictureLoader.h"

#include "core/web/WebUrls.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Platform.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace {

constexpr int kSide = 256;

/// A small file may claim any size, so larger pictures are not even decoded.
constexpr int kLargestSide = 4096;

QImage decode(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // Vector formats can refer to local files.
    if (!QByteArrayList{"png", "jpeg", "gif"}.contains(reader.format()))
        return {};
    // The size is read without decoding the pixels. A picture of 5000 by 10 is refused, since each
    // side is checked by itself.
    const QSize size = reader.size();
    return size.width() <= kLargestSide && size.height() <= kLargestSide ? reader.read() : QImage();
}

QImage cutRound(const QImage& image)
{
    const int side = std::min(image.width(), image.height());
    // Cuts the middle square: 300 by 200 gives a side of 200, starting at x 50 and y 0.
    const QImage square = image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side);

    QImage round(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    round.fill(Qt::transparent);
    QPainter painter(&round);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(square.scaled(round.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.drawEllipse(round.rect());
    return round;
}

QString toDataAddress(const QImage& image)
{
    QBuffer png;
    image.save(&png, "png");
    return "data:image/png;base64," + png.data().toBase64();
}

} // namespace

PictureLoader::PictureLoader(Component* parent) : Component(parent)
{
    instance = this;
}

QString PictureLoader::socialPictureAddress(const QString& socialId)
{
    // Only the part before the first comma counts, so "12,34" asks for 12; an empty id or "0" has
    // no picture.
    const QString id = socialId.section(',', 0, 0);
    if (id.isEmpty() || id == "0")
        return {};
    return WebUrls::withId(Platform::get().config.graphBase, id) + "/picture?type=large";
}

QString PictureLoader::picture(const QString& address) const
{
    const QString* known = pictures_.object(address);
    return known ? *known : QString();
}

void PictureLoader::request(const QString& address)
{
    if (isWebAddress(address) && !pictures_.contains(address) && !underWay_.contains(address))
        startRoutine(download(address));
}

// Takes the address by value, as the caller's string may be gone before the reply comes.
Routine PictureLoader::download(QString address)
{
    underWay_.insert(address);
    const HttpReply reply = co_await Platform::get().http->get(address);
    // Removed before the reply is judged, so that a failed address can be requested again.
    underWay_.remove(address);

    const QImage image = reply.isSuccess() ? decode(reply.body) : QImage();
    if (image.isNull())
        co_return;
    // Stored before the signal, because listeners read it back through picture. The cache owns the
    // string and may drop older ones.
    pictures_.insert(address, new QString(toDataAddress(cutRound(image))));
    emit arrived(address);
}
