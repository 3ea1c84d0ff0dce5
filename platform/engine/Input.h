#pragma once
// Input: what the player did this frame, for game code to ask; fed by the front end and tests.
// Anything fed shows during the next frame that runs and is cleared when that frame ends,
// so GetKeyDown and friends are true in exactly one frame per press.
// Clicks on UI controls are the UI's business; ClickWorld is for objects in the world.
// Main thread only: another thread feeds through MainThread::Post.
#include "platform/engine/KeyCode.h"
#include "platform/engine/Math.h"
#include "platform/engine/Touch.h"

namespace engine {

class GameObject;

class Input {
 public:
  // ---- asking ----
  static bool GetKeyDown(KeyCode key);
  static bool anyKeyDown();
  static int touchCount();
  // Out of range: a warning and a cancelled touch of finger -1, which matches no live finger.
  static Touch GetTouch(int index);
  // Screen pixels; stays where it was last put.
  static Vector2 mousePosition();
  // Buttons 0 (left), 1 (right) and 2 (middle); false for any other.
  static bool GetMouseButtonDown(int button);
  static Vector2 mouseScrollDelta();

  // ---- feeding ----
  static void FeedKeyDown(KeyCode key);
  static void FeedTouch(const Touch& touch);
  static void FeedMouseButtonDown(int button);  // other buttons than 0..2 are refused with a warning
  static void FeedMouseScroll(Vector2 delta);   // adds up within a frame
  static void SetMousePosition(Vector2 screenPoint);

  // A click on the world at a screen point, seen through Camera::main(). Of the active, enabled
  // colliders holding the point, the one on the object drawn on top is hit: the highest
  // sortingOrder of its enabled renderers (objects without one are below all that have one),
  // the one found last among equals. Every active, enabled component of that object gets
  // OnMouseDown, then every one OnMouseUpAsButton. Also moves the mouse to the point.
  // Answers the object hit; nullptr when nothing was hit, there is no main camera, or the
  // object was destroyed outright by its handlers.
  static GameObject* ClickWorld(Vector2 screenPoint);
};

}  // namespace engine
