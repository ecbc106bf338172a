/*
 * Checks a list of gifts as it is stored in one text, where an entry holds an account, a colon, a
 * gift and sometimes "=" with a number. The first test parses and rewrites such texts. The second
 * runs one list through adding, asking and removing, so its expectations build on the steps before
 * them.
 */
#include "core/profile/PaidGifts.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using Entry = PaidGifts::Entry;

TEST(PaidGifts, TheStoredTextIsReadAndWrittenInItsOwnForm)
{
    struct Case {
        QString stored;
        QList<Entry> entries;
        QString written;
    };
    // The last colon ends the account, so "a:b:7" is gift 7 of "a:b". Entries without a gift
    // vanish, and "=x" or "=-5" leaves the entry with its default number.
    const QList<Case> cases{
        {.stored = "", .entries = {}, .written = ""},
        {.stored = "11:1,11:2", .entries = {{"11", "1"}, {"11", "2"}}, .written = "11:1,11:2"},
        // A Google player has no social id.
        {.stored = ":5,44:6", .entries = {{"", "5"}, {"44", "6"}}, .written = ":5,44:6"},
        {.stored = "a:b:7", .entries = {{"a:b", "7"}}, .written = "a:b:7"},
        {.stored = ",,11:1,,", .entries = {{"11", "1"}}, .written = "11:1"},
        // A bare id, from before entries named the account.
        {.stored = "11:,8", .entries = {{"", "8"}}, .written = ":8"},
        {.stored = "11:1=7000,11:2=x,11:3=-5",
         .entries = {{"11", "1", 7000}, {"11", "2"}, {"11", "3"}},
         .written = "11:1=7000,11:2,11:3"},
    };
    for (const Case& c : cases) {
        const PaidGifts paid = PaidGifts::fromText(c.stored);
        EXPECT_EQ(paid.entries(), c.entries) << c.stored.toStdString();
        EXPECT_EQ(paid.text(), c.written) << c.stored.toStdString();
    }
}

TEST(PaidGifts, EachAccountCountsAndSettlesOnlyItsOwn)
{
    PaidGifts paid = PaidGifts::fromText("11:1,44:2,11:3");
    // Gift 1 is already held for account 11, so this adds nothing.
    paid.add("44", "1");
    paid.add("44", "4");
    EXPECT_EQ(paid.text(), "11:1,44:2,11:3,44:4");
    EXPECT_EQ(paid.countOf("11"), 2);
    EXPECT_EQ(paid.countOf(""), 0);
    EXPECT_THAT(paid.giftsOf("44"), ElementsAre("2", "4"));
    EXPECT_TRUE(paid.holds("3"));

    // Only a list of the account itself can show that its gift is gone.
    EXPECT_THAT(paid.takenBy("11", {"3", "2"}), ElementsAre("1"));
    EXPECT_THAT(paid.takenBy("", {}), ElementsAre());

    EXPECT_TRUE(paid.remove("2"));
    EXPECT_FALSE(paid.remove("2"));
    EXPECT_EQ(paid.text(), "11:1,11:3,44:4");

    paid.add("44", "5", 300);
    // Drops the 300 but keeps gift 5 itself.
    paid.forgetRefunds();
    EXPECT_EQ(paid.text(), "11:1,11:3,44:4,44:5");
}
