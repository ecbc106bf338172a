#pragma once

#include "core/profile/PaidGifts.h"
#include "core/profile/PlayerFriend.h"
#include "engine/Chips.h"

#include <QList>
#include <QString>

#include <functional>

/// Keeps a figure of the player's balance of its own, which it writes to the profile, as the local seat at a
/// table does. Chips paid from elsewhere go through it, so that its figure never leaves them out.
class ChipsHolder {
public:
    /// Takes chips paid from outside its own play into its figure. Says whether it has also written them to
    /// the profile; if not, the profile takes them itself.
    virtual bool receive(Chips amount) = 0;
    /// The balance that the game leaves if it ends now, which the profile stores. It may differ from the
    /// figure shown, as at a table whose round is not yet paid.
    virtual Chips balanceToStore() = 0;

protected:
    ~ChipsHolder() = default;
};

/// The profile of the one player on this device. Its fields change in memory, on the main thread;
/// a change outlasts the process once SaveLocalPlayer has run. ProfileKeys lists the stored forms.
class LocalPlayer {
public:
    LocalPlayer() = delete;

    /// The values of _avatarindex that are not a built-in avatar.
    static constexpr int kNoAvatar = -1;
    static constexpr int kSocialPicture = -2;

    static void LoadLocalPlayer();

    /// Does nothing before the load, so that a blank profile never replaces a stored one. The balance that
    /// it stores is the one that the holder of the chips names, if one is set, while the profile goes on
    /// showing its own. What it stores is then shown at once on every screen, through the shown profile.
    static void SaveLocalPlayer();

    // No amount falls below 0, and no level below 1.
    static Chips balance() { return _balance; }
    static void setBalance(Chips value);
    static void addToBalance(Chips change);
    /// The one step by which a reward, a refund or a purchase pays: the chips reach the seat that holds the
    /// balance if there is one, and are stored at once with the reward records and whatever else the
    /// caller has changed in the profile, wherever the player is. An amount below 1 pays nothing, but
    /// still stores.
    static void payAndStore(Chips amount);
    /// Takes back chips that were paid in error, in the same way, and stores at once.
    static void chargeAndStore(Chips amount);
    /// Stores the whole profile with the reward records and statistics, so that neither is stored apart from
    /// the other.
    static void storeWithRewards();
    /// While a holder is set, chips paid go through it. Releasing a holder that is not set does nothing.
    static void holdChipsAt(ChipsHolder* holder) { holder_ = holder; }
    static void releaseChips(const ChipsHolder* holder);
    /// The chips paid since the game server was last sent the balance, which its figures therefore lack.
    static Chips paidSinceReport() { return paidSinceReport_; }
    static void noteBalanceReported() { paidSinceReport_ = 0; }

    static Chips Money() { return _botMoney; }
    static void setMoney(Chips value);
    static Chips TournmentWinAmount() { return _tournmentwin; }
    static void setTournmentWinAmount(Chips value);
    static Chips TournmentStatBalance() { return _tournmentstatValue; }
    static void setTournmentStatBalance(Chips value);
    static qint64 level() { return _level; }
    static void setLevel(qint64 value);
    static float levelProgress() { return _levelProgres; }
    static void setLevelProgress(float percent);
    static bool isLoggedIn();
    static void setLoggedIn(bool loggedIn);

    /// The level as last saved, which lags behind a level-up until the next save.
    static int storedLevel();

    /// The band, 0 to 17, of the stored level.
    static int FindIndex();

    /// Adds the progress of one staked line, whose size class is 1 to 4. At 100 percent the level
    /// rises by one, the excess is dropped and OnLevelUp runs.
    static void AppendProgress(int chipIndex, const std::function<void()>& OnLevelUp);

    /// The same at the slower pace of the 2D offline table.
    static void AppendProgressOffline(int chipIndex, const std::function<void()>& OnLevelUp);

    // Identity.
    static inline QString _name;
    static inline QString _emailid;
    static inline QString _serverID;
    static inline QString _facebookID;
    static inline QString _googleid;
    static inline QString _imageURL;
    static inline QString _fbLoginState;
    /// The server has said which record is the social account's: until then its id is uploaded nowhere.
    static inline bool _fbIDonserve = false;
    /// The same for the Google account.
    static inline bool _googleIDonserve = true;
    /// The record on which an upload has named the social account before the server said which record is
    /// the account's; empty when none has.
    static inline QString _namedOnRecord;
    /// The social account's name was asked for and has not come: it is asked again until it does.
    static inline bool _nameDue = false;
    static inline bool isLoginscreen = false;
    static inline int _avatarindex = 0;

    // Wealth and level. Change these through their setters only.
    static inline Chips _balance = 0;
    static inline Chips _botMoney = 0;
    static inline Chips _tournmentwin = 0;
    static inline Chips _tournmentstatValue = 0;
    static inline qint64 _level = 0;
    static inline float _levelProgres = 0;

    // Settings.
    static inline bool _sounds = false;
    static inline bool _ismusicenabled = false;
    static inline bool _notifications = false;
    static inline int _language = 0;
    static inline int chipstackstate = 0;

    // When each timed prize was last taken, and the current daily-task day, as DateText.
    static inline QString _lastBouns;
    static inline QString _mystrytime;
    static inline QString _spinwheeltime;
    static inline QString _dailytasktime;

    // Daily tasks.
    static inline Chips _dailybettask1 = 0;
    static inline Chips _dailywintask1 = 0;
    static inline bool _dailyroundtask2 = false;
    static inline bool _dailybetspottask3 = false;
    static inline bool _dailybetunlocktask4 = false;
    static inline int dailyaskgiftcount = 0;
    static inline int dailysendgiftcount = 0;
    static inline int _activetask1 = 0;
    static inline int _activetask2 = 0;
    static inline int _activetask3 = 0;
    static inline int _activetask4 = 0;
    static inline bool _task1completed = false;
    static inline bool _task2completed = false;
    static inline bool _task3completed = false;
    static inline bool _task4completed = false;
    static inline bool _collectedtask1 = false;
    static inline bool _collectedtask2 = false;
    static inline bool _collectedtask3 = false;
    static inline bool _collectedtask4 = false;
    static inline Chips _dailytaskreward1 = 0;
    static inline Chips _dailytaskreward2 = 0;
    static inline Chips _dailytaskreward3 = 0;
    static inline Chips _dailytaskreward4 = 0;
    static inline bool _previoustask4complete = false;
    static inline int _previoustask4number = 0;

    // The statistics and the reward ladder, as JSON texts.
    static inline QString _playerstats;
    static inline QString _rewarddata;
    static inline QString _rewardsatus;
    static inline QString _rewardprevious;

    /// Gifts already paid that the server may still list.
    static inline PaidGifts _paidgifts;

    // Counters and one-time flags.
    static inline qint64 _logincount = 0;
    static inline int gameplayerofflineno = 0;
    static inline int gameplayeronlineno = 0;
    static inline int _rewardcompletedno = 0;
    static inline int reviewValue = 6;
    static inline bool _firstTime = false;
    static inline bool _firstcouchcase = false;
    static inline bool _mystrygiftcreted = false;
    static inline bool onMystrySceneLoad = false;
    static inline bool _isbuyer = false;
    static inline bool _willnotRate = false;
    static inline bool callIOSRatingScreen = false;
    static inline bool reviewCheck = false;

    // Never stored.
    static inline bool isInitialized = false;
    static inline QList<PlayerFriend> friends;

private:
    static inline ChipsHolder* holder_ = nullptr;
    static inline Chips paidSinceReport_ = 0;
};
