#pragma once
// CursorManager: puts the game's own pointer image up on its first frame. Hovering over
// objects changes nothing; the pointer stays as set.
#include <string>

#include "frame/Singleton.h"
#include "platform/engine/Cursor.h"
#include "platform/engine/Math.h"

class CursorManager : public Singleton<CursorManager> {
 public:
  std::string cursorTexture;  // the texture's name
  engine::Vector2 hotSpot;    // the pixel of the texture that points, from its top-left corner
  engine::CursorMode cursorMode = engine::CursorMode::Auto;

 protected:
  void Start() override;
};
