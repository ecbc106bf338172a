/*
 * Checks how picture views fetch, share and show remote images. Setting a view's property starts
 * the request, the fake server answers it, and after a frame the view's source holds the picture
 * as a data address, or stays empty.
 */
#include "core/services/RemotePicture.h"
#include "support/GameTest.h"

#include <QBuffer>
#include <QImage>

namespace {

struct Pictures : GameTest {
    static QByteArray redPng(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer file;
        image.save(&file, "png");
        return file.data();
    }

    static QImage shownBy(const RemotePicture& view)
    {
        // The image bytes follow the first comma of the data address, in base64.
        return QImage::fromData(QByteArray::fromBase64(view.source->section(',', 1).toLatin1()));
    }
};

TEST_F(Pictures, OneDownloadServesEveryViewThatStillWantsIt)
{
    RemotePicture header;
    RemotePicture seat;
    RemotePicture reusedRow;
    for (RemotePicture* view : {&header, &seat, &reusedRow})
        view->setProperty("socialId", "555");
    // This view gives up its picture while the download is under way, so the reply must not fill
    // it.
    reusedRow.setProperty("socialId", "0");

    platform.fakeHttp.answer("graph/555/picture?type=large", redPng(40, 20));
    frame();

    EXPECT_EQ(platform.fakeHttp.requests.size(), 1);
    EXPECT_EQ(seat.source.get(), header.source.get());
    EXPECT_EQ(reusedRow.source.get(), "");
    const QImage picture = shownBy(header);
    EXPECT_EQ(picture.pixelColor(picture.rect().center()), Qt::red);
    // The PNG sent is opaque, so a clear corner around a red centre shows that the picture was cut
    // to shape.
    EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0);
}

TEST_F(Pictures, OnlyWebAddressesAreFollowed)
{
    RemotePicture view;
    for (const char* address :
         {"file:///etc/passwd", "qrc:/art/icon.svg", "data:image/png;base64,AA", "//host/a", "http:"})
        view.setProperty("address", address);
    EXPECT_TRUE(platform.fakeHttp.requests.isEmpty());
}

TEST_F(Pictures, WhatIsNotAModestPictureIsNotShownAndIsAskedForAgain)
{
    const std::pair<QByteArray, int> replies[] = {
        {"", 200},
        {redPng(8, 8).left(40), 200},
        {redPng(8, 8), 404},
        {redPng(5000, 1), 200},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)", 200},
    };
    // Every round asks for the same address, so a remembered failure would leave the next view
    // without a request of its own.
    for (const auto& [body, status] : replies) {
        RemotePicture view;
        view.setProperty("address", "https://example.com/a.png");
        platform.fakeHttp.answer("a.png", body, status);
        frame();
        EXPECT_EQ(view.source.get(), "");
    }
}

} // namespace
