/*
 * Stores the server's accounts, gifts, feedback and people in SQLite and reads them back as
 * records. Writes cut the texts, turn the record into JSON and go through run(); reads go through
 * select(), which parses the JSON again. The plain columns serve only to search and sort. A failed
 * statement throws from run(), so the other methods check no errors themselves. The constructor
 * creates the tables and, in a new database, fills in some ready-made players.
 */
#include "devserver/web/Database.h"

#include "core/profile/PlayerStatistics.h"
#include "devserver/StoredText.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QtEndian>

namespace {

// Each record is kept whole, as the JSON that the game sent, beside the columns that are searched.
constexpr std::array kSchema{
    "PRAGMA synchronous = OFF",
    "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, social_id TEXT, email TEXT,"
    " balance INTEGER, winnings INTEGER, uploaded_at INTEGER, record TEXT)",
    "CREATE TABLE IF NOT EXISTS gifts (id INTEGER PRIMARY KEY AUTOINCREMENT, receiver TEXT, record TEXT)",
    "CREATE TABLE IF NOT EXISTS feedback (id INTEGER PRIMARY KEY, author TEXT, record TEXT)",
    "CREATE TABLE IF NOT EXISTS people (id TEXT UNIQUE, record TEXT)",
};

// linkedAccount() looks only at upload times above 0, so ready-made players and new guests cannot
// be found by identity until a game uploads them.
constexpr qint64 kNeverUploaded = 0;
// The eight regulars take 1001 to 1008, so the first guest of a new database is 1009.
constexpr qint64 kFirstAccountId = 1001;

// A ready-made player, so that the boards and the friends list are not empty at first.
struct Regular {
    const char* name;
    Chips balance;
    Chips winnings;
    int level;
    int avatar;
};

// Balance and winnings are ordered differently on purpose of the two boards: Isolde Marchetti
// leads the first with 48'250'000 and Rafael Okonkwo the second with 7'480'000.
constexpr std::array<Regular, 8> kRegulars{{{"Isolde Marchetti", 48'250'000, 3'120'000, 42, 1},
                                            {"Rafael Okonkwo", 21'900'000, 7'480'000, 35, 2},
                                            {"Yumiko Hale", 6'740'000, 960'000, 27, 3},
                                            {"Casper Lindqvist", 1'380'000, 1'540'000, 19, 0},
                                            {"Noor Castellan", 452'000, 88'000, 12, 4},
                                            {"Bastian Reyes", 96'500, 24'500, 8, 2},
                                            {"Wren Adeyemi", 31'200, 6'000, 5, 3},
                                            {"Tobias Quill", 7'400, 1'200, 2, 0}}};

// The record holds its numbers as text. The userid "0" stands for no social id, and
// linkedAccount() never matches it.
UserSession sessionOf(const QString& name, Chips balance, int level)
{
    return {{.username = name,
             .balance = QString::number(balance),
             .level = QString::number(level),
             .userid = "0",
             .avatar_id = "-1",
             .multibalance = "0"},
            {}};
}

UserSession sessionOf(const Regular& regular)
{
    // Derives a plausible history from level and balance. Isolde, at level 42, gets 42 * 37 = 1554
    // rounds, bets of 3 times her balance as 42 % 3 is 0, and 21 rewards. The qint64 factors keep
    // the products from being computed as int.
    PlayerStatistics statistics{.TRoundNo = regular.level * qint64{37},
                                .TBetAmt = regular.balance * (regular.level % 3 + 3),
                                .TwinAmt = regular.balance * 2,
                                .RewardNo = regular.level / 2,
                                .TourPlayNo = regular.level,
                                .MpPlayedNo = regular.level * qint64{4}};
    statistics.updateWinRate();
    UserSession session = sessionOf(regular.name, regular.balance, regular.level);
    // The same id under which seed() adds the person, so a friends board can match the account to
    // them.
    session.userid = Person::named(regular.name).id;
    session.avatar_id = QString::number(regular.avatar);
    session.multibalance = QString::number(regular.winnings);
    session.userstats = toJson(statistics);
    return session;
}

} // namespace

Person Person::named(const QString& name, const QString& provider)
{
    // Eight digits, because a friend types the id as a room's code.
    const QByteArray hash =
        QCryptographicHash::hash((provider + '/' + name).toUtf8(), QCryptographicHash::Sha256);
    // The remainder lies between 0 and 89'999'999, so the id runs from 10000000 to 99999999 and
    // never has a leading zero. The provider is hashed too, which gives the same name another id
    // under another provider.
    return {QString::number(10'000'000 + qFromBigEndian<quint64>(hash.constData()) % 90'000'000), name};
}

// Uses Qt's default connection, so there can be only one Database at a time, and it belongs to the
// thread that creates it.
Database::Database(const QString& folder) : connection_(QSqlDatabase::addDatabase("QSQLITE"))
{
    // SQLite creates a missing file but not a missing folder.
    QDir().mkpath(folder);
    connection_.setDatabaseName(folder + "/devserver.sqlite");
    if (!connection_.open())
        throw std::runtime_error("cannot open " + connection_.databaseName().toStdString());
    for (const char* statement : kSchema)
        run(statement);
    // Nothing here deletes people, so a database that has been seeded is not seeded again.
    if (people().isEmpty())
        seed();
}

// Binds the values to the question marks in their order. A failed prepare and a failed execution
// end in the same exception, with the text of the database's error.
QSqlQuery Database::run(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(connection_);
    const bool prepared = query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!prepared || !query.exec())
        throw std::runtime_error("database: " + query.lastError().text().toStdString());
    return query;
}

