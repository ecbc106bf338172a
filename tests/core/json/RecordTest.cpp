/*
 * Reads JSON texts into small records and writes them back, so that one comparison of text covers
 * keys, order, numbers and escapes. The two readers differ in how they treat a value that does not
 * fit: fromJson refuses the whole text, while fromStoredJson gives a record in any case and leaves
 * defaults where values were lost. The last test covers texts that are cut to a length as they are
 * read.
 */
#include "core/json/Record.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

// Suits travel as numbers, and the quint8 sets their range. The 256 used below is one too many and
// would wrap round to 0, a valid suit, if it were not checked.
enum class Suit : quint8 { Clubs, Hearts };

struct Stake {
    QString spot;
    qint64 amount = 0;
    RECORD(spot, amount)
};

struct Envelope {
    QString type;
    RECORD(type)
};

// The keys of the base are written first, so "type" comes before "seat". The default seat is 3 and
// not 0, so a default that was kept can be told from a value that was zeroed.
struct Sample : Envelope {
    int seat = 3;
    bool open = false;
    Suit suit = Suit::Clubs;
    Stake largest;
    QList<Stake> stakes;
    QList<qint64> chips;
    DERIVED_RECORD(Envelope, seat, open, suit, largest, stakes, chips)
};

// Has the same keys as Shown but plain strings, so it can write a name of any length for Shown to
// read.
struct Sent {
    QString name;
    QString token;
    RECORD(name, token)
};

struct Shown {
    ShownText name;
    QString token;
    RECORD(name, token)
};

// An optional field is empty when its key is missing or null. In seats the elements are optional
// instead, so a null keeps its place within the list.
struct Maybe {
    std::optional<QList<qint64>> chips;
    std::optional<bool> open;
    std::optional<AnyList> any;
    QList<std::optional<int>> seats;
    RECORD(chips, open, any, seats)
};

// "refused" is not JSON, so it cannot be mistaken for the text of a record.
std::string rewritten(const QByteArray& text)
{
    const auto record = fromJson<Sample>(text);
    return record ? toJson(*record).toStdString() : "refused";
}

TEST(Record, KeepsKeyOrderExactNumbersAndEscapes)
{
    // The numbers are chosen to show any loss: the lowest int, the highest qint64, and
    // -9007199254740993, which a double cannot hold exactly.
    const char* text = R"({"type":"é \"\\\n","seat":-2147483648,"open":true,"suit":1,)"
                       R"("largest":{"spot":"tiep","amount":9223372036854775807},)"
                       R"("stakes":[{"spot":"","amount":-9007199254740993}],"chips":[1,2]})";
    EXPECT_EQ(rewritten(text), text);
}

TEST(Record, MissingNullAndUnknownKeysLeaveTheDefaults)
{
    const std::string defaults = R"({"type":"","seat":3,"open":false,"suit":0,)"
                                 R"("largest":{"spot":"","amount":0},"stakes":[],"chips":[]})";
    EXPECT_EQ(rewritten("{}"), defaults);
    // Keys are matched with their case, so "Seat" counts as unknown and seat stays 3. A null for a
    // whole record leaves that record's defaults.
    EXPECT_EQ(rewritten(R"({"type":null,"largest":null,"Seat":1,"other":[{}]})"), defaults);
    EXPECT_EQ(rewritten("{\"other\":" + QByteArray(30, '[') + QByteArray(30, ']') + "}"), defaults);
}

TEST(Record, AnOptionalTellsAMissingOrNullKeyFromAnyValue)
{
    // A list of mixed values is accepted for "any" and written back as [], so what survives is
    // that a list was there, not what it held. A 1 is refused for a bool, and an object for a
    // list.
    const std::pair<const char*, const char*> cases[] = {
        {"{}", R"({"chips":null,"open":null,"any":null,"seats":[]})"},
        {R"({"chips":null,"open":null,"any":null,"seats":[null,2]})",
         R"({"chips":null,"open":null,"any":null,"seats":[null,2]})"},
        {R"({"chips":[],"open":false,"any":[1,"x",{},[[]]]})",
         R"({"chips":[],"open":false,"any":[],"seats":[]})"},
        {R"({"chips":[7],"open":true,"any":[]})", R"({"chips":[7],"open":true,"any":[],"seats":[]})"},
        {R"({"chips":{}})", "refused"},
        {R"({"open":1})", "refused"},
        {R"({"any":{}})", "refused"},
        {R"({"any":"[]"})", "refused"},
        {R"({"seats":[1.5]})", "refused"},
    };
    for (const auto& [text, expected] : cases) {
        const auto record = fromJson<Maybe>(text);
        EXPECT_EQ(record ? toJson(*record).toStdString() : "refused", expected) << text;
    }
}

TEST(Record, RefusesWhatDoesNotFit)
{
    // Several texts miss by one step: 2147483648 is one above the highest int, and
    // 9223372036854775808 one above the highest qint64. The bytes C3 28 are not valid UTF-8, and
    // "{} {}" has more text after a complete object.
    for (const char* text :
         {"", "nonsense", "[]", "null", "{} {}", R"({"type":"cut)", "{\"type\":\"\xC3\x28\"}",
          R"({"type":7})", R"({"seat":"1"})", R"({"seat":1.5})", R"({"seat":2147483648})", R"({"open":1})",
          R"({"suit":256})", R"({"largest":[]})", R"({"stakes":{}})",
          R"({"stakes":[{"amount":9223372036854775808}]})", R"({"chips":[1,null]})"})
        EXPECT_EQ(rewritten(text), "refused") << text;
}

