#pragma once
// What the account panels read after an account function: the gateway keeps the server's
// status envelope in GameDataManager::StatusRPC and answers whether it read one. A false
// answer means no envelope came (the call did not go through, or its reply did not read),
// and then the stored envelope is not this call's, so it is not read either.
#include <optional>
#include <string>

namespace account {

// The status of the envelope this call stored: none when it stored none.
std::optional<bool> StoredReplyStatus(bool answered);

// The panel registry's message box with no OK action, when the scene has a registry.
void ShowAccountBox(const std::string& title, const std::string& text);

}  // namespace account