/// Reads the rows of "SELECT id, record", and gives each record that has a number its row's.
template <typename Row>
QList<Row> Database::select(const QString& sql, const QVariantList& values)
{
    QList<Row> rows;
    for (QSqlQuery query = run(sql, values); query.next();) {
        // A record that cannot be read becomes a default one, so the row still counts and can
        // still get its number.
        Row& row = rows.emplace_back(fromJson<Row>(query.value(1).toString()).value_or(Row()));
        // The number of a new gift or guest is known only after the insert, so the stored JSON
        // cannot be relied on for it. The choice is made at compile time by the fields that Row
        // has; Person has neither field and keeps the id from its record.
        if constexpr (requires { row.giftid; })
            row.giftid = query.value(0).toLongLong();
        else if constexpr (requires { row.login_count; })
            row.id = query.value(0).toLongLong();
    }
    return rows;
}

void Database::seed()
{
    qint64 id = kFirstAccountId;
    for (const Regular& regular : kRegulars) {
        // Fixed ids let a seeding that stopped before its first person run again without doubling
        // an account.
        store(id++, sessionOf(regular), kNeverUploaded);
        addPerson(Person::named(regular.name));
    }
}

// A null id makes SQLite pick the next number, which is returned. An id that exists has its whole
// row replaced, upload time included.
qint64 Database::store(const QVariant& id, const UserSession& upload, qint64 uploadedAt)
{
    const UserSession session = cutTexts(upload);
    // Of a userid such as "123,456" only "123" is searchable, while the record keeps it all. A
    // balance that is not a number sorts as 0.
    const QVariantList values{id,
                              session.userid.section(',', 0, 0),
                              session.email,
                              session.balance.toLongLong(),
                              session.multibalance.toLongLong(),
                              uploadedAt,
                              toJson(session)};
    return run("REPLACE INTO accounts VALUES (?, ?, ?, ?, ?, ?, ?)", values).lastInsertId().toLongLong();
}

