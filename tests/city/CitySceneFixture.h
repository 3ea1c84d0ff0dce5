/*
 * Scripts the fixture player's replies and signs the gateway in while an empty scene is active,
 * then enters the real city only when a test asks for it. What the city fetches on entry, and the
 * hero's level, must therefore be set before EnterCity. EnterCity loads the scene and runs frames
 * until the busy overlay stays down. The look-ups reach panels through the city's singletons and
 * buildings through object paths, so most of them need the city loaded first, and a renamed scene
 * object breaks its path here.
 */
#pragma once
// The city scene's tests: the real scene "Building" (scenes/BuildingScene) entered on a
// signed-in gateway over the scripted fake client, with a small fixture player: a gold mine
// with 120 to harvest (cap 1000), an iron mine with 45 (cap 800), a lumber mill with none, a
// warehouse with caps 20000/8000/8000, and the fire temple with 0.75 Vyre; 15000 gold, 8200
// iron, 9100 wood and 340 Vyre. "Game" is a bare test scene, so the way back ends there.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backend/BackendConnection.h"
#include "backend/records/CityEnums.h"
#include "backend/records/CityRecords.h"
#include "backend/state/HeroManager.h"
#include "city/BuildingController.h"
#include "city/BuildingSceneController.h"
#include "city/ElementalBuildingController.h"
#include "city/GameData.h"
#include "city/StorageController.h"
#include "city/UI_BuildingSceneController.h"
#include "city/UI_CollectIcon.h"
#include "city/UI_FullIcon.h"
#include "city/UI_ResourceNode.h"
#include "frame/ui/MessageBox.h"
#include "frame/ui/UI_Progressing.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/BuildingScene.h"
#include "scenes/templates/MessageBoxTemplate.h"
#include "tests/backend/functions/ScriptedGatewayTest.h"
#include "tests/city/CityFixture.h"

namespace city_scene_test {

using QV::Building::BuildingType;
using QV::Building::UserBuildingFromServer;

// The fields stand at the top level, without the status, message and data envelope of the building
// replies; "status" here is a text, not a success flag.
inline const char* kUserInfo =
    R"({"draw":12,"vyre":340,"arena_ticket":5,"gold":15000,"iron":8200,"wood":9100,"is_guest":true,)"
    R"("status":"ACTIVE","user_type":"NORMAL","username":"rider","email":"","referral":"R1","id":"u-1",)"
    R"("redeem_referral_code":"","isLinkApple":false,"isLinkGoogle":false})";
// A single row without fee dividers; a test that needs the dividers scripts a fuller table, as
// CityPopupTest does.
inline const char* kTable =
    R"({"status":true,"message":"","data":[{"building_code":"GOLD_MINE","building_type":"RESOURCE_GOLD"}]})";

// next_upgrade_time stays as made, so the building enters with no upgrade running until a test
// sets an end time.
inline UserBuildingFromServer Resource(BuildingType type, const std::string& code, int available, int cap) {
  UserBuildingFromServer b = city_test::Building(type, code);
  b.available_resource = available;
  b.resource_maxcap = cap;
  b.time_upgrade = 3600;
  return b;
}
// Three ints in a row, in the order gold, iron, wood: swapped arguments still compile. The code is
// "WAREHOUSE", although the scene object is named "WH".
inline UserBuildingFromServer Warehouse(int gold, int iron, int wood) {
  UserBuildingFromServer b = city_test::Building(BuildingType::WAREHOUSE, "WAREHOUSE");
  b.store_maxcap_gold = gold;
  b.store_maxcap_iron = iron;
  b.store_maxcap_wood = wood;
  return b;
}
// The type is ATTACK whatever the code; a test that needs another elemental kind must set
// building_type itself.
inline UserBuildingFromServer Temple(const std::string& code, float vyre, float cap) {
  UserBuildingFromServer b = city_test::Building(BuildingType::ATTACK, code);
  b.available_vyre = vyre;
  b.vyre_token_maxcap = cap;
  b.time_upgrade = 7200;
  return b;
}
// Built anew on each call, so a test can change one record and reply with the result without
// touching the next test's player.
inline std::vector<UserBuildingFromServer> FixturePlayer() {
  return {Resource(BuildingType::RESOURCE_GOLD, "GOLD_MINE", 120, 1000),
          Resource(BuildingType::RESOURCE_IRON, "IRON_MINE", 45, 800),
          Resource(BuildingType::RESOURCE_WOOD, "LUMBER_MILL", 0, 1200), Warehouse(20000, 8000, 8000),
          Temple("FIRE_TEMPLE", 0.75f, 50)};
}

class CitySceneTest : public gateway_test::ScriptedGatewayTest {
 public:
  CitySceneTest() {
    // Only registered here: the city is not loaded before EnterCity, which leaves a derived
    // constructor or a test time to replace the replies below.
    engine::Resources::Register("UI/MessageBox", scenes::BuildMessageBoxTemplate);
    engine().RegisterScene("Building", scenes::BuildBuildingScene);
    engine().RegisterScene("Start", [](engine::Scene&) {});
    engine().LoadScene("Start");
    Step();
    gateway = BackendConnection::Instance();
    Step();
    auto session = std::make_shared<net::Session>();
    // The same id as in kUserInfo, so the session and the fetched player agree.
    session->UserId = "u-1";
    gateway->Session = session;
    // Between levels 10 and 19 of the slot table in CityZonesTest.cpp: two iron slots, two wood
    // slots and four gold ones are open.
    HeroManager::Instance()->PlayerHero().Level = 12;
    Reply("get_building_info", kTable);
    Reply("get_user_building_info", city_test::BuildingsReply(FixturePlayer()));
    // No dragons; this reply is a bare JSON list, not an envelope.
    Reply("get_user_dragons", "[]");
    Reply("get_user_info", kUserInfo);
  }

