/*
 * Signs a one-off guest device in and hands the resulting session to the gateway.
 */
#include "account/register/ThrowawayDeviceSession.h"

#include <memory>
#include <string>

#include "account/GuestDeviceId.h"
#include "backend/BackendConnection.h"
#include "platform/net/Errors.h"

namespace account {

engine::Task<void> SignInThrowawayDevice() {
  BackendConnection* gateway = BackendConnection::Instance();
  const std::shared_ptr<net::Client> client = gateway->Client;
  if (!client) throw net::NetworkError("the backend client is not ready");
  net::SessionPtr session = co_await client->AuthenticateDeviceAsync(MakeGuestDeviceId(), "Guest", false);
  if (!session) throw net::NetworkError("no session");
  // Reached only with a valid session: both throws come earlier, so a failed sign-in leaves the
  // gateway's previous session and tokens untouched.
  gateway->Session = session;
  gateway->authToken = session->AuthToken;
  gateway->refreshToken = session->RefreshToken;
}

}  // namespace account
