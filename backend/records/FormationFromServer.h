#pragma once
// One campaign team of the "get_formation_of_user" reply (a bare list) and of the
// "update_formation_of_user" request. Codec: general JSON serializer.
// formation[i] is the dragon in grid slot i + 1; "" is an empty slot.
#include <boost/describe/class.hpp>

#include <string>
#include <vector>

struct FormationFromServer {  // general JSON serializer
  int teamIndex = 0;  // 1 to 3
  std::vector<std::string> formation = std::vector<std::string>(9);
};
BOOST_DESCRIBE_STRUCT(FormationFromServer, (), (teamIndex, formation))
