#pragma once
// How the system reaches its panels and their parts: the current scene's panel of a type, null-safe
// writes through Refs that may be empty (a part the scene did not author, or one destroyed
// meanwhile), and the busy overlay, shown for a scope or at one step.
//
//   if (auto* hub = Panel<LobbyMainMenu>()) hub->Show();
//   SetText(m_price, "$5");
//   SetActive(m_content, true);
//
//   engine::Task<void> Fetch() {
//     BusyOverlayScope busy;   // shown now
//     co_await ...;            // hidden at the end, on a throw, or when the frame is dropped
//   }
#include <string>
#include <type_traits>

#include "frame/ui/UIHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"

class UI_Progressing;

namespace ui {
class Image;
class Text;
}  // namespace ui

// The current scene's panel of type T; none when no panel registry is active (a look-up never
// makes an empty registry on the spot) or the registry has no active T.
template <class T>
T* Panel() {
  return UIHandler::Active() ? UIHandler::Instance()->GetUI<T>() : nullptr;
}

// ---- null-safe writes: an empty Ref changes nothing ----

void SetText(const engine::Ref<ui::Text>& label, const std::string& text);
void SetSprite(const engine::Ref<ui::Image>& image, const engine::Sprite& sprite);
void SetFill(const engine::Ref<ui::Image>& image, float amount);
void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
// The object a control sits on (a button, a label) shown or hidden.
template <class C, class = std::enable_if_t<std::is_base_of_v<engine::Component, C>>>
void SetActive(const engine::Ref<C>& part, bool active) {
  if (C* live = part.Get()) live->gameObject()->SetActive(active);
}

// ---- the busy overlay ----

// Shows or hides the current scene's busy overlay, if it has one, at this step. The overlay
// keeps no count: one Hide takes it down whoever showed it.
void ShowBusyOverlay();
void HideBusyOverlay();

// Shows the current scene's busy overlay while it lives and hides that same overlay when it
// ends: at the end of its block, when an exception leaves the block, and when the coroutine
// frame holding it is destroyed at a sweep point (its owner gone, its routine stopped). It
// holds the overlay by Ref, so an overlay (or registry) destroyed meanwhile is left alone (as
// when the engine ends: objects go before frames), and it never reaches the overlay of a scene
// loaded meanwhile. End() hides it at a chosen step.
class BusyOverlayScope {
 public:
  BusyOverlayScope();
  ~BusyOverlayScope();
  BusyOverlayScope(const BusyOverlayScope&) = delete;
  BusyOverlayScope& operator=(const BusyOverlayScope&) = delete;

  // Hides the overlay now; the scope's end then does nothing more.
  void End();

 private:
  engine::Ref<UI_Progressing> overlay_;
};
