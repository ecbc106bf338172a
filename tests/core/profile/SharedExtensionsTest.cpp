/*
 * Checks the helpers that turn chips, names and dates into text and back, and the totals of a
 * player's statistics. The date tests change the time zone of the whole process through TZ and set
 * it to UTC at their end, because local time decides how texts without an offset are read.
 */
#include "core/profile/SharedExtensions.h"

#include "core/profile/DateText.h"
#include "core/profile/PlayerStatistics.h"
#include "support/GameTest.h"

#include <ctime>

using namespace SharedExtensions;

TEST(NumberLabels, AreExactForEverySize)
{
    // The unit is chosen before rounding, so 999'999 becomes 1000K and not 1M. Halves round away
    // from zero: 1'005 gives 1.01K, though 1.005 as a double lies just below the half and would
    // print as 1.00. ToBT leaves amounts below a billion unshortened.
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
    // The last name guards against a pattern ending in "$", which also matches before a final
    // newline.
    for (const char* name : {"a b", "a_b", "Zoë", "abc\n"})
        EXPECT_FALSE(isAlphaNumeric(name)) << name;
}

TEST(DateTexts, NameOneInstantInEveryZoneAndReadTextsWithoutAnOffsetAsLocalTime)
{
    // Setting the variable alone is not enough; tzset makes the C library take up the new zone.
    const auto moveTo = [](const char* zone) {
        qputenv("TZ", zone);
        tzset();
    };
    moveTo("Europe/Berlin");
    // Berlin is one hour ahead of UTC in winter, so 18:00 without an offset is 17:00Z. On 25
    // October 02:30 comes twice, at 00:30Z and at 01:30Z, and the second is expected.
    const struct {
        const char* text;
        const char* instant;
    } reads[] = {
        {"2026-03-02T18:00:00-05:00", "2026-03-02T23:00:00Z"},
        {"2026-03-02T18:00:00Z", "2026-03-02T18:00:00Z"},
        {"2026-03-02T18:00:00", "2026-03-02T17:00:00Z"},
        {"3/2/2026 6:00:00 PM", "2026-03-02T17:00:00Z"},
        // The hour that summer time skips, as the clock showed it before the skip; the repeated hour, its
        // later instant.
        {"2026-03-29T02:30:00", "2026-03-29T01:30:00Z"},
        {"3/29/2026 2:30:00 AM", "2026-03-29T01:30:00Z"},
        {"2026-10-25T02:30:00", "2026-10-25T01:30:00Z"},
    };
    for (const auto& [text, instant] : reads)
        EXPECT_EQ(DateText::read(text).toUTC(), QDateTime::fromString(instant, Qt::ISODate)) << text;
    for (const char* text : {"", "soon", "2026-13-45T00:00:00", "2026-03-02T18:00:00+99:00", "3/2/2026 6 PM"})
        EXPECT_FALSE(DateText::read(text).isValid()) << text;

    const QDateTime evening = QDateTime::fromString("2026-03-02T23:00:00Z", Qt::ISODate);
    const std::pair<const char*, const char*> writes[] = {{"UTC", "2026-03-02T23:00:00+00:00"},
                                                          {"America/New_York", "2026-03-02T18:00:00-05:00"},
                                                          {"Asia/Kolkata", "2026-03-03T04:30:00+05:30"}};
    for (const auto& [zone, text] : writes) {
        moveTo(zone);
        EXPECT_EQ(DateText::write(evening), text);
        // Reading in another zone than the writing one shows that the offset in the text, not the
        // local zone, fixes the instant.
        moveTo("Asia/Tokyo");
        EXPECT_EQ(DateText::read(text), evening) << text;
    }
    moveTo("UTC");
}

TEST(DateTexts, KeepAStampUpToItsSlackAheadOfNowAndTakeOneFurtherAheadBack)
{
    using namespace std::chrono_literals;
    // The half second puts 18:00:01 exactly 500 ms ahead: no slack takes it back, 500 ms still
    // keeps it, so the limit itself is allowed. One day and one second later is 24 h and 500 ms
    // ahead, just too far.
    const QDateTime now = QDateTime::fromString("2026-03-02T18:00:00.500Z", Qt::ISODate);
    const QDateTime instead = now.addDays(-1);
    const struct {
        const char* stamp;
        std::chrono::milliseconds slack;
        bool takenBack;
    } cases[] = {
        {.stamp = "2026-03-02T17:00:00Z", .slack = 0ms, .takenBack = false},
        {.stamp = "2026-03-02T18:00:00Z", .slack = 0ms, .takenBack = false},
        {.stamp = "2026-03-02T18:00:01Z", .slack = 0ms, .takenBack = true},
        {.stamp = "2026-03-02T18:00:01Z", .slack = 500ms, .takenBack = false},
        {.stamp = "2026-03-03T18:00:00Z", .slack = 24h, .takenBack = false},
        {.stamp = "2026-03-03T18:00:01Z", .slack = 24h, .takenBack = true},
        {.stamp = "9999-12-31T23:59:59Z", .slack = 24h, .takenBack = true},
    };
    for (const auto& [written, slack, takenBack] : cases) {
        // The text is passed as a variable because readStamp rewrites it when it takes a stamp
        // back. A kept stamp stays as written, with its "Z" and not the "+00:00" that write would
        // give.
        QString stamp = written;
        const QDateTime read = DateText::readStamp(stamp, now, slack, instead);
        EXPECT_EQ(read, takenBack ? instead : DateText::read(written)) << written;
        EXPECT_EQ(stamp, takenBack ? DateText::write(instead) : QString(written)) << written;
    }
    // A text that cannot be read is neither replaced by the other date nor changed.
    QString unreadable = "soon";
    EXPECT_FALSE(DateText::readStamp(unreadable, now, 0ms, instead).isValid());
    EXPECT_EQ(unreadable, "soon");

    // Tokyo's midnight is still 07:00 on 2 March in Los Angeles, so converting to local time
    // before taking the date would give the wrong day.
    qputenv("TZ", "America/Los_Angeles");
    tzset();
    EXPECT_EQ(DateText::readDate("2026-03-03T00:00:00+09:00"), QDate(2026, 3, 3)) << "Tokyo's midnight";
    EXPECT_EQ(DateText::readDate("2026-03-03T00:00:00"), QDate(2026, 3, 3));
    EXPECT_FALSE(DateText::readDate("soon").isValid());
    qputenv("TZ", "UTC");
    tzset();
}

TEST(Statistics, SaturateInsteadOfOverflowing)
{
    PlayerStatistics stats;
    stats.recordWin(kMostChips);
    stats.recordWin(5);
    // Nothing has been bet yet, so the rate is 0 instead of a division by zero.
    stats.updateWinRate();
    EXPECT_EQ(stats.TwinAmt, kMostChips);
    EXPECT_EQ(stats.MaxWinNo, kMostChips);
    EXPECT_EQ(stats.Winrate, 0);

    stats.recordBet(10);
    // The largest win against a bet of 10 gives a percentage far beyond an int, so it stops at the
    // int's maximum.
    stats.updateWinRate();
    EXPECT_EQ(stats.Winrate, std::numeric_limits<int>::max());

    // The bets, 10 and kMostChips, stop at kMostChips too. Equal totals make 100 percent, which
    // needs care in 64 bits, as the won total times 100 would overflow.
    stats.recordBet(kMostChips);
    stats.updateWinRate();
    EXPECT_EQ(stats.Winrate, 100);
}
