#pragma once
// The city's upgrade popups on the real scene "Building": the fixture player of
// CitySceneFixture.h with a building table that carries the skip and worker-2 dividers, the
// popups found through their registries, and a local clock that follows the virtual time
// (city_test::CityFixture::Now) for the popups, the worker panel and the buildings.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "backend/records/DragonInfo.h"
#include "backend/state/HeroManager.h"
#include "city/IBuilding.h"
#include "city/UI_ConfirmWorker2.h"
#include "city/UI_DragonList.h"
#include "city/UI_LevelUp.h"
#include "city/UI_SkipPopup.h"
#include "city/UI_UpgradePopup.h"
#include "city/UI_WorkerNode.h"
#include "tests/city/CitySceneFixture.h"

namespace city_popup_test {

using QV::Building::IBuilding;
using QV::Building::UserBuildingFromServer;

// The gold mine's type: skip 4 h a Vyre, worker 2 2 h a Vyre; the warehouse and the fire
// temple: 3 and 1.5.
inline std::string Table(const std::string& goldWorkerDivider = "2", const std::string& goldSkipDivider = "4") {
  return R"({"status":true,"message":"","data":[)"
         R"({"building_code":"GOLD_MINE","building_type":"RESOURCE_GOLD","time_skip_fee_divier":")" +
         goldSkipDivider + R"(","builder_2_fee_divier":")" + goldWorkerDivider +
         R"("},{"building_code":"WAREHOUSE","building_type":"WAREHOUSE","time_skip_fee_divier":"3","builder_2_fee_divier":"1.5"},)"
         R"({"building_code":"FIRE_TEMPLE","building_type":"ATTACK","time_skip_fee_divier":"3","builder_2_fee_divier":"1.5"}]})";
}

// A spend the server took: the totals after it.
inline const char* kSpent =
    R"({"status":true,"message":"Spent","data":{"gold":13500,"iron":7900,"wood":8700,"vyre":330}})";
inline const char* kSpendRefused = R"({"status":false,"message":"not enough resources","data":null})";

inline std::shared_ptr<DragonInfo> Dragon(const std::string& id, ::Element element, int attackBonus = 0) {
  auto dragon = std::make_shared<DragonInfo>();
  dragon->ID = id;
  dragon->Name = id;
  dragon->DragonElement = element;
  dragon->attackBonus = attackBonus;
  dragon->Avatar = engine::Sprite{"avatar_" + id, {64, 64}};
  return dragon;
}

class CityPopupTest : public city_scene_test::CitySceneTest {
 public:
  CityPopupTest() { Reply("get_building_info", Table()); }

  // Into the city with these buildings; the popups, the worker panel and the buildings on
  // the virtual clock.
  void EnterWith(const std::vector<UserBuildingFromServer>& buildings) {
    Reply("get_user_building_info", city_test::BuildingsReply(buildings));
    EnterCity();
    UseVirtualClock();
    Root()->UpdateWorkerNode();
  }
  void UseVirtualClock() {
    const auto now = [] { return city_test::CityFixture::Now(); };
    for (auto* popup : {ResourcePopup(), ElementalPopup()}) popup->localNow = now;
    Root()->workerNodeUI->localNow = now;
    for (const char* code : {"GOLD_MINE", "IRON_MINE", "LUMBER_MILL"}) Mine(code)->localNow = now;
    Storage()->localNow = now;
    TempleOf("FIRE_TEMPLE")->localNow = now;
  }
  // The buildings replaced from the server and one action resync run.
  void Resync(const std::vector<UserBuildingFromServer>& buildings) {
    Reply("get_user_building_info", city_test::BuildingsReply(buildings));
    Scene()->AsyncUserBuildingData();
    RunUntilCalm();
  }

  // The payload of the last call to id; "" without one.
  std::string LastPayloadOf(const std::string& id) const {
    for (auto call = client->rpcCalls().rbegin(); call != client->rpcCalls().rend(); ++call)
      if (call->id == id) return call->payload.value_or("");
    return "";
  }

  static QV::Building::UI_UpgradePopup* ResourcePopup() {
    return Root()->GetResourceZoneUI<QV::Building::UI_UpgradePopup>();
  }
  static QV::Building::UI_UpgradePopup* ElementalPopup() {
    return Root()->GetElementalUI<QV::Building::UI_UpgradePopup>();
  }
  static QV::Building::UI_ConfirmWorker2* Worker2Popup() { return Root()->GetUI<QV::Building::UI_ConfirmWorker2>(); }
  static QV::Building::UI_DragonList* LeaderList() { return Root()->GetElementalUI<QV::Building::UI_DragonList>(); }
  static QV::Building::UI_LevelUp* LevelUp() { return Root()->GetElementalUI<QV::Building::UI_LevelUp>(); }

  // As the building menu opens it: the zone's registry, then the building.
  static void Open(QV::Building::UI_UpgradePopup* popup, QV::Building::IBuildingUIManage* zone, IBuilding* building) {
    popup->ShowWith(std::any(zone));
    popup->ShowWith(std::any(building));
  }
  static QV::Building::UI_UpgradePopup* OpenMine(const std::string& code) {
    Open(ResourcePopup(), Root()->ResourceZone(), Mine(code));
    return ResourcePopup();
  }
  static QV::Building::UI_UpgradePopup* OpenWarehouse() {
    Open(ResourcePopup(), Root()->ResourceZone(), Storage());
    return ResourcePopup();
  }
  static QV::Building::UI_UpgradePopup* OpenTemple() {
    Open(ElementalPopup(), Root()->ElementalZone(), TempleOf("FIRE_TEMPLE"));
    return ElementalPopup();
  }

  // A child text of a panel, by path under the panel's object.
  static std::string TextAt(const engine::Component* panel, const std::string& path) {
    engine::GameObject* found = panel->gameObject()->Find(path);
    return found != nullptr ? found->GetComponent<ui::Text>()->text : "<no " + path + ">";
  }
  static bool ShownAt(const engine::Component* panel, const std::string& path) {
    engine::GameObject* found = panel->gameObject()->Find(path);
    return found != nullptr && found->activeInHierarchy();
  }
  static ui::Button* ButtonAt(const engine::Component* panel, const std::string& path) {
    engine::GameObject* found = panel->gameObject()->Find(path);
    return found != nullptr ? found->GetComponent<ui::Button>() : nullptr;
  }
  static std::string SkipText(const QV::Building::UI_UpgradePopup* popup) {
    return TextAt(popup, "Content/SkipButton/Label");
  }
  static void SetDragons(std::vector<std::shared_ptr<DragonInfo>> dragons) {
    *HeroManager::Instance()->PlayerHero().ListDragons = std::move(dragons);
  }
};

}  // namespace city_popup_test
