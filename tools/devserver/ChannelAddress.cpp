/*
 * Builds channel ids from their parts and parses them back. ParseChannelId goes through the same
 * builders, so a parsed address has the same fields as a built one.
 */
#include "tools/devserver/ChannelAddress.h"

namespace devserver {

ChannelAddress ChannelAddress::Room(const std::string& name) {
  ChannelAddress address;
  address.id = "2." + name;
  address.roomName = name;
  return address;
}

ChannelAddress ChannelAddress::Group(const std::string& groupId) {
  ChannelAddress address;
  address.id = "3." + groupId;
  address.groupId = groupId;
  return address;
}

ChannelAddress ChannelAddress::Direct(const std::string& userA, const std::string& userB) {
  ChannelAddress address;
  // Ordering the ids gives both users one room: ("u9", "u3") and ("u3", "u9") both make "4.u3.u9".
  address.userIdOne = userA < userB ? userA : userB;
  address.userIdTwo = userA < userB ? userB : userA;
  address.id = "4." + address.userIdOne + "." + address.userIdTwo;
  return address;
}

std::optional<ChannelAddress> ParseChannelId(std::string_view id) {
  // Needs the kind, the dot and at least one character after it, so "2." is refused.
  if (id.size() < 3 || id[1] != '.') return std::nullopt;
  const std::string rest(id.substr(2));
  switch (id[0]) {
    case '2': return ChannelAddress::Room(rest);
    case '3': return ChannelAddress::Group(rest);
    case '4': {
      const std::size_t dot = rest.find('.');
      if (dot == std::string::npos || dot == 0 || dot + 1 == rest.size()) return std::nullopt;
      ChannelAddress address = ChannelAddress::Direct(rest.substr(0, dot), rest.substr(dot + 1));
      // "4.b.a" rebuilds as "4.a.b" and is refused, so a direct room has one id.
      if (address.id != id) return std::nullopt;  // the ids out of order
      return address;
    }
    default: return std::nullopt;
  }
}

}  // namespace devserver
