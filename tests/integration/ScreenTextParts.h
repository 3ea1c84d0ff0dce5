#pragma once
// The small pieces the screen-state readers (ArenaScreenState, CampaignScreenState) write a
// screen's text with: whether a part is up, a label's text, an image's sprite.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace main_road::screen_text {

inline const char* Word(bool shown) {
  return shown ? "shown" : "hidden";
}
template <class T>
bool Up(const engine::Ref<T>& part) {
  return part && part->gameObject()->activeInHierarchy();
}
inline bool Up(const engine::Ref<engine::GameObject>& go) {
  return go && go->activeInHierarchy();
}
inline std::string Text(const engine::Ref<ui::Text>& label) {
  return label ? "\"" + label->text + "\"" : "-";
}
inline std::string Sprite(const engine::Ref<ui::Image>& image) {
  return image ? image->sprite.name : "-";
}

}  // namespace main_road::screen_text
