#pragma once

/// What the online features check before they open. A gate that is shut says so in a toast.
namespace Gates {

bool passNetwork();
bool passServer();

} // namespace Gates
