#pragma once
// The campaign screen's tests: the hub's fixture (canvas, overlay, top bar, hub, gateway on a
// scripted fake client) with the loading screen and the campaign screen built by their
// builders, the scene flow, a "Battle" scene that counts its loads, the creep avatars, and
// small replies for the chapter, map, stage, chest, formation and battle functions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "frame/assets/LoadCreep.h"
#include "frame/startup/SceneLoadManager.h"
#include "frame/ui/Loading.h"
#include "lobby/campaign/LobbyLevelSelect.h"
#include "lobby/campaign/UI_Chapter.h"
#include "lobby/campaign/UI_Map.h"
#include "lobby/campaign/UI_MapItem.h"
#include "lobby/campaign/UI_StageItem.h"
#include "lobby/campaign/UI_StarChest.h"
#include "lobby/campaign/UI_WorldMap.h"
#include "lobby/formation/UI_TeamFormation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "scenes/panels/LevelSelectBuilder.h"
#include "scenes/panels/LoadingBuilder.h"
#include "tests/lobby/LobbyMainMenuFixture.h"
#include "tests/support/SavedValue.h"

namespace campaign_test {

// One stage of a map reply: unlocked or not, its stars as the server writes them.
struct StageRow {
  bool unlocked;
  const char* stars;
};

// A map reply of map `map` with these stages (ids "WC1_M<map>_ST<n>"), the map's stars and
// its two chests, claimed or not; chests < 2 lists fewer chest entries.
inline std::string MapReply(int map, const std::vector<StageRow>& stages, int mapStars, bool claimed15 = false,
                            bool claimed30 = false, int chests = 2) {
  std::string levels;
  for (std::size_t i = 0; i < stages.size(); ++i) {
    const std::string id = "WC1_M" + std::to_string(map) + "_ST" + std::to_string(i + 1);
    levels += std::string(i ? "," : "") + R"({"name":")" + id + R"(","unlocked":)" +
              (stages[i].unlocked ? "true" : "false") + R"(,"stage_history":{"current_stage":")" + id +
              R"(","stage_star":")" + stages[i].stars + R"("}})";
  }
  std::string rewards;
  if (chests > 0) rewards += R"({"name":"Bronze Chest","claimed":)" + std::string(claimed15 ? "true" : "false") + "}";
  if (chests > 1) rewards += R"(,{"name":"Gold Chest","claimed":)" + std::string(claimed30 ? "true" : "false") + "}";
  return R"({"name":"WC1_M)" + std::to_string(map) + R"(","list_levels":[)" + levels + R"(],"map_reward":[)" +
         rewards + R"(],"map_history":{"stage_star":)" + std::to_string(mapStars) + "}}";
}

// Ten stages: the first `starred` with 3 stars, the next unlocked without stars, the rest locked.
inline std::vector<StageRow> Progress(int starred) {
  std::vector<StageRow> rows;
  for (int i = 0; i < 10; ++i) rows.push_back({i <= starred, i < starred ? "3" : "0"});
  return rows;
}

// A stage reply whose monsters carry these symbols.
inline std::string StageReply(const std::vector<std::string>& symbols) {
  std::string demons;
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    demons += std::string(i ? "," : "") + R"({"data":{"id":"m-)" + std::to_string(i) +
              R"(","name":"Imp","boSymbol":")" + symbols[i] + R"("},"slotNumber":")" + std::to_string(i + 1) + R"("})";
  }
  return R"({"name":"WC1_M1_ST1","list_demons":[)" + demons + R"(],"stage_history":{"stage_star":"0"}})";
}

// Five maps: map 1 done (30 stars), map 2 current with 4 stars, maps 3 to 5 locked.
inline const char* kChapter =
    R"({"name":"WC1","list_maps":[{"name":"WC1_M1","unlocked":true,"star":30},)"
    R"({"name":"WC1_M2","unlocked":true,"star":4},{"name":"WC1_M3","unlocked":false,"star":0},)"
    R"({"name":"WC1_M4","unlocked":false,"star":0},{"name":"WC1_M5","unlocked":false,"star":0}],)"
    R"("chapter_history":{"current_map":"WC1_M2"}})";
inline const char* kBattle = R"({"Result":{"IsWin":true,"EXPReward":"120"},"ListOfBattleTurn":[]})";

