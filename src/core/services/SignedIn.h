#pragma once

#include "engine/Component.h"

#include <QString>

#include <functional>

/// The steps that the social-network login and the Google sign-in share, and the one way to leave an
/// account.
namespace SignedIn {

/// An account that a profile can hold. A server record belongs to one of them, or to a guest.
struct Account {
    enum Provider { None, Social, Google };
    Provider provider = None;
    QString id;

    bool operator==(const Account&) const = default;
};

/// The account that the profile holds, whether its login is still live or not; none for a guest.
Account held();

/// Whether the server has said which record is the held account's. Until then nothing of the account's is
/// written onto a record, and the lookup is asked again.
bool isOnServer();

/// Whether an upload now puts the held social id on the profile's record: once the server has said which
/// record is the account's, or once an upload may have named the account on it.
bool isNamedOnUploads();

/// Puts the held social id on every upload onto the profile's record from now on, also after a restart,
/// for the server has said that the account has no record and an upload may since have named it there.
/// Leaving the account ends it.
void nameOnUploads();

/// Makes the account the profile's, logged in. An account other than the one held is entered only once the
/// held one has been left. A player who has not chosen an avatar gets the account's picture.
void enter(const Account& account);

/// How the player is told that the account could not be left.
enum class Telling { Toast, Popup };

/// Leaves the held account: uploads it, and what changes while the upload is on its way, until the server
/// holds it as it is; settles its paid gifts; then clears its record id and identities and carries on as a
/// new guest with the same chips. Otherwise the player stays signed in and is told. `done` learns whether
/// the account was left. `next` is the account to be entered next, whose login the kits keep. Returns false,
/// and does nothing, while a leave is under way.
bool leave(Component& owner, Telling telling, std::function<void(bool left)> done = {},
           const Account& next = {});

/// The step of a login once its kit has named `account`: enters it at once when the profile holds no
/// account or holds this one, and otherwise leaves the held one first and enters only once it is left.
/// `refuse` runs instead when the held account cannot be left.
void switchTo(Component& owner, Telling telling, const Account& account, std::function<void()> enter,
              std::function<void()> refuse);

void saveAndShow();

} // namespace SignedIn
