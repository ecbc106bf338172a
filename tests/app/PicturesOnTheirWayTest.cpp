/*
 * Follows leaderboard pictures whose replies arrive only after the panel has closed. The fixture
 * puts the panel's view in a window, answers the leaderboard request with a made-up board and
 * leaves the picture requests pending until the test answers them. The test closes the panel,
 * answers, and checks that the old view's pictures stay unwritten; it then deletes that view,
 * opens the panel again and expects the pictures to be there.
 */
#include "core/services/RemotePicture.h"
#include "core/web/WebRecords.h"
#include "home/panels/HomeSceneRank.h"
#include "support/GameTest.h"

#include <QBuffer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

/// The leaderboards in a window, as the game shows them, with pictures that arrive when the test says.
struct PicturesOnTheirWay : GameTest {
    static constexpr int kPlayers = 40;

    PicturesOnTheirWay()
    {
        qml.addImportPath("qrc:/qt/qml");
        QQmlComponent component(&qml);
        component.setData("import Zendral\nRankPanelView {}", QUrl());
        view.reset(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{"panel", QVariant::fromValue(&panel)}})));
        if (!view)
            ADD_FAILURE() << qPrintable(component.errorString());
        else
            view->setParentItem(window.contentItem());
        window.resize(1920, 1080);
    }

    static QByteArray board()
    {
        QList<DashboardPayload> players;
        for (int rank = 1; rank <= kPlayers; ++rank)
            players.append({.balance = "1000",
                            .id = 100 + rank,
                            .userid = QString::number(7000 + rank),
                            .username = QString("Player %1").arg(rank),
                            .avatar_id = "-2"});
        return toJson(DashboardHeader{{"0", players, true, "2026-02-24T20:03:04"}}).toUtf8();
    }

    static QByteArray picture()
    {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QBuffer file;
        image.save(&file, "png");
        return file.data();
    }

    /// Opens the boards, lays every row out and waits until the top player is chosen.
    void open()
    {
        panel.Display();
        platform.fakeHttp.answer("userleaderboard", board());
        run(2.1);
        layOut(*window.contentItem());
    }

    static void layOut(QQuickItem& item)
    {
        // The window is never shown, so no rendering polishes its items. Polishing can create
        // further items, such as a list's rows, so it comes before the children are read.
        item.ensurePolished();
        for (QQuickItem* child : item.childItems())
            layOut(*child);
    }

    /// Every picture under the item, in a view that QML has let go or not.
    static void collect(const QQuickItem& item, QList<QPointer<RemotePicture>>& pictures)
    {
        // Direct children only, since the recursion visits the items below; a deeper search would
        // list a picture once for each item above it.
        for (RemotePicture* picture : item.findChildren<RemotePicture*>(Qt::FindDirectChildrenOnly))
            pictures.append(picture);
        for (const QQuickItem* child : item.childItems())
            collect(*child, pictures);
    }

    // The guarded pointers turn null when a picture is deleted, so the test can hold them across
    // the closing.
    QList<QPointer<RemotePicture>> shownPictures() const
    {
        QList<QPointer<RemotePicture>> pictures;
        collect(*window.contentItem(), pictures);
        return pictures;
    }

    void answerEveryPicture()
    {
        // Requests that already have their reply are skipped, so each is completed once.
        for (const FakeHttp::Exchange& exchange : platform.fakeHttp.requestsTo("picture")) {
            if (!exchange.reply.isComplete())
                exchange.reply.complete({200, picture(), ""});
        }
        frame();
    }

    static bool wantsOne(const RemotePicture& picture)
    {
        return !picture.property("socialId").toString().isEmpty();
    }

    HomeSceneRank& panel = spawn<HomeSceneRank>();
    QQmlEngine qml;
    QQuickWindow window;
    // Declared last and so destroyed first, while the window and the QML engine it depends on
    // still exist.
    std::unique_ptr<QQuickItem> view;
};

TEST_F(PicturesOnTheirWay, APictureThatArrivesAfterTheBoardsClosedIsWrittenNowhereAndShownAtTheNextOpening)
{
    open();
    const QList<QPointer<RemotePicture>> closed = shownPictures();
    // The rows that are laid out, and the chosen player's portrait.
    const qsizetype wanting =
        std::ranges::count_if(closed, [](const auto& picture) { return wantsOne(*picture); });
    ASSERT_GT(wanting, 10);
    // The chosen player is shown twice, in a row and in the portrait, but asked for once: 15
    // pictures wanting one make 14 requests.
    EXPECT_EQ(platform.fakeHttp.requestsTo("picture").size(), wanting - 1);

    panel.OnRankingBtnClick("back");
    frame();
    answerEveryPicture();
    const auto isLeft = [](const auto& picture) { return !picture.isNull(); };
    const auto isWrittenInto = [](const auto& picture) { return picture && !picture->source->isEmpty(); };
    EXPECT_EQ(std::ranges::count_if(closed, isWrittenInto), 0);
    // QML deletes what it let go only when it next handles its events, which no frame does.
    EXPECT_EQ(std::ranges::count_if(closed, isLeft), closed.size());

    // Deletes the old view now; otherwise its pictures would be collected along with the new ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Only the leaderboard is answered this time, so a picture shown now comes from a reply that
    // arrived while the panel was closed.
    open();
    const QList<QPointer<RemotePicture>> reopened = shownPictures();
    EXPECT_GT(std::ranges::count_if(reopened, [](const auto& picture) { return wantsOne(*picture); }), 10);
    for (const RemotePicture* picture : reopened)
        EXPECT_EQ(picture->source->startsWith("data:image/png"), wantsOne(*picture));
}

} // namespace
