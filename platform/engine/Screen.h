#pragma once
// Screen: the size, density and orientation of the current engine's display.
// A portrait phone (1080x1920) until the front end or a test says otherwise.
namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
 public:
  static int width();   // pixels
  static int height();  // pixels
  static float dpi();
  static ScreenOrientation orientation();

  // Negative sizes count as 0 (no screen); code that divides by the size must guard.
  static void SetResolution(int width, int height);
  static void SetDpi(float dpi);
  static void SetOrientation(ScreenOrientation orientation);
};

}  // namespace engine
