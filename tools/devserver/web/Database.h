#pragma once

#include "core/web/WebRecords.h"

#include <QSqlDatabase>
#include <QVariantList>

class QSqlQuery;

/// Somebody on the stand-in social network.
struct Person {
    QString id;
    QString name;
    RECORD(id, name)

    /// A name always has the same id.
    static Person named(const QString& name, const QString& provider = {});
};

/// The accounts, gifts, feedback and social network, in one SQLite file. Every text is stored cut as the game
/// reads it.
class Database {
public:
    /// What one list that a client is sent holds at most: more rows than a player looks through, and at most
    /// about 8.5 MB of the longest texts, JSON-escaped at 6 bytes a character, under the game's 16 MiB bound
    /// on a reply. The newest are kept.
    static constexpr qsizetype kMostListed = 100;

    enum class Board { Balance, Tournament };
    enum class Identity { Social, Email };

    /// Throws when the file cannot be used.
    explicit Database(const QString& folder);

    RegisterUserPayload createGuest();
    void upload(qint64 id, const UserSession& session);

    /// The account that was last uploaded under the identity.
    std::optional<RegisterUserPayload> linkedAccount(Identity kind, const QString& identity);
    std::optional<DashboardPayload> profile(qint64 id);

    /// Every account, best first.
    QList<DashboardPayload> ranking(Board board);

    void addGift(const Gift& gift);
    /// The newest waiting, oldest first.
    QList<GiftsPayload> giftsFor(const QString& socialId);
    bool consumeGift(qint64 id);

    void addFeedback(const FeedbackPayload& message);
    /// The newest messages, oldest first.
    QList<FeedbackPayload> feedbackOf(const QString& serverId);

    void addPerson(const Person& person);
    std::optional<Person> person(const QString& id);
    /// Those who signed in last, newest first.
    QList<Person> people();

private:
    QSqlQuery run(const QString& sql, const QVariantList& values = {});
    template <typename Row>
    QList<Row> select(const QString& sql, const QVariantList& values = {});
    qint64 store(const QVariant& id, const UserSession& session, qint64 uploadedAt);
    void seed();

    QSqlDatabase connection_;
};
