/*
 * Hands the configured texture, hot spot and mode to the engine's cursor at Start.
 */
#include "frame/ui/widgets/CursorManager.h"

void CursorManager::Start() {
  engine::Cursor::SetCursor(cursorTexture, hotSpot, cursorMode);
}
