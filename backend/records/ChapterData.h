#pragma once
// The "get_pve_user_chapter" reply with its map-number operations.
// Codec: engine JSON utility. info is held but never read from the reply.
#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

struct MapStatus {  // engine JSON utility
  std::string name;
  bool unlocked = false;
  int star = 0;
};
BOOST_DESCRIBE_STRUCT(MapStatus, (), (name, unlocked, star))

struct ChapterHistory {  // engine JSON utility
  std::string current_map;  // the current map id, or empty
};
BOOST_DESCRIBE_STRUCT(ChapterHistory, (), (current_map))

struct ChapterData {  // engine JSON utility
  std::string name;
  std::string info;  // not part of the wire form
  std::vector<MapStatus> list_maps;
  ChapterHistory chapter_history;

  // The number after the last "_" with every "M" removed ("MC1_M3" gives 3). An id whose
  // segment is no decimal number ("", "MC1_MX") gives 0, which names no map: the server may
  // leave current_map empty, and the chapter view must not fail on it.
  static int GetMapByName(std::string_view mapID);
  // 1 while no map is current, else the number of the current map.
  int GetCurrentMap() const;
};
BOOST_DESCRIBE_STRUCT(ChapterData, (), (name, list_maps, chapter_history))
