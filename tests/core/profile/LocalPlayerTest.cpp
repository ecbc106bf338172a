/*
 * Checks how the player's profile is stored and loaded, how balance and level progress move within
 * their limits, and where a payment ends up. The profile is static state of LocalPlayer, so the
 * tests set it on the class, save or load it, and compare it with the entries in the fake
 * settings. Saving has a second effect that the progress tests rely on: it brings the divisor for
 * the current level into force.
 */
#include "core/profile/LocalPlayer.h"

#include "core/RewardLink.h"
#include "core/profile/ProfileKeys.h"
#include "support/GameTest.h"

namespace {

using P = LocalPlayer;

struct Profile : GameTest {
    FakeSettings& settings = platform.fakeSettings;

    void saveAtLevel(qint64 level)
    {
        // The level alone does not change the band by which progress is divided, so the save has
        // to follow it.
        P::setLevel(level);
        P::SaveLocalPlayer();
    }
};

TEST_F(Profile, IsStoredUnder71KeysInTheirOwnForms)
{
    P::SaveLocalPlayer();

    // The total catches a key that was added or dropped, while the entries below are samples of
    // each form: numbers as text, True and False, plain integers, and times with their offset.
    EXPECT_EQ(settings.saved.size(), 71);
    const StoredSettings::Entries expected{
        {"_balance", "10000"},
        {"Money", "10000"},
        {"_level", "1"},
        {"_levelProgres", "0"},
        {"_sounds", "True"},
        {"_firstTime", "False"},
        {"_playeronserver", "False"},
        {"_googleonserver", "True"},
        {"_namedue", "False"},
        {"_namedrecord", ""},
        {"_avatarindex", -1},
        {"_previoustask4number", 9},
        {"_paidgifts", ""},
        {"_lastBouns", "2026-03-01T18:00:00+00:00"},
        {"_mystrytime", "2026-03-02T06:00:00+00:00"},
        {"_spinwheeltime", "2026-03-01T00:00:00+00:00"},
    };
    for (const QString& key : expected.keys())
        EXPECT_EQ(settings.saved.value(key), expected[key]) << qPrintable(key);
}

TEST_F(Profile, ComesBackExactlyAsItWasSaved)
{
    P::setBalance(kMostChips);
    // This fraction has no short decimal form, so the exact comparison at the end shows that no
    // digits are lost in storage.
    P::setLevelProgress(100.0F / 170);
    P::setLoggedIn(true);
    P::_name = "Zoë";
    P::_activetask3 = 7;
    P::SaveLocalPlayer();
    // Name and progress are wiped after the save, so they can come back just through the load.
    P::_name.clear();
    P::_levelProgres = 0;

    P::LoadLocalPlayer();

    EXPECT_EQ(ProfileKeys::entries(), settings.saved);
    EXPECT_EQ(P::_levelProgres, 100.0F / 170);
}

TEST_F(Profile, AnUnreadableEntryTakesItsDefaultAndTheOthersAreKept)
{
    // The form counts as well as the value: level 7 as a number is not taken where text is stored,
    // and gives 1. "FALSE" is read whatever its case, and the negative Money becomes 0.
    settings.setAll({{"_balance", "lots"},
                     {"Money", "-5"},
                     {"_level", 7},
                     {"_levelProgres", "nan"},
                     {"_sounds", "maybe"},
                     {"_ismusicenabled", "FALSE"},
                     {"chipstackstate", "0"},
                     {"_lastBouns", "yesterday"},
                     {"_fbLoginState", "?"},
                     {"_name", "Ann"}});

    P::LoadLocalPlayer();

    const auto loaded = ProfileKeys::entries();
    const StoredSettings::Entries expected{{"_balance", "10000"},
                                           {"Money", "0"},
                                           {"_level", "1"},
                                           {"_levelProgres", "0"},
                                           {"_sounds", "True"},
                                           {"_ismusicenabled", "False"},
                                           {"chipstackstate", 1},
                                           {"_lastBouns", "2026-03-01T18:00:00+00:00"},
                                           {"_fbLoginState", "False"},
                                           {"_name", "Ann"}};
    for (const QString& key : expected.keys())
        EXPECT_EQ(loaded.value(key), expected[key]) << qPrintable(key);
}

TEST_F(Profile, IsNotSavedBeforeItIsLoaded)
{
    // Before loading, the profile does not hold the player's stored values, and a save would write
    // over them.
    P::isInitialized = false;
    P::SaveLocalPlayer();
    EXPECT_TRUE(settings.saved.isEmpty());
}

TEST_F(Profile, TheBalanceStopsAtBothEnds)
{
    // The balance starts at 10000, so this would leave -1 and must stop at 0. From there the
    // second call reaches the upper end exactly, and one more chip changes nothing.
    P::addToBalance(-10'001);
    EXPECT_EQ(P::balance(), 0);
    P::addToBalance(kMostChips);
    P::addToBalance(1);
    EXPECT_EQ(P::balance(), kMostChips);
}

TEST_F(Profile, ProgressSlowsWithTheLevel)
{
    const struct {
        qint64 level;
        float divisor, offlineDivisor;
    } cases[] = {
        {.level = 1, .divisor = 100, .offlineDivisor = 960},
        {.level = 2, .divisor = 170, .offlineDivisor = 1160},
        {.level = 5, .divisor = 320, .offlineDivisor = 1340},
        {.level = 6, .divisor = 390, .offlineDivisor = 1540},
        {.level = 100, .divisor = 5390, .offlineDivisor = 9280},
        {.level = 101, .divisor = 5440, .offlineDivisor = 9340},
    };
    for (const auto& c : cases) {
        saveAtLevel(c.level);
        // Progress adds up, so it is set back to 0 before each measurement. At level 1 a gain of 4
        // gives 400 / 100 = 4 online and 400 / 960, about 0.42, offline. No level is reached, so
        // the callback can be empty.
        P::setLevelProgress(0);
        P::AppendProgress(4, {});
        EXPECT_EQ(P::levelProgress(), 400 / c.divisor) << c.level;
        P::setLevelProgress(0);
        P::AppendProgressOffline(4, {});
        EXPECT_EQ(P::levelProgress(), 400 / c.offlineDivisor) << c.level;
    }
}

TEST_F(Profile, ALevelUpDropsTheExcessAndKeepsTheBandUntilTheNextSave)
{
    saveAtLevel(1);
    P::setLevelProgress(99);
    QList<qint64> levelUps;
    // Reads the level inside the callback, which shows that it has already risen to 2 when the
    // callback runs.
    const auto onLevelUp = [&] { levelUps << P::level(); };

    // 99 + 400 / 100 is 103, past the 100 that ends a level. Progress restarts at 0, and the 3
    // left over are dropped.
    P::AppendProgress(4, onLevelUp);
    EXPECT_EQ(P::levelProgress(), 0);
    P::AppendProgress(3, onLevelUp);

    EXPECT_THAT(levelUps, testing::ElementsAre(2));
    // The divisor is 150 here, but 170 once level 2 has been saved: the new level counts at once,
    // while its band waits for the save.
    EXPECT_EQ(P::levelProgress(), 300.0F / 150);
}

} // namespace

TEST_F(Profile, APaymentReachesTheHolderOfTheBalanceAndIsStoredWithTheRewardRecords)
{
    struct Seat : ChipsHolder {
        bool holds = true;
        Chips balance = 4'000;
        bool receive(Chips amount) override
        {
            // When it holds the balance, the seat adds the amount to its own figure and copies
            // that into the profile. Returning false leaves the payment to the profile.
            if (holds)
                P::setBalance(balance += amount);
            return holds;
        }
        Chips onTable = 0;
        Chips balanceToStore() override { return P::balance() + onTable; }
    };
    struct Rewards : RewardLink {
        void SaveRewardData() override
        {
            P::_rewarddata = "stored";
            P::SaveLocalPlayer();
        }
        // Makes this object the one that answers RewardLink for as long as it lives.
        Linked linked{this};
    };

    // With no holder and no reward object, the payment goes straight to the profile and is stored:
    // 10000 + 500.
    P::payAndStore(500);
    EXPECT_EQ(settings.savedText("_balance"), "10500");

    Seat seat;
    P::holdChipsAt(&seat);
    // Built in place because its link keeps the object's own address. The optional lets the test
    // end it before the last payment.
    std::optional<Rewards> rewards{std::in_place};
    P::payAndStore(1'000);
    EXPECT_EQ(seat.balance, 5'000);
    // The seat's 4000 + 1000 replaces the profile's 10500, since the holder's figure is the one
    // that counts.
    EXPECT_EQ(settings.savedText("_balance"), "5000");
    EXPECT_EQ(settings.savedText("_rewarddata"), "stored");
    // The holder says what a game that ended now would leave, and the figure shown stays its own.
    seat.onTable = 300;
    P::SaveLocalPlayer();
    EXPECT_EQ(settings.savedText("_balance"), "5300");
    EXPECT_EQ(P::balance(), 5'000);
    seat.onTable = 0;

    // The seat now declines, so the profile adds the amount to its own 5000. The payment of 0
    // leaves the 6000 as it is.
    seat.holds = false;
    P::payAndStore(1'000);
    P::payAndStore(0);
    EXPECT_EQ(settings.savedText("_balance"), "6000");
    rewards.reset();

    // The holder was given by address, so it must be released before the seat goes out of scope.
    // With the reward object gone too, the payment has to store the profile by itself.
    P::releaseChips(&seat);
    P::payAndStore(1'000);
    EXPECT_EQ(seat.balance, 5'000);
    EXPECT_EQ(settings.savedText("_balance"), "7000");
}
