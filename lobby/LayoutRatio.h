#pragma once
// The aspect ratio (width over height) that the lobby screens lay themselves out by.

namespace lobby {

// The main camera's aspect; without a main camera, the screen's; 0 for a screen with no height.
float MainCameraAspect();

}  // namespace lobby