TEST(Record, RefusesNestingDeeperThanAnyMessageGoesBeforeBuildingIt)
{
    // A level costs the reader some 80 bytes; the socket lets a message of 16 MiB through. 32 levels are
    // read.
    EXPECT_NE(rewritten("{\"other\":" + QByteArray(31, '[') + QByteArray(31, ']') + "}"), "refused");
    // The outer object counts as a level: with 31 lists inside it the depth is 32 and the text is
    // read, with 32 lists it is 33 and refused. The last text nests 40 objects inside a known key,
    // so the limit holds there as well.
    for (const QByteArray& text :
         {QByteArray(16 << 20, '['), "{\"other\":" + QByteArray(32, '[') + QByteArray(32, ']') + "}",
          "{\"other\":" + QByteArray(33, '[') + QByteArray(33, ']') + "}",
          "{\"stakes\":[" + QByteArray(40, '{').replace("{", "{\"a\":") + "1" + QByteArray(40, '}') + "]}"}) {
        // The first text is 16 MiB long, so a failure prints just its beginning.
        EXPECT_EQ(rewritten(text), "refused") << text.left(60).toStdString();
        EXPECT_EQ(toJson(fromStoredJson<Sample>(text)), toJson(Sample{}));
    }
}

TEST(Record, AStoredRecordLosesOnlyTheValuesThatDoNotFit)
{
    const std::string defaults = R"({"type":"","seat":3,"open":false,"suit":0,)"
                                 R"("largest":{"spot":"","amount":0},"stakes":[],"chips":[]})";
    // A nested record loses just its bad field: "largest" keeps the amount 9 and drops the spot. A
    // list is lost whole for one bad element, so [1,null] becomes []. A text that breaks off gives
    // all defaults, even for the seat it had already named.
    const std::pair<const char*, std::string> cases[] = {
        {R"({"type":7,"seat":5,"open":1,"suit":256})",
         R"({"type":"","seat":5,"open":false,"suit":0,"largest":{"spot":"","amount":0},"stakes":[],"chips":[]})"},
        {R"({"chips":[1,2],"seat":"5","type":"a","open":true})",
         R"({"type":"a","seat":3,"open":true,"suit":0,"largest":{"spot":"","amount":0},"stakes":[],"chips":[1,2]})"},
        {R"({"largest":{"spot":1,"amount":9},"stakes":[{"spot":"b","amount":1},{"amount":"2"}],"chips":[1,null]})",
         R"({"type":"","seat":3,"open":false,"suit":0,"largest":{"spot":"","amount":9},"stakes":[],"chips":[]})"},
        {R"({"largest":[],"seat":2147483648,"stakes":[{"spot":"b","amount":1}]})",
         R"({"type":"","seat":3,"open":false,"suit":0,"largest":{"spot":"","amount":0},)"
         R"("stakes":[{"spot":"b","amount":1}],"chips":[]})"},
        {R"({"seat":1,)", defaults},
        {"[]", defaults},
        {"", defaults},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(toJson(fromStoredJson<Sample>(text)).toStdString(), expected) << text;
}

} // namespace

TEST(Record, AShownTextIsCutToItsLengthWithoutSplittingACharacter)
{
    constexpr qsizetype kLongest = ShownText::kLongest;
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E"); // two UTF-16 units, four UTF-8 bytes
    const QString euro = QString::fromUtf8("\xE2\x82\xAC");     // one unit, three bytes
    const QString longToken(kLongest * 2, 't');
    // The length counts UTF-16 units, not bytes, so euro signs are cut at the same count as plain
    // letters. When the first half of a pair would be the last unit to fit, the whole pair goes
    // and the text ends one unit short.
    const struct {
        const char* name;
        QString sent;
        QString kept;
    } cases[] = {
        {"at the length", QString(kLongest, 'a'), QString(kLongest, 'a')},
        {"longer", QString(kLongest * 5000, 'a') + "b", QString(kLongest, 'a')},
        {"a pair across the end", QString(kLongest - 1, 'a') + clef + "b", QString(kLongest - 1, 'a')},
        {"a pair at the end", QString(kLongest - 2, 'a') + clef + "b", QString(kLongest - 2, 'a') + clef},
        {"three bytes each", "a" + QString(kLongest + 9, euro[0]), "a" + QString(kLongest - 1, euro[0])},
        {"a pair after three bytes each", QString(kLongest - 1, euro[0]) + clef,
         QString(kLongest - 1, euro[0])},
        {"line breaks kept", "Ada\nLovelace", "Ada\nLovelace"},
    };
    for (const auto& c : cases) {
        // Sent writes both texts in full, so the cut can come just from reading into Shown. The
        // token is twice the limit and must arrive whole.
        const auto read = fromJson<Shown>(toJson(Sent{c.sent, longToken}));
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(read->name, c.kept) << c.name;
        EXPECT_EQ(read->token, longToken) << c.name << ": only shown texts are cut";
        EXPECT_EQ(ShownText(c.sent), c.kept) << c.name;
    }
}
