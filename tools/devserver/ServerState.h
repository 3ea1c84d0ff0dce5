#pragma once
// ServerState: everything the dev server knows, shared by its connections. The settings
// are fixed once it is made; `mutex` guards every store below it. Connections hold it by
// shared pointer, so it outlives whatever is still in flight when the server stops.
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "tools/devserver/AccountStore.h"
#include "tools/devserver/CallContext.h"
#include "tools/devserver/ChannelHistory.h"
#include "tools/devserver/DevServerOptions.h"
#include "tools/devserver/FaultTable.h"
#include "tools/devserver/FriendGraph.h"
#include "tools/devserver/IssuedSecrets.h"
#include "tools/devserver/MailCodes.h"
#include "tools/devserver/NotificationStore.h"
#include "tools/devserver/RealtimeHub.h"
#include "tools/devserver/SessionStore.h"

namespace devserver {

struct ServerState {
  explicit ServerState(const DevServerOptions& options);

  const std::string serverKey;
  const bool faultsEnabled;
  const bool signInUnknownDevices;
  const std::filesystem::path fixtures;
  const IssuedSecrets issuedSecrets;

  std::mutex mutex;
  AccountStore accounts;
  SessionStore sessions;
  FriendGraph friends;
  NotificationStore notifications;
  ChannelHistory history;
  RealtimeHub hub;
  FaultTable faults;
  MailCodes mailCodes;
  std::map<std::string, ServerFunction> functions;

  // Unix seconds.
  static std::int64_t Now();
};

}  // namespace devserver
