#pragma once

#include <functional>

/// What the online features check before they open. A gate that is shut says so.
namespace Gates {

bool passNetwork();
bool passServer();
/// A profile that the server has no record of yet sits at no table: its bets and wins would reach no
/// balance. Asks for the record, and says to try again.
bool passRegistration();
/// Offers the social login to a player who has none.
bool passSocialLogin();

/// Asks whether to log in, and starts the login on a yes. `onLoginEnded` learns whether it logged in.
void offerSocialLogin(const std::function<void(bool loggedIn)>& onLoginEnded,
                      const std::function<void()>& onDeclined);

} // namespace Gates
