/*
 * Declares the call that registers the mail, referral and account-deletion handlers.
 */
#pragma once
namespace devserver {

class DevServer;

void RegisterMailFunctions(DevServer& server);

}  // namespace devserver
