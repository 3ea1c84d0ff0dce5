#pragma once
// The arena screen's tests: the hub's fixture (canvas, overlay, top bar, hub, gateway on a
// scripted fake client) with the loading screen, the defence editor and the arena built by
// their builders, the scene flow, a "Battle" scene that counts its loads, and small replies
// for every arena function: the player "arena-5521" and two opponents, the player's own entry
// among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "frame/startup/SceneLoadManager.h"
#include "frame/ui/Loading.h"
#include "lobby/arena/ArenaOpponentItem.h"
#include "lobby/arena/LobbyArena.h"
#include "lobby/formation/LobbyDefenseTeamSetup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ArenaBuilder.h"
#include "scenes/panels/FormationSetupBuilder.h"
#include "scenes/panels/LoadingBuilder.h"
#include "tests/lobby/LobbyMainMenuFixture.h"

namespace arena_test {

// An opponents reply listing these ids (names "Name-<id>", two dragons each unless bare).
inline std::string OpponentsReply(const std::vector<std::string>& ids, bool bare = false) {
  std::string list;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const std::string dragons =
        bare ? "" : R"({"DragonID":"e-)" + std::to_string(i) + R"(-1","BoSymbol":"RFRWR01_RRRRRR_1","Pos":"2"},)"
                    R"({"DragonID":"e-)" + std::to_string(i) + R"(-2","BoSymbol":"MWTMG02_MMLMEM_3","Pos":"5"})";
    list += std::string(i ? "," : "") + R"({"Id":")" + ids[i] + R"(","Name":"Name-)" + ids[i] +
            R"(","HeroLevel":5,"TeamPower":)" + std::to_string(1000 + i) + R"(,"Rank":)" + std::to_string(10 + i) +
            R"(,"HeroType":"Orc","DragonInfo":[)" + dragons + "]}";
  }
  return R"({"success":true,"error_message":"","code":200,"data":{"ListOfRank":[)" + list + "]}}";
}

inline std::string RefreshReply(int left, const std::string& error = "") {
  return R"({"success":)" + std::string(error.empty() ? "true" : "false") + R"(,"error_message":")" + error +
         R"(","data":{"numberOfRefresh":)" + std::to_string(left) + R"(},"code":200})";
}

inline const char* kJoin =
    R"({"success":true,"error_message":"","player_info":{"Id":"arena-5521","Name":"Vael","HeroLevel":7,)"
    R"("TeamPower":4210,"Rank":38,"HeroType":"Dark Elf","DragonInfo":[]}})";
inline const char* kTeams =
    R"({"attack_team":["d-1","","","","","","","",""],"defense_team":["","d-2","","","","","","",""]})";
inline const char* kStage =
    R"({"success":true,"error_message":"","data":{"StageID":"arena-77","StageDragonEnemies":[]}})";
inline const char* kBattle = R"({"Result":{"IsWin":true,"EXPReward":"0"},"ListOfBattleTurn":[]})";

class ArenaTest : public hub_test::HubTest {
 protected:
  ArenaTest() {
    engine::GameObject* canvas = registry->gameObject();
    loading = scenes::BuildLoading(canvas)->GetComponent<Loading>();
    scenes::BuildFormationSetup(canvas);
    defence = scenes::BuildDefenseTeamSetup(canvas)->GetComponent<LobbyDefenseTeamSetup>();
    arena = scenes::BuildArena(canvas)->GetComponent<LobbyArena>();
    engine().RegisterScene("Battle", [this](engine::Scene&) { ++battleLoads; });
    engine::GameObject::Create("SceneLoadManager")->AddComponent<SceneLoadManager>();
    Reply("join_arena_battle", kJoin);
    Reply("get_arena_opponents", OpponentsReply({"arena-4410", "arena-5521", "arena-4417"}));
    Reply("get_formation_of_user", kTeams);
    Reply("get_arena_number_of_refresh", RefreshReply(3));
    Reply("update_arena_number_of_refresh", RefreshReply(2));
    Reply("update_pvp_arena_formation", R"({"success":true,"error_message":""})");
    Reply("get_stage_arena_info", kStage);
    Reply("start_battle", kBattle);
    Reply("get_arena_battle_logs", R"({"success":true,"error_message":"","data":{"ArenaLogs":[]}})");
    Reply("get_top_arena_rankings", R"({"success":true,"error_message":"","data":[]})");
    holder->arenaTicket = 5;
    Step();  // the panels' first frames
  }

  // Opens the arena and lets its requests end.
  void Open() {
    const int before = static_cast<int>(RpcIds().size());
    arena->Show();
    ASSERT_TRUE(RunUntil([&] { return !arena->IsOpening(); }, 5.0));
    Step();  // the overlay comes down at the end of the frame
    ASSERT_GT(static_cast<int>(RpcIds().size()), before);
  }
  // The ids of the cards shown, in order, joined by ","; a card without its fight button
  // marked "(own)".
  std::string Cards() const {
    std::string out;
    for (const auto& card : arena->opponentListItem) {
      if (!card) continue;
      out += (out.empty() ? "" : ",") + card->PlayerArenaProfile().Id;
      if (!card->fightButton->activeSelf()) out += "(own)";
    }
    return out;
  }
  // The calls made from index `from` of RpcIds on, of the arena's functions only, joined by ",".
  std::string ArenaCallsFrom(std::size_t from) const {
    static const std::vector<std::string> arenaIds = {
        "join_arena_battle",      "get_user_info",         "get_arena_opponents",
        "get_formation_of_user",  "get_arena_number_of_refresh", "update_arena_number_of_refresh",
        "update_pvp_arena_formation", "get_stage_arena_info", "start_battle",
        "get_arena_battle_logs",  "get_top_arena_rankings"};
    const std::vector<std::string> ids = RpcIds();
    std::string out;
    for (std::size_t i = from; i < ids.size(); ++i) {
      if (std::find(arenaIds.begin(), arenaIds.end(), ids[i]) == arenaIds.end()) continue;
      out += (out.empty() ? "" : ",") + ids[i];
    }
    return out;
  }
  // The payload of the last call of id to the current client; "" when none.
  std::string LastPayload(const std::string& id) const {
    const auto& calls = client->rpcCalls();
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
      if (it->id == id) return it->payload.value_or("");
    }
    return "";
  }
  static std::string Text(const engine::Ref<ui::Text>& label) { return label ? label->text : ""; }
  static bool Active(const engine::Component* part) { return part->gameObject()->activeInHierarchy(); }

  Loading* loading = nullptr;
  LobbyDefenseTeamSetup* defence = nullptr;
  LobbyArena* arena = nullptr;
  int battleLoads = 0;
};

}  // namespace arena_test
