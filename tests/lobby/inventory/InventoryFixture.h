#pragma once
// The inventory screen's tests: the hub's fixture (the "Game" canvas, the gateway on a
// scripted fake client) with the inventory screen built by its builder, the sprite tables the
// views look items up in, and a small inventory: one body part, one skill, a vyre chest,
// gold and a dragon stone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/state/DragonManager.h"
#include "backend/state/GameDataManager.h"
#include "frame/assets/LoadDragon.h"
#include "lobby/inventory/DragonPartInventoryItem.h"
#include "lobby/inventory/MiscInventoryItem.h"
#include "lobby/inventory/SkillInventoryItem.h"
#include "lobby/inventory/UI_InventoryGrid.h"
#include "lobby/inventory/UI_InventoryPage.h"
#include "lobby/inventory/UI_ResultPopup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/panels/InventoryBuilder.h"
#include "tests/lobby/LobbyMainMenuFixture.h"

namespace inventory_test {

using QV::Inventory::InventoryItemClient;
using QV::Inventory::InventoryType;
using QV::Inventory::UI_InventoryGrid;
using QV::Inventory::UI_InventoryPage;
using QV::Inventory::UI_ResultPopup;

inline const char* kBodyPart =
    R"({"type":"dragon_part_rare","name":"R_Horn_FR","amount":2,"description":"A fiery horn.",)"
    R"("data":{"id":"bp-9","rarity":"Rare","for_dragon_element":"Fire","for_dragon_class":"Tanker"},"actions":[]})";
inline const char* kSkill =
    R"({"type":"skill","name":"Flame Burst","amount":1,"description":"Burns one enemy.",)"
    R"("data":{"ID":"sk-1","Name":"Flame Burst","DragonClass":"Mage"},"actions":[]})";
inline const char* kVyreChest =
    R"({"type":"vyre_small_chest","name":"Small Vyre Chest","amount":2,"description":"Holds a little Vyre.",)"
    R"("data":{"id":"chest-77","data":{"min":1,"max":5,"tags":["vyre"]}},"actions":["open_chest"]})";
inline const char* kGold =
    R"({"type":"gold","name":"Gold","amount":15000,"description":"City currency.","data":{"id":"gold","data":null},"actions":[]})";
inline const char* kDragonStone =
    R"({"type":"dragon_stone","name":"Dragon Stone","amount":4,"description":"Raises a dragon.","data":{"id":"stone"},"actions":[]})";

// An inventory reply of the given rows (each list the JSON rows joined by commas).
inline std::string InventoryOf(const std::string& misc, const std::string& bodyParts, const std::string& skills) {
  return R"({"misc":[)" + misc + R"(],"body_part":[)" + bodyParts + R"(],"skill":[)" + skills + "]}";
}
inline std::string FullInventory() {
  return InventoryOf(std::string(kVyreChest) + "," + kGold + "," + kDragonStone, kBodyPart, kSkill);
}

inline engine::Sprite Sprite(const std::string& name) {
  return engine::Sprite{name, {64, 64}};
}

class InventoryTest : public hub_test::HubTest {
 protected:
  InventoryTest() {
    pageObject = scenes::BuildInventoryPage(hubObject->parent());
    page = pageObject->GetComponent<UI_InventoryPage>();
    holder->SetSpriteTables({{"R_Horn_FR", Sprite("horn_fire")}, {"C_Tail_WT", Sprite("tail_water")}},
                            {{InventoryType::vyre_small_chest, Sprite("chest_vyre")},
                             {InventoryType::gold, Sprite("gold")},
                             {InventoryType::dragon_stone, Sprite("dragon_stone")},
                             {InventoryType::vyre, Sprite("vyre")}});
    LoadDragon* icons = LoadDragon::Instance();
    icons->DragonPartElement = {Sprite("icon_fire"), Sprite("icon_water")};
    icons->DragonPartClass = {Sprite("class_tanker"), Sprite("class_sp"), Sprite("class_warrior"),
                              Sprite("class_ranger"), Sprite("class_mage")};
    DragonSkillInfo flameBurst;
    flameBurst.SkillName = "Flame Burst";
    flameBurst.SKillIcon = Sprite("skill_flame_burst");
    DragonManager::Instance()->DragonSkillAssetReference().list = {flameBurst};
    Reply("get_user_inventory", FullInventory());
    Step();
  }

  // Opens the screen and lets its load end.
  void OpenAndLoad() {
    const int before = CallsOf("get_user_inventory");
    page->Show();
    ASSERT_TRUE(RunUntil([&] { return CallsOf("get_user_inventory") > before && !OverlayShown(); }, 5.0));
    RunFor(0.1);
  }
  // Reloads (as a finished chest action does) and lets it end.
  void Reload() {
    const int before = CallsOf("get_user_inventory");
    page->SyncInventory();
    ASSERT_TRUE(RunUntil([&] { return CallsOf("get_user_inventory") > before && !OverlayShown(); }, 5.0));
    RunFor(0.1);
  }
  // Chooses a grid's tab as the player does.
  void ChooseTab(int grid) {
    ASSERT_TRUE(page->togglesInventory.at(grid)->Press());
    Step();
  }

  UI_InventoryGrid& Grid(int index) { return *page->inventoryGrids.at(index); }
  UI_ResultPopup& Popup() { return *page->GetUI<UI_ResultPopup>(); }
  // The views of a grid that are shown.
  std::vector<InventoryItemClient*> ShownViews(int grid) {
    std::vector<InventoryItemClient*> shown;
    for (InventoryItemClient* view : Grid(grid).ItemViews())
      if (view->contentNode->activeSelf()) shown.push_back(view);
    return shown;
  }
  static std::string SpriteOf(const engine::Ref<ui::Image>& image) { return image ? image->sprite.name : "<none>"; }
  static std::string TextOf(const engine::Ref<ui::Text>& label) { return label ? label->text : "<none>"; }
  bool ActionShown() const { return page->actionButton->gameObject()->activeSelf(); }
  std::string ActionLabel() const {
    return page->actionButton->gameObject()->GetComponentInChildren<ui::Text>(true)->text;
  }
  // The payloads of every "start_user_inventory_actions" call so far.
  std::vector<std::string> ActionPayloads() const {
    std::vector<std::string> payloads;
    for (const auto& call : client->rpcCalls())
      if (call.id == "start_user_inventory_actions") payloads.push_back(call.payload.value_or("<none>"));
    return payloads;
  }

  engine::GameObject* pageObject = nullptr;
  UI_InventoryPage* page = nullptr;
};

}  // namespace inventory_test
