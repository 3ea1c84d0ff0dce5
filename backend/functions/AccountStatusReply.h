#pragma once
// The StatusRPC envelope that the account and referral functions answer with: read into
// GameDataManager::StatusRPC, shown as a "Notification" list box where the function wants it.
#include <optional>
#include <string>

namespace backend_functions {

enum class StatusBox {
  Never,        // nothing is shown and no field is read
  Always,       // the lines are shown whatever "status" says
  WhenRefused,  // the lines are shown only when "status" is false
};

// True when an envelope was read (and shown where asked), whatever its "status". A reply
// that yields no envelope ("", "null", an absent text) stores none and answers false, except
// with StatusBox::Never, which reads nothing of it and answers true. An unreadable reply is
// logged, answers false and keeps the stored envelope.
bool KeepStatusReply(const std::optional<std::string>& reply, StatusBox box);

}  // namespace backend_functions
