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
    const QList<Case> cases{
        {"", {}, ""},
        {"11:1,11:2", {{"11", "1"}, {"11", "2"}}, "11:1,11:2"},
        {":5,44:6", {{"", "5"}, {"44", "6"}}, ":5,44:6"}, // a Google player has no social id
        {"a:b:7", {{"a:b", "7"}}, "a:b:7"},
        {",,11:1,,", {{"11", "1"}}, "11:1"},
        {"11:,8", {{"", "8"}}, ":8"}, // a bare id, from before entries named the account
        {"11:1=7000,11:2=x,11:3=-5", {{"11", "1", 7000}, {"11", "2"}, {"11", "3"}}, "11:1=7000,11:2,11:3"},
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
    paid.forgetRefunds();
    EXPECT_EQ(paid.text(), "11:1,11:3,44:4,44:5");
}
