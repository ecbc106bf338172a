#include "core/profile/SharedExtensions.h"

#include "core/profile/DateText.h"
#include "core/profile/PlayerStatistics.h"
#include "support/GameTest.h"

using namespace SharedExtensions;

TEST(NumberLabels, AreExactForEverySize)
{
    const struct {
        Chips amount;
        QString kmb, kmbt, bt;
    } cases[] = {
        {0, "0", "0", "0"},
        {-999, "-999", "-999", "-999"},
        {1'000, "1K", "1K", "1000"},
        {1'005, "1.01K", "1.01K", "1005"},
        {1'234, "1.23K", "1.23K", "1234"},
        {-1'235, "-1.24K", "-1.24K", "-1235"},
        {1'500, "1.5K", "1.5K", "1500"},
        {999'999, "1000K", "1000K", "999999"},
        {12'345'678, "12.35M", "12.35M", "12345678"},
        {999'999'999, "1000M", "1000M", "999999999"},
        {1'234'567'890, "1.23B", "1.23B", "1.23B"},
        {5'000'000'000'000, "5000B", "5T", "5T"},
        {kMostChips, "9223372036.85B", "9223372.04T", "9223372.04T"},
        {kFewestChips, "-9223372036.85B", "-9223372.04T", "-9223372.04T"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToKMB(c.amount), c.kmb);
        EXPECT_EQ(ToKMBT(c.amount), c.kmbt);
        EXPECT_EQ(ToBT(c.amount), c.bt);
    }
}

TEST(Names, MayHoldOnlyPlainLettersAndDigits)
{
    for (const char* name : {"", "Guest1234"})
        EXPECT_TRUE(isAlphaNumeric(name)) << name;
    for (const char* name : {"a b", "a_b", "Zoë", "abc\n"})
        EXPECT_FALSE(isAlphaNumeric(name)) << name;
}

TEST(DateTexts, AreReadInBothFormsAndWrittenInOne)
{
    for (const char* text : {"2026-03-02T18:00:00", "3/2/2026 6:00:00 PM"})
        EXPECT_EQ(DateText::write(DateText::read(text)), "2026-03-02T18:00:00");
    for (const char* text : {"", "soon", "2026-13-45T00:00:00"})
        EXPECT_FALSE(DateText::read(text).isValid()) << text;
}

TEST(Statistics, SaturateInsteadOfOverflowing)
{
    PlayerStatistics stats;
    stats.recordWin(kMostChips);
    stats.recordWin(5);
    stats.updateWinRate();
    EXPECT_EQ(stats.TwinAmt, kMostChips);
    EXPECT_EQ(stats.MaxWinNo, kMostChips);
    EXPECT_EQ(stats.Winrate, 0);

    stats.recordBet(10);
    stats.updateWinRate();
    EXPECT_EQ(stats.Winrate, std::numeric_limits<int>::max());

    stats.recordBet(kMostChips);
    stats.updateWinRate();
    EXPECT_EQ(stats.Winrate, 100);
}
