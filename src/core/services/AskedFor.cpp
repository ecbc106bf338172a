#include "core/services/AskedFor.h"

#include "core/profile/LocalPlayer.h"

AskedFor::AskedFor(std::optional<SignedIn::Account> account, std::optional<QString> record)
    : account_(std::move(account)), record_(std::move(record))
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

bool AskedFor::isHeld() const
{
    return (!account_ || SignedIn::held() == *account_) && (!record_ || LocalPlayer::_serverID == *record_);
}
