#pragma once

#include "core/json/Record.h"

#include <QList>

/// This game's id on the server, in paths and in the `appid` of bodies.
inline constexpr char GameAppId[] = "9";

/// The envelope of every reply of the web API.
template <typename Payload>
struct WebReplyHeader {
    ShownText message;
    Payload payload;
    bool success = false;
    /// Leaderboards and profiles only: when the leaderboard's week began.
    QString timeleft;
    RECORD(message, payload, success, timeleft)
};

/// A row of a leaderboard, or another player's profile. Amounts and counts are decimal texts.
struct DashboardPayload {
    QString appid;
    ShownText balance;
    QString userstats, gameplayedOffline, gameplayedonline, gameplayedpractice;
    qint64 id = 0;
    ShownText level;
    QString login_count;
    /// The player's id on the social network.
    QString userid;
    ShownText username, wins;
    QString avatar_id;
    /// Tournament winnings.
    ShownText multibalance;
    RECORD(appid, balance, userstats, gameplayedOffline, gameplayedonline, gameplayedpractice, id, level,
           login_count, userid, username, wins, avatar_id, multibalance)
};

/// The state of the daily tasks, which ends an upload and an account. Flags are "True" or "False".
struct DailyTaskTexts {
    QString _dailybettask1, _dailywintask1, _dailyroundtask2, _dailybetspottask3, _dailybetunlocktask4;
    QString _task1completed, _task2completed, _task3completed, _task4completed;
    QString _collectedtask1, _collectedtask2, _collectedtask3, _collectedtask4;
    QString _language;
    QString _activetask1, _activetask2, _activetask3, _activetask4;
    QString _previoustask4number;
    QString _dailytaskreward1, _dailytaskreward2, _dailytaskreward3, _dailytaskreward4;
    QString _previoustask4complete;
    RECORD(_dailybettask1, _dailywintask1, _dailyroundtask2, _dailybetspottask3, _dailybetunlocktask4,
           _task1completed, _task2completed, _task3completed, _task4completed, _collectedtask1,
           _collectedtask2, _collectedtask3, _collectedtask4, _language, _activetask1, _activetask2,
           _activetask3, _activetask4, _previoustask4number, _dailytaskreward1, _dailytaskreward2,
           _dailytaskreward3, _dailytaskreward4, _previoustask4complete)
};

/// An account, as a registration or a lookup returns it.
struct RegisterUserPayload : DailyTaskTexts {
    QString balance, userstats, avatar_id;
    qint64 id = 0;
    QString level, login_count, userid, username, gameplayedOffline, gameplayedonline;
    QString _rewardprevious, _rewardsatus, _rewarddata, multibalance;
    DERIVED_RECORD(DailyTaskTexts, balance, userstats, avatar_id, id, level, login_count, userid, username,
                   gameplayedOffline, gameplayedonline, _rewardprevious, _rewardsatus, _rewarddata,
                   multibalance)
};

/// What an upload holds before the daily tasks.
struct ProfileTexts {
    QString username, userstats, email, balance;
    QString appid = GameAppId;
    QString gameplayedOffline, gameplayedonline, gameplayedpractice, level, userid, platform, avatar_id;
    QString _rewardprevious, _rewardsatus, _rewarddata, multibalance;
    RECORD(username, userstats, email, balance, appid, gameplayedOffline, gameplayedonline,
           gameplayedpractice, level, userid, platform, avatar_id, _rewardprevious, _rewardsatus, _rewarddata,
           multibalance)
};

/// The upload that mirrors the whole profile to the server.
struct UserSession : ProfileTexts, DailyTaskTexts {
    bool visitFields(auto visitor)
    {
        return ProfileTexts::visitFields(visitor) && DailyTaskTexts::visitFields(visitor);
    }
    bool visitFields(auto visitor) const
    {
        return ProfileTexts::visitFields(visitor) && DailyTaskTexts::visitFields(visitor);
    }
};

/// A new gift of chips, or a request for some, between two social ids.
struct Gift {
    static constexpr int kChips = 1;
    static constexpr int kRequest = 3;

    /// The amount as decimal text; "0" in a request.
    QString giftname;
    QString from_username;
    QString giftfrom;
    QString giftto;
    int gifttype = kChips;
    QString appid = GameAppId;
    qint64 giftid = 0;
    RECORD(giftname, from_username, giftfrom, giftto, gifttype, appid, giftid)
};

/// A gift or request that waits for the player.
struct GiftsPayload {
    QString appid;
    ShownText from_username;
    QString giftfrom;
    qint64 giftid = 0;
    ShownText giftname;
    QString giftto;
    int gifttype = 0;
    RECORD(appid, from_username, giftfrom, giftid, giftname, giftto, gifttype)
};

/// One message of the conversation with the operator.
struct FeedbackPayload {
    QString appid;
    QString userid;
    ShownText name;
    ShownText message;
    QString location;
    QString language;
    QString messagetype;
    RECORD(appid, userid, name, message, location, language, messagetype)
};

/// Asks for the leaderboard of these social ids.
struct FriendsQuery {
    QString appid = GameAppId;
    QList<QString> list;
    RECORD(appid, list)
};

struct UserRegistrationHeader : WebReplyHeader<RegisterUserPayload> {};
struct DashboardHeader : WebReplyHeader<QList<DashboardPayload>> {};
struct OtherPlayerHeader : WebReplyHeader<DashboardPayload> {};
struct ReceivedGiftsHeader : WebReplyHeader<QList<GiftsPayload>> {};
struct FeedbackHeader : WebReplyHeader<QList<FeedbackPayload>> {};
