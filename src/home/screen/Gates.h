#pragma once

#include <functional>

/// What the online features check before they open. A gate that is shut says so.
namespace Gates {

bool passNetwork();
bool passServer();
/// Offers the social login to a player who has none.
bool passSocialLogin();

/// Asks whether to log in, and starts the login on a yes.
void offerSocialLogin(const std::function<void()>& onAccepted, const std::function<void()>& onDeclined);

} // namespace Gates
