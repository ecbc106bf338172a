#pragma once

/// What the online features check before they open. A gate that is shut says so.
namespace Gates {

bool passNetwork();
bool passServer();
/// Offers the social login to a player who has none.
bool passSocialLogin();

} // namespace Gates
