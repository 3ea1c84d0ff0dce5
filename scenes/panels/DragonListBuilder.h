#pragma once
// The dragon list widget (UI_DragonListPanel) under a parent: a vertical scroll view with its
// list rectangle, the scroll buttons (bound to ScrollUp and ScrollDown) and a card template
// of its own (DragonRecuitItem: the card button, avatar, six stars, the bonus icons and the
// plain frame, the element and class badges, the selection mark, hidden, and the info button
// bound to ShowPreviewInfo). Each dragon screen places one or more of these.
#include <string_view>

namespace engine {
class GameObject;
}
class DragonRecuitItem;
class UI_DragonListPanel;

namespace scenes {

UI_DragonListPanel* BuildDragonList(std::string_view name, engine::GameObject* parent);

// One card of that kind under a parent, for the screens that place cards as fixed slots (the
// arena cards' dragons).
DragonRecuitItem* BuildDragonCard(std::string_view name, engine::GameObject* parent);

}  // namespace scenes
