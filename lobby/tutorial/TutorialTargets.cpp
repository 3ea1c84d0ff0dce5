/*
 * Turns a focus type into a scene object by walking down from the registry's root: find the
 * screen, check that it is open, then pick an entry from one of its lists. Find chooses the
 * finder, and the finders share CampaignSelection and OpenDragonManager as their test for an open
 * screen. A missing link anywhere on the way ends in nullptr, which callers must expect. The
 * lookup for DragonCanEquipSkill also reorders the cards in the scene.
 */
#include "lobby/tutorial/TutorialTargets.h"

#include <memory>
#include <vector>

#include "backend/state/DragonManager.h"
#include "lobby/campaign/LobbyLevelSelect.h"
#include "lobby/dragons/DragonRecuitItem.h"
#include "lobby/dragons/LobbyDragon.h"
#include "lobby/dragons/UI_DragonListPanel.h"
#include "lobby/formation/SelectDragon.h"
#include "lobby/formation/UI_TeamFormation.h"
#include "lobby/formation/UI_TeamFormationSlot.h"
#include "lobby/skills/SkillConfigPanel.h"
#include "lobby/skills/SkillFit.h"
#include "lobby/skills/UI_SkillItem.h"
#include "lobby/skills/UI_SkillItemPreview.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace tutorial_targets {
namespace {

using engine::GameObject;

// Looks at the front entry alone. If that reference is empty the answer is nullptr, even when a
// later entry is alive.
template <class T>
GameObject* FirstOf(const std::vector<engine::Ref<T>>& list) {
  if (list.empty()) return nullptr;
  const T* first = list.front().Get();
  return first != nullptr ? first->gameObject() : nullptr;
}

// The campaign screen's team selection, while the campaign screen is open.
SelectDragon* CampaignSelection(GameObject& root) {
  auto* campaign = root.GetComponentInChildren<LobbyLevelSelect>(true);
  // Finding the component does not prove that the screen is open; its content must exist and be
  // active together with all its parents.
  if (campaign == nullptr || campaign->Content() == nullptr || !campaign->Content()->activeInHierarchy()) {
    return nullptr;
  }
  return campaign->m_selectDragon.Get();
}

LobbyDragon* OpenDragonManager(GameObject& root) {
  auto* manager = root.GetComponentInChildren<LobbyDragon>(true);
  return manager != nullptr && manager->IsOpen() ? manager : nullptr;
}

GameObject* FirstActiveDragonCard(GameObject& root) {
  SelectDragon* selection = CampaignSelection(root);
  const UI_DragonListPanel* list = selection != nullptr ? selection->m_dragonList.Get() : nullptr;
  if (list == nullptr) return nullptr;
  for (const engine::Ref<DragonRecuitItem>& card : list->m_List) {
    // The reference is tested before its object is touched. With an empty reference, an inactive
    // card and two active cards in the list, the third entry is returned.
    if (card && card->gameObject()->activeInHierarchy()) return card->gameObject();
  }
  return nullptr;
}

GameObject* FirstFormationSlot(GameObject& root) {
  SelectDragon* selection = CampaignSelection(root);
  const UI_TeamFormation* grid = selection != nullptr ? selection->m_teamFormation.Get() : nullptr;
  // The slot's own active state is not checked, unlike that of a dragon card.
  return grid != nullptr ? FirstOf(grid->GetSlot()) : nullptr;
}

GameObject* FirstFittingSkillCell(GameObject& root) {
  const LobbyDragon* manager = OpenDragonManager(root);
  // The skill tab can be missing although the manager is open, hence the second null test.
  const SkillConfigPanel* tab = manager != nullptr ? manager->GetSkillConfig() : nullptr;
  return tab != nullptr ? FirstOf(tab->GetListSkillAvailable()) : nullptr;
}

GameObject* FirstSkillSlot(GameObject& root) {
  const LobbyDragon* manager = OpenDragonManager(root);
  return manager != nullptr ? FirstOf(manager->GetListSkillUIDragon()) : nullptr;
}

// For each of the player's skills in catalogue order, the first card whose dragon has an
// unlocked slot and suits the skill; that card is moved to the front of its list.
GameObject* FirstCardThatCanEquipASkill(GameObject& root) {
  const LobbyDragon* manager = OpenDragonManager(root);
  if (manager == nullptr || !DragonManager::Active()) return nullptr;
  // Skill order outranks card order. With skills S1, S2 and cards A (suits S2 only), B (suits S1),
  // the answer is B, because S1 is tried on all the cards before S2 is looked at.
  for (const std::shared_ptr<Skill>& skill : DragonManager::Instance()->skills) {
    if (!skill) continue;
    for (const engine::Ref<DragonRecuitItem>& card : manager->GetDragonListItem()) {
      if (!card) continue;
      const std::shared_ptr<DragonInfo>& dragon = card->DragonInfo();
      // A card without dragon data, or with a slot count of 0, can never match, so it is dropped
      // before the fit is tested.
      if (!dragon || dragon->skillSlot <= 0) continue;
      if (!skill_fit::Fits(*skill, dragon->DragonClass, dragon->DragonElement)) continue;
      // This makes the lookup change the scene: the card's place among its siblings moves, not its
      // place in the vector being walked. Calling it just to test for a target would still reorder
      // the cards.
      card->gameObject()->SetAsFirstSibling();
      return card->gameObject();
    }
  }
  return nullptr;
}

GameObject* SkillTabButton(GameObject& root) {
  const LobbyDragon* manager = OpenDragonManager(root);
  const ui::RectTransform* button = manager != nullptr ? manager->GetTabSkillButton() : nullptr;
  return button != nullptr ? button->gameObject() : nullptr;
}

}  // namespace

// The switch names every enumerator and has no default, so a compiler that checks enum switches
// can point out a newly added type. PreInit, or a number matching no enumerator, reaches the final
// nullptr.
GameObject* Find(GameObject& registryRoot, UIFocusType type) {
  switch (type) {
    case UIFocusType::DragonItemSelect_1:
      return FirstActiveDragonCard(registryRoot);
    case UIFocusType::FormationSlot_1:
      return FirstFormationSlot(registryRoot);
    case UIFocusType::SkillSlot:
      return FirstFittingSkillCell(registryRoot);
    case UIFocusType::SkillSlotOfDragon:
      return FirstSkillSlot(registryRoot);
    case UIFocusType::DragonCanEquipSkill:
      return FirstCardThatCanEquipASkill(registryRoot);
    case UIFocusType::TabSkill:
      return SkillTabButton(registryRoot);
    case UIFocusType::PreInit:
      break;
  }
  return nullptr;
}

}  // namespace tutorial_targets
