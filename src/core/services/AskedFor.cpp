/*
 * Remembers whom a request was made for, so that its answer can be dropped if the player has
 * changed since. Each factory fills only the parts that matter to it.
 */
#include "core/services/AskedFor.h"

#include "core/profile/LocalPlayer.h"

AskedFor::AskedFor(std::optional<SignedIn::Account> account, std::optional<QString> record,
                   std::optional<QString> socialId)
    : account_(std::move(account)), record_(std::move(record)), socialId_(std::move(socialId))
{
}

AskedFor AskedFor::account()
{
    return account(SignedIn::held());
}

AskedFor AskedFor::account(const SignedIn::Account& account)
{
    return {account, std::nullopt};
}

AskedFor AskedFor::record()
{
    return {std::nullopt, LocalPlayer::_serverID};
}

AskedFor AskedFor::accountAndRecord()
{
    return {SignedIn::held(), LocalPlayer::_serverID};
}

AskedFor AskedFor::socialId(const QString& id)
{
    return {std::nullopt, std::nullopt, id};
}

bool AskedFor::isHeld() const
{
    // A part that was not set passes. An empty server id is still a set one, so the match ends
    // once the record gets its id.
    return (!account_ || SignedIn::held() == *account_) && (!record_ || LocalPlayer::_serverID == *record_) &&
           (!socialId_ || LocalPlayer::_facebookID == *socialId_);
}