class CampaignTest : public hub_test::HubTest {
 protected:
  CampaignTest() {
    engine::GameObject* canvas = registry->gameObject();
    loading = scenes::BuildLoading(canvas)->GetComponent<Loading>();
    screen = scenes::BuildLevelSelect(canvas)->GetComponent<LobbyLevelSelect>();
    engine().RegisterScene("Battle", [this](engine::Scene&) { ++battleLoads; });
    engine::GameObject::Create("SceneLoadManager")->AddComponent<SceneLoadManager>();
    auto* creeps = engine::GameObject::Create("LoadCreep")->AddComponent<LoadCreep>();
    for (const char* avatar : {"FireCreepWarrior", "FireCreepTanker", "FireBossTanker"}) {
      creeps->AvatarCreep.push_back({avatar, {96, 96}});
    }
    Reply("get_pve_user_chapter", kChapter);
    Reply("get_pve_user_map", MapReply(2, Progress(3), 9));
    Reply("get_pve_user_stage", StageReply({"FRWRCR01", "FRTKBB01", "FRWRCR02"}));
    Reply("claim_pve_map_reward", R"({"EXPReward":50,"DrawTokenReward":2})");
    Reply("update_formation_of_user", R"({"message":["Saved."],"status":true})");
    Reply("start_battle", kBattle);
    Step();  // the panel binds its buttons and listens to the formation grid
  }

  UI_WorldMap* World() const { return screen->m_worldMap.Get(); }
  UI_Chapter* Chapter() const { return screen->m_chapter.Get(); }
  UI_Map* Mini() const { return screen->m_miniMap.Get(); }
  UI_StageItem* Stage(int number) const { return Mini()->stages.at(number - 1).Get(); }
  UI_MapItem* MapButton(int number) const { return Chapter()->maps.at(number - 1).Get(); }
  static bool Active(const engine::Component* part) { return part->gameObject()->activeInHierarchy(); }

  // The screen shown and chapter 1 opened and drawn.
  void OpenChapter() {
    screen->Show();
    World()->OpenChapter(0);
    ASSERT_TRUE(RunUntil([&] { return Chapter()->isLoadDone; }, 5.0));
  }
  // From the chapter view, the press on map `number`, until its mini map is drawn.
  void OpenMap(int number) {
    engine::GameObject* button = MapButton(number)->gameObject();
    ASSERT_TRUE(button->GetComponent<ui::Button>()->Press());
    ASSERT_TRUE(RunUntil([&] { return Active(Mini()) && Mini()->isLoadDone; }, 5.0));
  }
  // The mini map of map 2 drawn from reply `map`.
  void DrawMap(const std::string& map) {
    Reply("get_pve_user_map", map);
    screen->Show();
    screen->ShowMiniMap(2);
    ASSERT_TRUE(RunUntil([&] { return Mini()->isLoadDone; }, 5.0));
  }
  // `count` dragons placed in the formation being edited, as the grid reports a change.
  void PlaceDragons(int count) {
    auto& placed = holder->battleFormation->BattlePos.ListOfDragonPos;
    placed.clear();
    for (int i = 0; i < count; ++i) placed.push_back({"d-" + std::to_string(i), std::to_string(i + 1)});
    UI_TeamFormation::OnSelectingFinished.Invoke();
  }
  // The payload of the last call of id to the current client; "" when none.
  std::string LastPayload(const std::string& id) const {
    const auto& calls = client->rpcCalls();
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
      if (it->id == id) return it->payload.value_or("");
    }
    return "";
  }
  // The calls made from index `from` of RpcIds on, joined by ",".
  std::string CallsFrom(std::size_t from, const std::vector<std::string>& only = {}) const {
    const std::vector<std::string> ids = RpcIds();
    std::string out;
    for (std::size_t i = from; i < ids.size(); ++i) {
      if (!only.empty() && std::find(only.begin(), only.end(), ids[i]) == only.end()) continue;
      out += (out.empty() ? "" : ",") + ids[i];
    }
    return out;
  }

  Loading* loading = nullptr;
  LobbyLevelSelect* screen = nullptr;
  int battleLoads = 0;
  testing_support::SavedValue<int> savedTeam{UI_TeamFormation::currentTeamIndex};
};

}  // namespace campaign_test
