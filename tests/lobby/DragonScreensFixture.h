#pragma once
// The dragon and skill screens' tests: the hub's fixture (the "Game" canvas built by the real
// builders, the gateway on a scripted fake client, the resource templates registered) with
// the lobby's popups installed in the popup factory, the sound player, and helpers that give
// the player skills and dragons and open the popups as a player does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/records/DragonInfo.h"
#include "backend/records/HeroInfo.h"
#include "backend/records/PlayerEnums.h"
#include "backend/records/Skill.h"
#include "backend/state/DragonManager.h"
#include "backend/state/HeroManager.h"
#include "frame/sound/SoundsManager.h"
#include "frame/ui/LobbyPopups.h"
#include "lobby/LobbyPopupsInScene.h"
#include "lobby/dragons/UI_DragonPreviewInfoPanel.h"
#include "lobby/skills/SkillConfigPanel.h"
#include "lobby/skills/UI_SkillInfoPreview.h"
#include "lobby/skills/UI_SkillItem.h"
#include "lobby/skills/UI_SkillItemPreview.h"
#include "platform/engine/AudioSource.h"
#include "platform/ui/Button.h"
#include "tests/lobby/LobbyMainMenuFixture.h"

namespace dragon_screens_test {

inline constexpr const char* kSaved = R"({"message":["Saved."],"status":true})";

inline std::shared_ptr<Skill> MakeSkill(const std::string& id, DragonClass dragonClass,
                                        const std::string& dragonType) {
  auto skill = std::make_shared<Skill>();
  skill->ID = id;
  skill->Name = "Skill " + id;
  skill->DragonClass = dragonClass;
  skill->DragonType = dragonType;
  return skill;
}

// A dragon with three slots holding the given skills (none for an empty slot).
inline std::shared_ptr<DragonInfo> MakeDragon(const std::string& id, Element element, DragonClass dragonClass,
                                              int skillSlot,
                                              std::vector<std::shared_ptr<Skill>> skills = {}) {
  auto dragon = std::make_shared<DragonInfo>();
  dragon->ID = id;
  dragon->Name = "Dragon " + id;
  dragon->DragonElement = element;
  dragon->DragonClass = dragonClass;
  dragon->skillSlot = skillSlot;
  skills.resize(3);
  for (auto& slot : skills) {
    if (!slot) slot = std::make_shared<Skill>();
  }
  dragon->Skills = std::move(skills);
  return dragon;
}

class DragonScreensTest : public hub_test::HubTest {
 protected:
  DragonScreensTest() {
    // The hub's first frame made the sound player already; it gets an effects source here.
    SoundsManager* sounds = SoundsManager::Instance();
    auto* effects =
        engine::GameObject::Create("Effects", sounds->gameObject())->AddComponent<engine::AudioSource>();
    sounds->EffectsSource = effects;
    sounds->m_button = {"sfx_button_click", 0.2f};
    LobbyPopupsInScene::Install();
    Reply("update_skills_for_dragons", kSaved);
  }
  ~DragonScreensTest() override { LobbyPopupsSeam::Install(nullptr); }

  // The player's skill list and dragons, as the sync chain leaves them.
  void GivePlayer(std::vector<std::shared_ptr<Skill>> skills, DragonInfoList dragons) {
    DragonManager::Instance()->skills = std::move(skills);
    HeroManager::Instance()->PlayerHero().ListDragons = std::make_shared<DragonInfoList>(std::move(dragons));
  }

  // The dragon detail popup for the dragon, as a card's info button opens it.
  UI_DragonPreviewInfoPanel* OpenPreview(const std::shared_ptr<DragonInfo>& dragon) {
    registry->ShowDragonPreviewInfo(dragon);
    return dynamic_cast<UI_DragonPreviewInfoPanel*>(registry->dragonPreviewInfoPanel.Get());
  }
  // The skill popup for one slot of the dragon, through the detail popup's slot button.
  SkillConfigPanel* OpenSkillPopup(const std::shared_ptr<DragonInfo>& dragon, int slot) {
    UI_DragonPreviewInfoPanel* preview = OpenPreview(dragon);
    if (preview == nullptr) return nullptr;
    EXPECT_TRUE(preview->m_UI_SkillItemPreviews.at(static_cast<std::size_t>(slot))->m_buttonSkill->Press())
        << "slot " << slot << " is unlocked";
    return dynamic_cast<SkillConfigPanel*>(registry->skill_Popup.Get());
  }

  static UI_SkillItem* CellOf(const SkillConfigPanel& panel, const std::string& skillId) {
    for (const auto& cell : panel.listSkillItemUI) {
      if (cell && cell->skill && cell->skill->ID == skillId) return cell.Get();
    }
    return nullptr;
  }
  static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  template <class Control>
  static bool Active(const engine::Ref<Control>& control) {
    return control && control->gameObject()->activeSelf();
  }

  // "equip unequip" flags of the info box: which of its two buttons are shown.
  static std::string InfoButtons(const SkillConfigPanel& panel) {
    const UI_SkillInfoPreview* box = panel.skillInfoPreview.Get();
    return std::string(Active(box->equipButton) ? "equip" : "-") + " " +
           (Active(box->unequipButton) ? "unequip" : "-");
  }

  // The payloads of every skill save so far, in order.
  std::vector<std::string> SavedPayloads() const {
    std::vector<std::string> payloads;
    for (const auto& call : client->rpcCalls()) {
      if (call.id == "update_skills_for_dragons") payloads.push_back(call.payload.value_or("<none>"));
    }
    return payloads;
  }

  // Whether the button sound is the effect playing.
  static bool ButtonSoundPlaying() {
    const engine::AudioSource* effects = SoundsManager::Instance()->EffectsSource.Get();
    return effects != nullptr && effects->isPlaying() && effects->clip().name == "sfx_button_click";
  }
  static void StopEffects() { SoundsManager::Instance()->StopEffectSound(); }
};

}  // namespace dragon_screens_test
