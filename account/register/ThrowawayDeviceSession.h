#pragma once
// The session the registration and the password reset sign in with while no player is: a
// device sign-in under sixteen fresh digits (never stored, never shown, never logged), user
// name "Guest", no account creation. The session and its two tokens replace whatever the
// gateway held. Throws what the sign-in throws (net::ApiError for a refusal, another error
// when the backend was not reached, or when it answered no session).
#include "platform/engine/Task.h"

namespace account {

engine::Task<void> SignInThrowawayDevice();

}  // namespace account
