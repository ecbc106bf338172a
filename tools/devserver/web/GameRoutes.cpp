/*
 * Answers the game's web requests about accounts, boards, gifts and feedback. gameRoutes() pairs
 * each method and path with a small handler that reads the id or the JSON body, calls the Database
 * and wraps the result as JSON. Data travels in a WebReplyHeader, while plain success or refusal
 * travels in an Outcome. The handlers keep no state but a reference to the database, which must
 * outlive the routes.
 */
#include "core/profile/DateText.h"
#include "devserver/web/Database.h"
#include "devserver/web/Routes.h"

namespace {

using Board = Database::Board;
using Method = QHttpServerRequest::Method;
using Request = QHttpServerRequest;

// Limits the rows that are sent, not the rank: a player in place 73 is told 73 although the list
// ends at 50.
constexpr qsizetype kRowsOnABoard = 50;

// The reply to requests that have no data to return, and to those that are refused.
struct Outcome {
    QString message;
    bool success = false;
    RECORD(message, success)
};

// The given status is used only for a refusal; success is always sent as Ok.
QHttpServerResponse outcome(bool success, Status otherwise)
{
    return success ? respond(Outcome{"Done", true}) : respond(Outcome{"Refused", false}, otherwise);
}

template <typename Payload>
QHttpServerResponse deliver(const Payload& payload)
{
    return respond(WebReplyHeader<Payload>{.payload = payload, .success = true});
}

QHttpServerResponse account(const std::optional<RegisterUserPayload>& found)
{
    return found ? deliver(*found) : outcome(false, Status::NotFound);
}

/// The payload with the account's rank, which is 0 when it has none, and the start of the week.
template <typename Payload>
QHttpServerResponse ranked(const Payload& payload, const QList<DashboardPayload>& ranking, qint64 id)
{
    const auto row = std::ranges::find(ranking, id, &DashboardPayload::id);
    // The first row has rank 1, hence the added one.
    const QString rank = QString::number(row == ranking.end() ? 0 : row - ranking.begin() + 1);
    const QDate today = QDate::currentDate();
    // Qt counts Monday as 1 and Sunday as 7, so a Thursday goes back 3 days, a Sunday 6 and a
    // Monday none.
    const QDateTime monday = today.addDays(1 - today.dayOfWeek()).startOfDay();
    return respond(WebReplyHeader<Payload>{rank, payload, true, DateText::write(monday)});
}

QHttpServerResponse leaderboard(Database& database, Board board, const QString& id)
{
    const QList<DashboardPayload> ranking = database.ranking(board);
    // The rank is looked up in the full ranking, and only the rows to send are cut.
    return ranked(ranking.mid(0, kRowsOnABoard), ranking, id.toLongLong());
}

// Sends no rank: the empty ranking and the id 0 make ranked() answer with 0.
QHttpServerResponse friendsBoard(Database& database, Board board, const Request& request)
{
    const auto query = fromJson<FriendsQuery>(request.body());
    if (!query)
        return outcome(false, Status::BadRequest);
    QList<DashboardPayload> ranking = database.ranking(board);
    // Runs before the cut to 50 rows. The other way round, friends further down the full ranking
    // would be missing.
    ranking.removeIf([&query](const DashboardPayload& row) { return !query->list.contains(row.userid); });
    return ranked(ranking.mid(0, kRowsOnABoard), {}, 0);
}

QHttpServerResponse otherPlayer(Database& database, const QString& id)
{
    const auto profile = database.profile(id.toLongLong());
    // The rank is the one by balance, whichever board the player was picked from.
    return profile ? ranked(*profile, database.ranking(Board::Balance), profile->id)
                   : outcome(false, Status::NotFound);
}

QHttpServerResponse upload(Database& database, const Request& request, const QString& id)
{
    const auto session = fromJson<UserSession>(request.body());
    // An id that is not a number reads as 0, so "abc" is refused just like "0" and "-5". The body
    // is used only after it has parsed.
    const bool valid = session && id.toLongLong() > 0;
    if (valid)
        database.upload(id.toLongLong(), *session);
    return outcome(valid, Status::BadRequest);
}

QHttpServerResponse createGift(Database& database, const Request& request)
{
    const auto gift = fromJson<Gift>(request.body());
    // Gifts are found by their receiver, so one without a receiver is refused before it is stored.
    const bool valid = gift && !gift->giftto.isEmpty();
    if (valid)
        database.addGift(*gift);
    return outcome(valid, Status::BadRequest);
}

// Any body that parses as feedback is stored; only one that does not is a bad request.
QHttpServerResponse submitFeedback(Database& database, const Request& request)
{
    const auto message = fromJson<FeedbackPayload>(request.body());
    if (message)
        database.addFeedback(*message);
    return outcome(message.has_value(), Status::BadRequest);
}

} // namespace

Routes gameRoutes(Database& db)
{
    using enum Database::Identity;
    return {
        {Method::Post, "/usercreate", [&db](auto&, auto&) { return deliver(db.createGuest()); }},
        {Method::Patch, "/usersession/*", [&db](auto& request, auto& id) { return upload(db, request, id); }},
        {Method::Get, "/userfblogin/9/*",
         [&db](auto&, auto& id) { return account(db.linkedAccount(Social, id)); }},
        {Method::Get, "/useremaillogin/9/*",
         [&db](auto&, auto& id) { return account(db.linkedAccount(Email, id)); }},
        // No upload carries a Google id, so no account is ever linked to one.
        {Method::Get, "/usergmaillogin/9/*", [](auto&, auto&) { return account(std::nullopt); }},
        {Method::Get, "/otherplayer/9/*", [&db](auto&, auto& id) { return otherPlayer(db, id); }},

        {Method::Get, "/userleaderboard/9/*",
         [&db](auto&, auto& id) { return leaderboard(db, Board::Balance, id); }},
        {Method::Get, "/tournleaderboard/9/*",
         [&db](auto&, auto& id) { return leaderboard(db, Board::Tournament, id); }},
        {Method::Post, "/socialleaderboard",
         [&db](auto& request, auto&) { return friendsBoard(db, Board::Balance, request); }},
        {Method::Post, "/tsocialleaderboard",
         [&db](auto& request, auto&) { return friendsBoard(db, Board::Tournament, request); }},

        {Method::Post, "/creategift", [&db](auto& request, auto&) { return createGift(db, request); }},
        {Method::Get, "/sendgift/9/*", [&db](auto&, auto& id) { return deliver(db.giftsFor(id)); }},
        {Method::Patch, "/giftpatch/*",
         [&db](auto&, auto& id) { return outcome(db.consumeGift(id.toLongLong()), Status::NotFound); }},

        {Method::Post, "/feedback", [&db](auto& request, auto&) { return submitFeedback(db, request); }},
        {Method::Get, "/feedbackhistory/9/*", [&db](auto&, auto& id) { return deliver(db.feedbackOf(id)); }},
    };
}
