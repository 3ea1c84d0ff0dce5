#pragma once
// Channel ids: "2.<room name>" for a named room, "3.<group id>" for a group, and
// "4.<lower user id>.<higher user id>" for the direct room of two users (either user's join
// reaches the same one).
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

struct ChannelAddress {
  std::string id;
  std::string roomName;
  std::string groupId;
  std::string userIdOne;  // direct rooms: the lower id
  std::string userIdTwo;  // direct rooms: the higher id

  static ChannelAddress Room(const std::string& name);
  static ChannelAddress Group(const std::string& groupId);
  static ChannelAddress Direct(const std::string& userA, const std::string& userB);
  bool IsDirect() const { return !userIdOne.empty(); }
};

std::optional<ChannelAddress> ParseChannelId(std::string_view id);

}  // namespace devserver
