#pragma once

#include "core/services/SignedIn.h"

#include <QString>

#include <optional>
#include <type_traits>

/// Whose a reply is. A request remembers what the profile held when it was asked, the account, the server
/// record or both, and its reply is the player's only while the profile still holds them: one that comes
/// after they were left belongs to someone who is no longer here, and is dropped.
///
/// - A reply that writes the profile (a lookup, a name, a list of gifts or of friends), and the uploads that
///   leave an account, need the account.
/// - A feedback conversation, the rank that the statistics show and the id that a guest registration gives
///   need the record.
/// - The weekly rank that the reward ladder reads needs both.
/// - A list of gifts needs the social id that it is of, which is none ("") for a Google sign-in or a guest.
class AskedFor {
public:
    /// The account that the profile holds now, or `account`.
    static AskedFor account();
    static AskedFor account(const SignedIn::Account& account);
    /// The server record that the profile has now, none for a profile that has none yet.
    static AskedFor record();
    static AskedFor accountAndRecord();
    /// The social id `id`, held while the profile's social id is that one.
    static AskedFor socialId(const QString& id);

    /// Whether the profile still holds what the request was asked for.
    bool isHeld() const;

    /// The record that the request was asked for; empty when it was asked for an account alone.
    QString askedRecord() const { return record_.value_or(QString()); }

    /// Awaits `answer`, a `Pending` or a `Result`, and gives its answer only while the profile still holds
    /// what the request was asked for: none otherwise.
    template <class Awaited>
    auto reply(Awaited answer) const;

private:
    AskedFor(std::optional<SignedIn::Account> account, std::optional<QString> record,
             std::optional<QString> socialId = std::nullopt);

    std::optional<SignedIn::Account> account_;
    std::optional<QString> record_;
    std::optional<QString> socialId_;
};

namespace asked_for_detail {

template <class T>
struct IsOptional : std::false_type {
};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
};

/// An answer that is given only while what it was asked for is held.
template <class Awaited>
class WhileHeld {
public:
    WhileHeld(AskedFor asked, Awaited awaited) : asked_(std::move(asked)), awaited_(std::move(awaited)) {}

    bool await_ready() const { return awaited_.await_ready(); }
    auto await_suspend(auto caller) { return awaited_.await_suspend(caller); }
    auto await_resume()
    {
        using Given = std::decay_t<decltype(awaited_.await_resume())>;
        using Answer = std::conditional_t<IsOptional<Given>::value, Given, std::optional<Given>>;
        Answer answer(awaited_.await_resume());
        if (!asked_.isHeld())
            answer.reset();
        return answer;
    }

private:
    AskedFor asked_;
    Awaited awaited_;
};

} // namespace asked_for_detail

template <class Awaited>
auto AskedFor::reply(Awaited answer) const
{
    return asked_for_detail::WhileHeld<Awaited>(*this, std::move(answer));
}
