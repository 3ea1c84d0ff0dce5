#pragma once
// JoinGlobalChat: brings the player into the global room the first time a chat panel opens
// after a sign-in: connects the gateway's socket with the session (shown online), registers
// the gateway's chat handlers (once) and joins "General" (persistent, not hidden), which sets
// Constant::GlobalChatId. Each step that is done already is skipped; a failure is logged and
// leaves the chat without live messages, while history still loads.
#include "platform/engine/Task.h"

namespace QV::Chat {

engine::Task<void> JoinGlobalChat();

}  // namespace QV::Chat
