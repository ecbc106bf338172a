#include "core/services/RemotePicture.h"

#include "core/services/PictureLoader.h"

RemotePicture::RemotePicture(QObject* parent) : QObject(parent)
{
    connect(this, &RemotePicture::wishChanged, this, [this] {
        PictureLoader::instance->request(wantedAddress());
        showWhatIsKnown();
    });
    connect(PictureLoader::instance, &PictureLoader::arrived, this, [this](const QString& address) {
        if (address == wantedAddress())
            showWhatIsKnown();
    });
}

QString RemotePicture::wantedAddress() const
{
    const QString social = PictureLoader::socialPictureAddress(socialId_);
    return social.isEmpty() ? address_ : social;
}

void RemotePicture::showWhatIsKnown()
{
    source = PictureLoader::instance->picture(wantedAddress());
}
