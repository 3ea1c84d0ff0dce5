/*
 * Checks that a cursor manager hands its texture, hot spot and mode to the engine's cursor on its
 * first frame, and that the singleton accessor then gives that same component.
 */
#include <gtest/gtest.h>

#include "frame/ui/widgets/CursorManager.h"
#include "platform/engine/Cursor.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::Cursor;

using CursorManagerTest = testing_support::EngineTest;

TEST_F(CursorManagerTest, PutsItsPointerUpOnItsFirstFrame) {
  auto* manager = engine::GameObject::Create("CursorManager")->AddComponent<CursorManager>();
  EXPECT_EQ(manager->hotSpot, engine::Vector2{}) << "as made";
  manager->cursorTexture = "Cursor/Claw";
  manager->hotSpot = {6, 3};
  manager->cursorMode = engine::CursorMode::ForceSoftware;
  EXPECT_EQ(Cursor::texture(), "") << "the system arrow until then";

  // The fields were filled in after AddComponent returned, so they can take effect no earlier than
  // this frame.
  Step();
  EXPECT_EQ(Cursor::texture(), "Cursor/Claw");
  EXPECT_EQ(Cursor::hotspot(), (engine::Vector2{6, 3}));
  EXPECT_EQ(Cursor::mode(), engine::CursorMode::ForceSoftware);
  EXPECT_EQ(CursorManager::Instance(), manager);
}

}  // namespace
