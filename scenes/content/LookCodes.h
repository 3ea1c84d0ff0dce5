#pragma once
// The element and class codes of the look codes, in the order the bundles list them.
#include <array>
#include <string>

#include "frame/DragonDefine.h"

namespace content {

inline const std::array<std::string, 5>& ElementCodes() {
  static const std::array<std::string, 5> codes{DragonDefine::FR, DragonDefine::ET, DragonDefine::TD,
                                                DragonDefine::WT, DragonDefine::WD};
  return codes;
}

inline const std::array<std::string, 5>& ClassCodes() {
  static const std::array<std::string, 5> codes{DragonDefine::TK, DragonDefine::SP, DragonDefine::WR,
                                                DragonDefine::RG, DragonDefine::MG};
  return codes;
}

}  // namespace content
