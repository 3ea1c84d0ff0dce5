#include "frame/Singleton.h"

#include <boost/core/demangle.hpp>

namespace frame_detail {

std::string TypeName(const std::type_info& type) {
  std::string name = boost::core::demangle(type.name());
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace frame_detail
