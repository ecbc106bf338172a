#pragma once

struct RegisterUserPayload;

/// Takes the account's progress into the profile. Returns false, and changes nothing, if any of its
/// fields cannot be read. The name, the avatar and the settings stay the device's own.
bool SocialAccountRestore(const RegisterUserPayload& account);
