/*
 * Keeps source in step with the wished picture: a changed wish, an arrival and a return to a
 * window all lead to showWhatIsKnown. The PictureLoader must exist before the first RemotePicture
 * is made.
 */
#include "core/services/RemotePicture.h"

#include "core/services/PictureLoader.h"

#include <QQuickWindow>

RemotePicture::RemotePicture(QObject* parent) : QObject(parent)
{
    connect(this, &RemotePicture::wishChanged, this, &RemotePicture::showWhatIsKnown);
    connect(PictureLoader::instance, &PictureLoader::arrived, this, [this](const QString& address) {
        // The loader announces every arrival to every wish, so others are ignored.
        if (address == wantedAddress())
            showWhatIsKnown();
    });
}

void RemotePicture::componentComplete()
{
    holder_ = qobject_cast<QQuickItem*>(parent());
    if (!holder_)
        return;
    connect(holder_, &QQuickItem::windowChanged, this, [this](const QQuickWindow* window) {
        if (window)
            showWhatIsKnown();
    });
}

bool RemotePicture::isHeld() const
{
    return !holder_ || holder_->window();
}

QString RemotePicture::wantedAddress() const
{
    // A usable social id wins over the address.
    const QString social = PictureLoader::socialPictureAddress(socialId_);
    return social.isEmpty() ? address_ : social;
}

void RemotePicture::showWhatIsKnown()
{
    if (!isHeld())
        return;
    PictureLoader::instance->request(wantedAddress());
    // Empties source until a newly wished picture arrives, so the previous one does not linger.
    source = PictureLoader::instance->picture(wantedAddress());
}