// Takes two writes because the name contains the number: an empty row obtains 1009, say, and is
// then replaced by "Guest1009" with 10'000 chips at level 1.
RegisterUserPayload Database::createGuest()
{
    const qint64 id = store({}, {}, kNeverUploaded);
    store(id, sessionOf("Guest" + QString::number(id), 10'000, 1), kNeverUploaded);
    return select<RegisterUserPayload>("SELECT id, record FROM accounts WHERE id = ?", {id}).first();
}

void Database::upload(qint64 id, const UserSession& session)
{
    // The time of upload is what makes the account linkable. An id without a row gets a new one.
    store(id, session, QDateTime::currentMSecsSinceEpoch());
}

std::optional<RegisterUserPayload> Database::linkedAccount(Identity kind, const QString& identity)
{
    // A column name cannot be bound like a value, so it is joined into the statement, from one of
    // these two constants.
    const QString column = kind == Identity::Social ? "social_id" : "email";
    // When several accounts share the identity, the one uploaded last comes first and is returned.
    const auto rows =
        select<RegisterUserPayload>("SELECT id, record FROM accounts WHERE uploaded_at > 0 AND " + column +
                                        " = ? ORDER BY uploaded_at DESC",
                                    {identity});
    // A guest uploads "0" for the social id that they lack.
    return rows.isEmpty() || identity == "0" ? std::nullopt : std::optional(rows.first());
}

std::optional<DashboardPayload> Database::profile(qint64 id)
{
    const auto rows = select<DashboardPayload>("SELECT id, record FROM accounts WHERE id = ?", {id});
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

// Returns the whole table, not just the top, because callers work out a player's rank from their
// position. Equal amounts go by the lower id.
QList<DashboardPayload> Database::ranking(Board board)
{
    return select<DashboardPayload>(board == Board::Balance
                                        ? "SELECT id, record FROM accounts ORDER BY balance DESC, id"
                                        : "SELECT id, record FROM accounts ORDER BY winnings DESC, id");
}

void Database::addGift(const Gift& sent)
{
    // Cut before the receiver is taken from it, so that the column and the record agree.
    const Gift gift = cutTexts(sent);
    run("INSERT INTO gifts (receiver, record) VALUES (?, ?)", {gift.giftto, toJson(gift)});
}

QList<GiftsPayload> Database::giftsFor(const QString& socialId)
{
    // The inner query picks the newest and the outer one turns them round. Of gifts 1 to 130,
    // those from 31 to 130 are returned, in that order.
    return select<GiftsPayload>("SELECT id, record FROM (SELECT id, record FROM gifts WHERE receiver = ?"
                                " ORDER BY id DESC LIMIT ?) ORDER BY id",
                                {socialId, qlonglong{kMostListed}});
}

// False when the gift is already gone, so it can be redeemed only once. The table's AUTOINCREMENT
// never reuses a number, so a repeated request cannot hit a later gift.
bool Database::consumeGift(qint64 id)
{
    return run("DELETE FROM gifts WHERE id = ?", {id}).numRowsAffected() > 0;
}

void Database::addFeedback(const FeedbackPayload& sent)
{
    const FeedbackPayload message = cutTexts(sent);
    run("INSERT INTO feedback (author, record) VALUES (?, ?)", {message.userid, toJson(message)});
}

QList<FeedbackPayload> Database::feedbackOf(const QString& serverId)
{
    return select<FeedbackPayload>("SELECT id, record FROM (SELECT id, record FROM feedback WHERE author = ?"
                                   " ORDER BY id DESC LIMIT ?) ORDER BY id",
                                   {serverId, qlonglong{kMostListed}});
}

void Database::addPerson(const Person& named)
{
    const Person person = cutTexts(named);
    // Replacing deletes the old row and inserts a new one with a higher rowid. Signing in again
    // thus moves a person to the front of people().
    run("REPLACE INTO people VALUES (?, ?)", {person.id, toJson(person)});
}

std::optional<Person> Database::person(const QString& id)
{
    const auto rows = select<Person>("SELECT id, record FROM people WHERE id = ?", {id});
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

QList<Person> Database::people()
{
    return select<Person>("SELECT id, record FROM people ORDER BY rowid DESC LIMIT ?",
                          {qlonglong{kMostListed}});
}
