#pragma once
// The formation screens' tests: the dragon screens' fixture (the "Game" canvas built by the real
// builders, the gateway on a scripted fake client) with seven player dragons, d1 to d7, and the
// formation editor built by its builder, plus helpers that pick cards, tap slots and read the
// grid, the hero's teams and the holder's battle positions as short texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/records/BattleFormation.h"
#include "backend/records/HeroInfo.h"
#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "lobby/dragons/DragonRecuitItem.h"
#include "lobby/dragons/UI_DragonListPanel.h"
#include "lobby/formation/LobbyFormationSetup.h"
#include "lobby/formation/UI_TeamFormation.h"
#include "lobby/formation/UI_TeamFormationSlot.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/panels/FormationSetupBuilder.h"
#include "tests/lobby/DragonScreensFixture.h"
#include "tests/support/SavedValue.h"

namespace formation_test {

inline constexpr const char* kSaved = R"({"message":["Formation updated."],"status":true})";

// Nine slots from the ids given, the rest "".
inline std::vector<std::string> Team(std::vector<std::string> ids) {
  ids.resize(9);
  return ids;
}

// A team as "d1,,d3,,,,,," (every entry, so a short or long array shows as such).
inline std::string Joined(const std::vector<std::string>& team) {
  std::string text;
  for (std::size_t i = 0; i < team.size(); ++i) text += (i > 0 ? "," : "") + team[i];
  return text;
}

class FormationTest : public dragon_screens_test::DragonScreensTest {
 protected:
  FormationTest() {
    DragonInfoList dragons;
    for (int i = 1; i <= 7; ++i) {
      dragons.push_back(
          dragon_screens_test::MakeDragon("d" + std::to_string(i), Element::Fire, DragonClass::Warrior, 1));
    }
    GivePlayer({}, dragons);
    Reply("update_formation_of_user", kSaved);
    Reply("update_pvp_arena_formation", kSaved);
    Reply("get_arena_opponents", R"({"success":true,"error_message":"","code":0,"data":{"ListOfRank":[]}})");
    editor = scenes::BuildFormationSetup(registry->gameObject())->GetComponent<LobbyFormationSetup>();
    Step();
  }

  // Opens an editor as a player does and lets its first frame run.
  void Open(LobbyFormationSetup* which = nullptr) {
    (which != nullptr ? which : editor)->Show();
    Step();
  }
  LobbyFormationSetup* Shown() const { return shown_ != nullptr ? shown_ : editor; }
  void Use(LobbyFormationSetup* other) { shown_ = other; }

  UI_TeamFormation& Grid() const { return *Shown()->m_teamFormation; }
  UI_TeamFormationSlot& Slot(int slotId) const {
    return *Grid().m_slots.at(static_cast<std::size_t>(slotId - 1));
  }
  DragonRecuitItem* Card(const std::string& id) const {
    for (const auto& card : Shown()->m_dragonList->m_List) {
      if (card && card->DragonInfo() && card->DragonInfo()->ID == id) return card.Get();
    }
    return nullptr;
  }
  // A player's tap on the card, then on the slot (or on its remove button).
  bool Pick(const std::string& id) const { return Card(id)->m_button->Press(); }
  bool Tap(int slotId) const { return Slot(slotId).GetComponent<ui::Button>()->Press(); }
  bool Remove(int slotId) const { return Slot(slotId).m_removeButton->GetComponent<ui::Button>()->Press(); }
  void Place(const std::string& id, int slotId) const {
    EXPECT_TRUE(Pick(id)) << id;
    EXPECT_TRUE(Tap(slotId)) << slotId;
  }

  // The battle positions: "d1@3 d2@5".
  static std::string Positions() {
    std::string text;
    for (const DragonsPos& pos : GameDataManager::Instance()->battleFormation->BattlePos.ListOfDragonPos)
      text += (text.empty() ? "" : " ") + pos.DragonID + "@" + pos.DragonPos;
    return text;
  }
  // What the slots show, in slot order: "d1@3 d2@5", the filled look and the remove button
  // checked against the card each holds.
  std::string GridShows() const {
    std::string text;
    for (const auto& slot : Grid().m_slots) {
      const bool filled = slot->m_slotOn->activeSelf();
      EXPECT_EQ(filled, !slot->IsEmpty()) << "slot " << slot->SlotID() << " looks as it holds";
      EXPECT_EQ(slot->m_removeButton->activeSelf(), !slot->IsEmpty()) << "slot " << slot->SlotID();
      if (!slot->IsEmpty())
        text += (text.empty() ? "" : " ") + slot->Dragon()->ID + "@" + std::to_string(slot->SlotID());
    }
    return text;
  }
  // Which slots are highlighted: "H" or "-" per slot.
  std::string Highlights() const {
    std::string text;
    for (const auto& slot : Grid().m_slots) text += slot->m_highlightObject->activeSelf() ? "H" : "-";
    return text;
  }
  // The cards hidden from the list (placed): "d1 d3".
  std::string HiddenCards() const {
    std::string text;
    for (const auto& card : Shown()->m_dragonList->m_List) {
      if (!card->gameObject()->activeSelf()) text += (text.empty() ? "" : " ") + card->DragonInfo()->ID;
    }
    return text;
  }
  std::string MarkedCards() const {
    std::string text;
    for (const auto& card : Shown()->m_dragonList->m_List) {
      if (card->m_checkBox->activeSelf()) text += (text.empty() ? "" : " ") + card->DragonInfo()->ID;
    }
    return text;
  }
  std::string Count() const { return Grid().dragonAmountText->text; }

  static HeroInfo& Hero() { return HeroManager::Instance()->PlayerHero(); }

  // Every payload sent to the function, in order.
  std::vector<std::string> Payloads(const std::string& id) const {
    std::vector<std::string> payloads;
    for (const auto& call : client->rpcCalls()) {
      if (call.id == id) payloads.push_back(call.payload.value_or("<none>"));
    }
    return payloads;
  }
  // Presses the editor's SAVE and lets the save end.
  void Save() {
    ASSERT_TRUE(Shown()->gameObject()->Find("Content/SaveButton")->GetComponent<ui::Button>()->Press());
    ASSERT_TRUE(RunUntil([&] { return !Grid().IsSaving(); }, 5.0));
    Step();
  }

  LobbyFormationSetup* editor = nullptr;
  // Every grid shares the campaign team index; each test puts it back.
  testing_support::SavedValue<int> savedTeamIndex{UI_TeamFormation::currentTeamIndex};

 private:
  LobbyFormationSetup* shown_ = nullptr;
};

}  // namespace formation_test
