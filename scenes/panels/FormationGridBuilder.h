#pragma once
// The formation grid (UI_TeamFormation) under a parent: the count text, the tab buttons of the
// three campaign teams (bound to LoadFormation with 1, 2, 3; left out for a grid that only
// edits an arena team) and the nine slots, "Slot1" to "Slot9" with their slot ids. Each slot
// has its empty and filled looks, the highlight, the rig anchor and the remove button; the
// slot button is bound to OnSelectSlot and the remove button to OnEmptySlotClick. The grid
// attaches its own handlers to the slots when it is shown.
#include <string_view>

namespace engine {
class GameObject;
}
class UI_TeamFormation;

namespace scenes {

UI_TeamFormation* BuildTeamFormation(std::string_view name, engine::GameObject* parent, bool campaignTabs);

}  // namespace scenes
