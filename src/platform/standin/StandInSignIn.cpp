/*
 * Signs players in by a typed name: the sheet asks for it, the development server is asked for its
 * account, and the account's id is stored in the session. Both sign-ins share this path and differ
 * in what they do with the result. Later graph requests of the social login send the stored id as
 * their token.
 */
#include "platform/standin/StandInSignIn.h"

#include "engine/Engine.h"
#include "platform/Http.h"
#include "platform/Network.h"
#include "platform/Platform.h"
#include "platform/standin/StandInSheet.h"

#include <QJsonDocument>
#include <QUrl>

namespace {

// Takes its arguments by value, because the routine goes on after its caller has returned. A body
// that is not a JSON object leaves the values empty, while the raw text is kept.
Routine fetch(QString path, SocialKit::Completion done)
{
    const QString url = Platform::get().config.graphBase + path;
    const HttpReply reply = co_await Platform::get().http->get(url);
    SocialResult result{.rawResult = QString::fromUtf8(reply.body)};
    result.values = QJsonDocument::fromJson(reply.body).toVariant().toMap();
    if (!reply.isSuccess())
        result.error = reply.isNetworkError() ? reply.error : "HTTP status " + QString::number(reply.status);
    done(result);
}

void askServer(const QString& path, const SocialKit::Completion& done)
{
    // Runs on the root component, so the request does not depend on the sheet that has just
    // closed.
    Engine::current().root().startRoutine(fetch(path, done));
}

/// Asks for a name and then for that name's account.
void signInByName(StandInSheet::Service service, const SocialKit::Completion& done)
{
    const bool isGoogle = service == StandInSheet::Google;
    const StandInSheet::Question question{service,
                                          isGoogle ? "Google sign-in" : "Facebook login",
                                          "Type any name: the same name always leads to the same "
                                          "account.\nThe development server must be running.",
                                          "Test sign-in: no real account is used",
                                          "Sign in",
                                          "Cancel"};
    // The network is tested when the answer comes, not when the question is asked.
    // Percent-encoding keeps a name such as "A&B" within its own parameter.
    StandInSheet::instance->ask(question, [=](StandInSheet::Answer answer, const QString& name) {
        if (answer == StandInSheet::Answer::Declined)
            done({.cancelled = true});
        else if (answer == StandInSheet::Answer::Failed || !Platform::get().network->isReachable())
            done({.error = "The test sign-in failed"});
        else
            askServer("login?name=" + QUrl::toPercentEncoding(name) + (isGoogle ? "&provider=google" : ""),
                      done);
    });
}

// Empty for a failed request and also for a cancelled one, which carries no values.
QString accountId(const SocialResult& result)
{
    return result.error.isEmpty() ? result.values.value("id").toString() : QString();
}

} // namespace

void StandInSocialKit::initialize(std::function<void()> done)
{
    initialized_ = true;
    if (done)
        done();
}

void StandInSocialKit::logIn(const QStringList& /*readPermissions*/, Completion done)
{
    // A cancelled or failed login stores an empty id too, which ends any earlier login. The
    // result's "user_id" is read back from the session, so it is then empty as well.
    signInByName(StandInSheet::Social, [this, done](SocialResult result) {
        remember(accountId(result));
        result.values.insert("user_id", userId());
        done(result);
    });
}

void StandInSocialKit::graphGet(const QString& path, Completion done)
{
    // The test network has no secrets: it takes a user's public id for their token.
    const QString relative = path.startsWith('/') ? path.mid(1) : path;
    // The path must already have a query, as the token is joined with "&": "/me?fields=id" for
    // user 42 becomes "me?fields=id&access_token=42".
    askServer(relative + "&access_token=" + QUrl::toPercentEncoding(userId()), done);
}

void StandInSocialKit::remember(const QString& id)
{
    session_->setText("userId", id);
    session_->save();
}

void StandInGoogleSignIn::signIn(const Options& /*options*/, Completion done)
{
    signInByName(StandInSheet::Google, [this, done](const SocialResult& result) {
        const QString id = accountId(result);
        const GoogleUser user{id, result.values.value("name").toString(),
                              Platform::get().config.graphBase + QUrl::toPercentEncoding(id) + "/picture"};
        // Unlike the social login, a failed or cancelled attempt leaves the earlier user signed
        // in.
        if (!id.isEmpty())
            remember(id);
        done(id.isEmpty() ? std::nullopt : std::optional(user));
    });
}

void StandInGoogleSignIn::remember(const QString& id)
{
    session_->setText("userId", id);
    session_->save();
}
