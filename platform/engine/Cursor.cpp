/*
 * Keeps the cursor settings in a service of the current engine, so each engine has its own and
 * every call throws when none is running.
 */
#include "platform/engine/Cursor.h"

#include <utility>

#include "platform/engine/Engine.h"

namespace engine {
namespace {

struct CursorState {
  std::string texture;
  Vector2 hotspot;
  CursorMode mode = CursorMode::Auto;
};

CursorState& State() { return Engine::Current().Service<CursorState>(); }

}  // namespace

void Cursor::SetCursor(std::string texture, Vector2 hotspot, CursorMode mode) {
  CursorState& state = State();
  state.texture = std::move(texture);
  state.hotspot = hotspot;
  state.mode = mode;
}

// The reference points into the engine's state: a later SetCursor changes the text behind it.
const std::string& Cursor::texture() { return State().texture; }
Vector2 Cursor::hotspot() { return State().hotspot; }
CursorMode Cursor::mode() { return State().mode; }

}  // namespace engine