  // Clearing first makes the new text replace the constructor's default instead of joining it.
  void Reply(const std::string& id, const std::string& text) {
    client->ClearScript(id);
    client->ReplyTo(id, text);
  }
  void Script(const std::string& id, gateway_test::Outcome outcome, const std::string& text = "") {
    client->ClearScript(id);
    // The last text is JSON cut off after its key, which no parser can accept.
    ScriptOutcome(id, outcome, text, "{\"oops\":");
  }

  // Loads "Building" and runs its first frame's fetches to the end.
  void EnterCity() {
    // The step has to come before the wait: without a city root the overlay counts as down, so
    // frames spent before the scene is up would pass for calm ones.
    engine().LoadScene("Building");
    Step();
    RunUntilCalm();
  }
  // Frames until no resync is left waiting: the busy overlay down for a few frames in a row.
  void RunUntilCalm() {
    int calm = 0;
    RunUntil([&] {
      // One busy frame starts the count again: after nine calm frames and a busy one, ten more
      // calm frames are needed.
      calm = OverlayShown() ? 0 : calm + 1;
      return calm >= 10;
    });
  }

  // Ids in call order, oldest first, repeats included.
  std::vector<std::string> Calls() const {
    std::vector<std::string> ids;
    for (const auto& call : client->rpcCalls()) ids.push_back(call.id);
    return ids;
  }
  // Counts the fetches made on entering the city too, so a test of one action compares the count
  // before and after it.
  int CallsTo(const std::string& id) const {
    const auto ids = Calls();
    return static_cast<int>(std::count(ids.begin(), ids.end(), id));
  }

  static QV::Building::UI_BuildingSceneController* Root() { return QV::Building::UI_BuildingSceneController::Instance(); }
  static QV::Building::BuildingSceneController* Scene() { return QV::Building::BuildingSceneController::Instance(); }
  static QV::Building::GameData* Store() { return QV::Building::GameData::Instance(); }
  // False also when there is no city root or no overlay panel, which a caller cannot tell from a
  // hidden overlay.
  static bool OverlayShown() {
    auto* root = Root();
    auto* overlay = root != nullptr ? root->GetUI<UI_Progressing>() : nullptr;
    return overlay != nullptr && overlay->content->activeSelf();
  }
  // Needs the city loaded, as Root() is used unchecked. A hidden box gives "" whatever its texts
  // still hold.
  static std::string BoxText() {
    auto* box = Root()->GetUI<MessageBox>();
    if (box == nullptr || !box->gameObject()->activeSelf()) return "";
    return box->titleText->text + " / " + box->messageText->text;
  }
  // A root matches by its whole name; otherwise the path is looked up below each root and so
  // leaves out the root's own name. The first match in root order wins, and null means none.
  static engine::GameObject* Find(const std::string& path) {
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
      if (engine::GameObject* found = root->name() == path ? root : root->Find(path)) return found;
    }
    return nullptr;
  }
  // The code must name a mine of the scene, as a missing object is not caught: "IRON_MINE" leads
  // to "BuildingCityManage/IRON_MINE/Building" below the resource zone.
  static QV::Building::BuildingController* Mine(const std::string& code) {
    return Find("ResourceZone")->Find("BuildingCityManage/" + code + "/Building")->GetComponent<QV::Building::BuildingController>();
  }
  static QV::Building::StorageController* Storage() {
    return Find("ResourceZone")->Find("BuildingCityManage/WH")->GetComponent<QV::Building::StorageController>();
  }
  // Temples hang below the canvas, not the resource zone, and the controller sits on the object
  // named by the code, with no "Building" child.
  static QV::Building::ElementalBuildingController* TempleOf(const std::string& code) {
    return Find("CityCanvas")->Find("ElementalZoneUI/ElementalZone/" + code)->GetComponent<QV::Building::ElementalBuildingController>();
  }
  static std::string Counter(const char* name) {
    return Find("CityCanvas")->Find(std::string("CityHud/Counters/") + name + "/Amount")->GetComponent<ui::Text>()->text;
  }
  // Whether a building's harvest icon shows its content.
  static bool CollectShown(QV::Building::UI_CollectIcon* icon) {
    // A building without an icon counts as not showing one.
    return icon != nullptr && icon->contentNode->activeSelf();
  }

  BackendConnection* gateway = nullptr;
};

}  // namespace city_scene_test
