#pragma once

#include "core/web/WebRecords.h"
#include "core/web/WebUrls.h"
#include "engine/Chips.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "platform/Http.h"

#include <QPointer>
#include <QStringList>

/// The client of the game server's web API. Each operation is a routine that the caller starts on itself:
/// the request leaves at once, and the reply is used in a later frame if the caller is still there.
/// Nothing is retried, and a reply that cannot be read changes nothing.
class CoreWebAPI : public Component {
    Q_OBJECT

public:
    using OnLeaderboard = std::function<void(const DashboardHeader&)>;
    /// Takes out of a fresh list of gifts those that are not to be shown.
    using GiftSieve = std::function<void(QList<GiftsPayload>&)>;

    static inline QPointer<CoreWebAPI> instance;

    explicit CoreWebAPI(Component* parent);

    /// Registers a guest, and saves the new server id, and a guest's name, in the profile. One registration
    /// at a time: while one is under way, this waits for it instead.
    Routine RigsterUser();

    /// Mirrors the profile to the server. `done` learns whether the server accepted it; an upload that
    /// could not leave was not accepted. `unpaid` chips go onto the record on top of the profile's: the
    /// caller pays them once the server has accepted them, so that the record never lacks them.
    Routine UpdateUserSeesion(std::function<void(bool accepted)> done = {}, Chips unpaid = 0) const;

    /// Whether an upload is on its way. Uploads may overtake each other, so the last one of an account waits
    /// for those before it, which end within the time limit of web requests.
    bool isUploading() const;

    /// The week's and the tournaments' best. The callback also gets a reply whose `success` is false.
    Routine UpdateDashboard(OnLeaderboard callBackSuccess) const;
    Routine TournmentLeaderboard(OnLeaderboard callBackSuccess) const;

    /// The same among these social ids. The callback gets only a successful reply.
    Routine GetFaceBookLeaderboard(QStringList FbList, OnLeaderboard callBackSuccess) const;
    Routine GetTournmentSocialLeaderboard(QStringList FbList, OnLeaderboard callBackSuccess) const;

    /// Empties `chatlist`, and fills it from the reply. `done` says whether the conversation was read.
    Routine FeedbackAllMessage(std::function<void(bool read)> done = {});
    /// `done` learns whether the server accepted the message.
    Routine SubmitFeekback(QString feedbackMessage, std::function<void(bool accepted)> done = {}) const;

    /// `done` learns false when the gift did not reach the server or the server refused it.
    Routine SendFriendGift(Gift gift, std::function<void(bool accepted)> done = {}) const;

    /// Replaces `RecievGift` and sets TAV_GameVar::GiftRecievedNo, with what `sieve` leaves of the list,
    /// while `userID` is the held social id. A request that fails leaves both, and `receivedGiftsRead`, as
    /// they were.
    Routine GetReceivedGifts(QString userID, GiftSieve sieve = {});
    /// What the server says of a gift that it was asked to take off its list.
    enum class Consumed {
        Taken,
        /// It did not list the gift: someone took it before this request came.
        NotListed,
        /// No answer that could be read: the server may have taken it or not.
        Unknown,
        /// The request never left, for the network was off or the server could not be reached: the server
        /// has not acted on it.
        NotSent
    };
    Routine ConsumeGift(QString comsumedGiftID, std::function<void(Consumed)> done = {}) const;

    /// Stores the profile in TAV_GameVar::PlayerData and then calls back.
    Routine OtherUserData(QString otheruserid, std::function<void()> OndataRecieve) const;

    const WebUrls urls;
    QList<FeedbackPayload> chatlist;
    QList<GiftsPayload> RecievGift;
    /// The account whose list `RecievGift` is, and how many lists have been read so far, so that a caller
    /// can tell a list read for it from one left over from before or read for another account.
    QString receivedGiftsOf;
    int receivedGiftsRead = 0;

private:
    Routine registerGuest() const;
    void forgetEndedUploads() const;

    RoutineHandle registration_;
    /// The replies of the uploads under way, and of those that have ended since the last look.
    mutable QList<Pending<HttpReply>> uploads_;
};
