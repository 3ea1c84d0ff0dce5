/*
 * Gathers fed keys, touches, buttons and scrolling into per-frame sets and answers queries from
 * the current one. The sets are reached through State(), whose first call also arranges for
 * EndFrame to run at the end of frames. Feeds made between frames go straight to the current set,
 * while those made inside a frame wait in a second set that EndFrame moves over. The mouse
 * position stays outside both sets, so it outlasts frames. ClickWorld feeds no button press: it
 * moves the mouse, picks the topmost object under the point and calls its handlers directly.
 */
#include "platform/engine/Input.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Task.h"

namespace engine {
namespace {

constexpr int kMouseButtons = 3;

struct FrameInput {
  std::vector<KeyCode> keys;
  std::vector<Touch> touches;
  std::array<bool, kMouseButtons> buttons{};
  Vector2 scroll;

  // Merges other into this set and empties it: lists are appended in order, buttons are or-ed and
  // scrolling is summed, so nothing already here is lost.
  void Absorb(FrameInput& other) {
    keys.insert(keys.end(), other.keys.begin(), other.keys.end());
    touches.insert(touches.end(), other.touches.begin(), other.touches.end());
    for (int i = 0; i < kMouseButtons; ++i) buttons[static_cast<std::size_t>(i)] |= other.buttons[static_cast<std::size_t>(i)];
    scroll = scroll + other.scroll;
    other = {};
  }
};

struct InputState {
  FrameInput current;  // what this frame (or, between frames, the next one) sees
  FrameInput next;     // fed during a frame, for the frame after it
  Vector2 mouse;
  bool hooked = false;

  void EndFrame() {
    // Clearing comes first, or this frame's presses would show again in the next. Absorb then also
    // empties next for the coming frame's feeds.
    current = {};
    current.Absorb(next);
  }
};

InputState& State() {
  Engine& engine = Engine::Current();
  InputState& state = engine.Service<InputState>();
  if (!state.hooked) {
    state.hooked = true;
    if (engine.inFrame()) {
      // The frame may be running its end hooks now, and adding one while they run would move
      // the running one. Join at the start of the next frame, handing over what this one fed.
      engine.dispatchQueue()->Post([&engine, &state] {
        // Absorb, not assignment: current may already hold what was fed between the two frames.
        state.current.Absorb(state.next);
        engine.AddFrameEndHook([&state] { state.EndFrame(); });
      });
    } else {
      engine.AddFrameEndHook([&state] { state.EndFrame(); });
    }
  }
  return state;
}

// A key fed mid-frame, after some objects have already asked, would be seen by only part of them;
// next holds it until a whole frame can see it.
FrameInput& FeedTarget() {
  InputState& state = State();
  return Engine::Current().inFrame() ? state.next : state.current;
}

// OnMouseDown and OnMouseUpAsButton are protected hooks of Component; naming them through a
// class derived from it is what lets Input point at them.
struct PointerHooks : Component {
  static constexpr void (Component::*kDown)() = &PointerHooks::OnMouseDown;
  static constexpr void (Component::*kUp)() = &PointerHooks::OnMouseUpAsButton;
};

void CallPointerHook(const Ref<Component>& target, void (Component::*hook)(), const char* what) {
  // Looked up again for each call, since an earlier handler may have destroyed or disabled this
  // component.
  Component* c = target.Get();
  if (c == nullptr || !c->isActiveAndEnabled()) return;
  // A throwing handler is logged here, so the remaining components still get their calls.
  try {
    (c->*hook)();
  } catch (...) {
    Log::Error(std::string("Error in ") + what + " of " + c->name() + ": " +
               detail::DescribeError(std::current_exception()));
  }
}

// Where an object draws: its enabled renderers' highest order, below everything when it has none.
std::int64_t DrawRank(const GameObject& go) {
  // 64 bits wide, so that even the lowest 32-bit order ranks above an object with no enabled
  // renderer.
  std::int64_t rank = std::numeric_limits<std::int64_t>::min();
  for (const Renderer* r : go.GetComponents<Renderer>()) {
    if (r->enabled()) rank = std::max<std::int64_t>(rank, r->sortingOrder());
  }
  return rank;
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) { return std::ranges::find(State().current.keys, key) != State().current.keys.end(); }
bool Input::anyKeyDown() { return !State().current.keys.empty(); }
int Input::touchCount() { return static_cast<int>(State().current.touches.size()); }

Touch Input::GetTouch(int index) {
  const auto& touches = State().current.touches;
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    Log::Warning("Input::GetTouch(" + std::to_string(index) + ") is out of range: " + std::to_string(touches.size()) +
                 " touches this frame");
    Touch none;
    none.fingerId = -1;
    none.phase = TouchPhase::Canceled;
    none.tapCount = 0;
    return none;
  }
  return touches[static_cast<std::size_t>(index)];
}

Vector2 Input::mousePosition() { return State().mouse; }

bool Input::GetMouseButtonDown(int button) {
  return button >= 0 && button < kMouseButtons && State().current.buttons[static_cast<std::size_t>(button)];
}

Vector2 Input::mouseScrollDelta() { return State().current.scroll; }

void Input::FeedKeyDown(KeyCode key) { FeedTarget().keys.push_back(key); }
void Input::FeedTouch(const Touch& touch) { FeedTarget().touches.push_back(touch); }

void Input::FeedMouseButtonDown(int button) {
  if (button < 0 || button >= kMouseButtons) {
    Log::Warning("Input::FeedMouseButtonDown: no mouse button " + std::to_string(button));
    return;
  }
  FeedTarget().buttons[static_cast<std::size_t>(button)] = true;
}

void Input::FeedMouseScroll(Vector2 delta) {
  FrameInput& target = FeedTarget();
  target.scroll = target.scroll + delta;
}

void Input::SetMousePosition(Vector2 screenPoint) { State().mouse = screenPoint; }

GameObject* Input::ClickWorld(Vector2 screenPoint) {
  SetMousePosition(screenPoint);
  const Camera* camera = Camera::main();
  if (camera == nullptr) {
    Log::Warning("Input::ClickWorld: there is no main camera");
    return nullptr;
  }
  const Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
  GameObject* hit = nullptr;
  std::int64_t hitRank = 0;
  for (const Collider2D* collider : FindObjectsOfType<Collider2D>()) {
    if (!collider->OverlapPoint({world.x, world.y})) continue;
    GameObject* go = collider->gameObject();
    const std::int64_t rank = DrawRank(*go);
    // The null test lets a first hit without renderers in, as its rank is far below the initial 0.
    // With >=, ranks 2, 5, 5 select the third object.
    if (hit == nullptr || rank >= hitRank) {
      hit = go;
      hitRank = rank;
    }
  }
  if (hit == nullptr) return nullptr;

  // Handlers may add, disable or destroy components, or the object itself.
  const Ref<GameObject> target(hit);
  // Taken before any handler runs, so a component that a handler adds gets neither call.
  std::vector<Ref<Component>> components;
  for (const auto& c : hit->components()) components.emplace_back(c.get());
  for (const auto& c : components) CallPointerHook(c, PointerHooks::kDown, "OnMouseDown");
  for (const auto& c : components) CallPointerHook(c, PointerHooks::kUp, "OnMouseUpAsButton");
  return target.Get();
}

}  // namespace engine
