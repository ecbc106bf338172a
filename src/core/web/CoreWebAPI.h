#pragma once

#include "core/web/WebRecords.h"
#include "core/web/WebUrls.h"
#include "engine/Chips.h"
#include "engine/Component.h"
#include "engine/Result.h"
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

    /// Called when an upload's turn has come, just before it is made; false sends nothing.
    using InTurn = std::function<bool()>;

    /// Mirrors the profile to the server. `done` learns whether the server accepted it; an upload that
    /// could not leave was not accepted. `unpaid` chips go onto the record on top of the profile's: the
    /// caller pays them once the server has accepted them, so that the record never lacks them.
    ///
    /// Uploads may overtake each other. One that must not be overtaken, such as the last one of an account
    /// or the one that names it on a record, is given `inTurn`: it waits until the uploads before it have
    /// ended, which they do within the time limit of web requests, and is made as the profile is then.
    Routine UpdateUserSeesion(std::function<void(bool accepted)> done = {}, Chips unpaid = 0,
                              InTurn inTurn = {}) const;

    /// The week's and the tournaments' best. The callback also gets a reply whose `success` is false.
    Routine UpdateDashboard(OnLeaderboard callBackSuccess) const;
    Routine TournmentLeaderboard(OnLeaderboard callBackSuccess) const;

    /// The same among these social ids. The callback gets only a successful reply.
    Routine GetFaceBookLeaderboard(QStringList FbList, OnLeaderboard callBackSuccess) const;
    Routine GetTournmentSocialLeaderboard(QStringList FbList, OnLeaderboard callBackSuccess) const;

    /// The feedback conversation of the profile's record, none when it could not be read or the profile
    /// has left that record since.
    Result<QList<FeedbackPayload>> FeedbackAllMessage() const;
    /// `done` learns whether the server accepted the message.
    Routine SubmitFeekback(QString feedbackMessage, std::function<void(bool accepted)> done = {}) const;

    /// `done` learns false when the gift did not reach the server or the server refused it.
    Routine SendFriendGift(Gift gift, std::function<void(bool accepted)> done = {}) const;

    /// The gifts that wait for the social account `userID`, as far as `sieve` leaves them, which also sets
    /// TAV_GameVar::GiftRecievedNo. None, and the count left as it was, when the request fails or the
    /// profile no longer holds that account: `sieve` sees the list of an account being settled all the same.
    Result<QList<GiftsPayload>> GetReceivedGifts(QString userID, GiftSieve sieve = {}) const;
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

private:
    Routine registerGuest() const;
    Routine readConversation(Pending<QList<FeedbackPayload>> conversation) const;
    Routine readReceivedGifts(QString userID, GiftSieve sieve, Pending<QList<GiftsPayload>> gifts) const;
    /// Whether an upload is on its way.
    bool isUploading() const;
    void forgetEndedUploads() const;

    RoutineHandle registration_;
    /// The replies of the uploads under way, and of those that have ended since the last look.
    mutable QList<Pending<HttpReply>> uploads_;
};
