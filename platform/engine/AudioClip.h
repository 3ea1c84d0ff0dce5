#pragma once
// AudioClip: a named sound of a length in seconds. There is no sound device; a clip is only
// what playback timing needs. A clip with no name is no clip.
#include <string>

namespace engine {

struct AudioClip {
  std::string name;
  float length = 0;  // seconds

  bool empty() const { return name.empty(); }
  friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

}  // namespace engine
