#pragma once
// Cursor: the image the system pointer shows on a desktop build. Nothing is drawn here; the
// engine keeps what was set so the front end and tests can read it. An empty texture name is
// the system's own arrow, which is what a fresh engine shows.
#include <string>

#include "platform/engine/Math.h"

namespace engine {

enum class CursorMode {
  Auto,           // the system draws the cursor where it can
  ForceSoftware,  // the engine draws it itself
};

class Cursor {
 public:
  // `hotspot` is the pixel of the texture, from its top-left corner, that points.
  static void SetCursor(std::string texture, Vector2 hotspot, CursorMode mode);

  static const std::string& texture();
  static Vector2 hotspot();
  static CursorMode mode();
};

}  // namespace engine
