/*
 * Checks that the cursor starts as the system arrow, shown by an empty texture name, and that the
 * latest SetCursor call replaces texture, hotspot and mode together, with nothing left of the call
 * before.
 */
#include <gtest/gtest.h>

#include "platform/engine/Cursor.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::Cursor;
using engine::CursorMode;

using CursorTest = testing_support::EngineTest;

TEST_F(CursorTest, SystemArrowUntilSetThenKeepsTheLastOneSet) {
  EXPECT_EQ(Cursor::texture(), "");
  EXPECT_EQ(Cursor::hotspot(), engine::Vector2{});
  EXPECT_EQ(Cursor::mode(), CursorMode::Auto);

  Cursor::SetCursor("Pointer", {4, 2}, CursorMode::ForceSoftware);
  Cursor::SetCursor("Hand", {8, 1}, CursorMode::Auto);
  EXPECT_EQ(Cursor::texture(), "Hand");
  EXPECT_EQ(Cursor::hotspot(), (engine::Vector2{8, 1}));
  EXPECT_EQ(Cursor::mode(), CursorMode::Auto);
}

}  // namespace
