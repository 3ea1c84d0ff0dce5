/*
 * Keeps the display's size, density and orientation in one state object held as a service of the
 * current engine; getters and setters look it up on each call, so the values belong to whichever
 * engine is current then.
 */
#include "platform/engine/Screen.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace engine {
namespace {

struct ScreenState {
  int width = 1080;
  int height = 1920;
  float dpi = 440;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
};

ScreenState& State() { return Engine::Current().Service<ScreenState>(); }

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }
ScreenOrientation Screen::orientation() { return State().orientation; }

void Screen::SetResolution(int width, int height) {
  // SetResolution(-5, 1920) stores 0 by 1920.
  State().width = std::max(0, width);
  State().height = std::max(0, height);
}
void Screen::SetDpi(float dpi) { State().dpi = dpi; }
void Screen::SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }

}  // namespace engine
