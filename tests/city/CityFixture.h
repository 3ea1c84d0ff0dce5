#pragma once
// The city tests' scene: a signed-in gateway on the scripted fake client, the city store, and
// the city's UI root with its message box, the four top-bar counters and the worker panel
// with its two rows. The local clock is a fake that follows the virtual time from kStart, so
// server end times and countdowns line up to the second.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/BackendConnection.h"
#include "backend/records/CityEnums.h"
#include "backend/records/CityRecords.h"
#include "backend/records/ReplyEnvelopes.h"
#include "backend/records/RpcResponse.h"
#include "city/GameData.h"
#include "city/UI_BuildingSceneController.h"
#include "city/UI_ResourceNode.h"
#include "city/UI_WorkerNode.h"
#include "frame/ui/MessageBox.h"
#include "platform/engine/Culture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LocalClock.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/json/Serializer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "tests/backend/functions/ScriptedGatewayTest.h"

namespace city_test {

using QV::Building::BuildingType;
using QV::Building::ResourceType;
using QV::Building::UserBuildingFromServer;

// Ten minutes before midnight, so that end times cross into the next day.
constexpr engine::LocalDateTime kStart{2026, 3, 1, 23, 50, 0};

// A building record as the server lists it: the fields the city reads, the rest as made.
inline UserBuildingFromServer Building(BuildingType type, std::string code) {
  UserBuildingFromServer b;
  b.building_type = type;
  b.building_code = code;
  b.building_name = code + " name";
  b.user_building_id = "ub-" + code;
  b.next_spawn_time = "2026-03-02T06:00:00";
  return b;
}

inline std::string BuildingsReply(const std::vector<UserBuildingFromServer>& buildings) {
  return json::Serialize(QV::Building::UserBuildingReply{true, "", buildings});
}

class CityFixture : public gateway_test::ScriptedGatewayTest {
 public:
  CityFixture() {
    scenes::RegisterAll(engine());
    engine().RegisterScene("CityTest", [this](engine::Scene&) { BuildCity(); });
    engine().LoadScene("CityTest");
    Step();
    gateway = engine::GameObject::Create("BackendConnection")->AddComponent<BackendConnection>();
    Step();
    auto session = std::make_shared<net::Session>();
    session->UserId = "u-1";
    gateway->Session = session;
  }

  // The fake local clock: kStart plus the whole seconds of virtual time.
  static engine::LocalDateTime Now() {
    return engine::AddSeconds(kStart, static_cast<long long>(engine::Time::unscaledTime()));
  }
  // A server end time `seconds` from now, as a local time text.
  static std::string SecondsFromNow(long long seconds) {
    return engine::Culture::ToStoredText(engine::AddSeconds(Now(), seconds));
  }

  // The fake client's answer to `id` from now on, in place of what was scripted before.
  void Reply(const std::string& id, const std::string& text) {
    client->ClearScript(id);
    client->ReplyTo(id, text);
  }
  void Script(const std::string& id, gateway_test::Outcome outcome, const std::string& text = "") {
    client->ClearScript(id);
    ScriptOutcome(id, outcome, text, "{\"oops\":");
  }

  // Feeds the store a buildings reply through the fake client.
  void LoadBuildings(const std::vector<UserBuildingFromServer>& buildings) {
    Reply("get_user_building_info", BuildingsReply(buildings));
    ASSERT_TRUE(Await(store->SyncUserBuildingData()));
  }

  // The city box as "Title / text"; "" when none is shown.
  std::string Box() const {
    if (!box->gameObject()->activeSelf()) return "";
    return box->titleText->text + " / " + box->messageText->text;
  }

  QV::Building::UI_ResourceNode* Counter(ResourceType type) const {
    for (const auto& node : root->listResourceNodes) {
      if (node->ResourceInfo->ResourceType == type) return node.Get();
    }
    return nullptr;
  }

  BackendConnection* gateway = nullptr;
  QV::Building::GameData* store = nullptr;
  QV::Building::UI_BuildingSceneController* root = nullptr;
  QV::Building::UI_WorkerNode* worker = nullptr;
  MessageBox* box = nullptr;

 private:
  void BuildCity() {
    store = engine::GameObject::Create("GameData")->AddComponent<QV::Building::GameData>();
    auto* canvas = engine::GameObject::Create("CityCanvas");
    root = canvas->AddComponent<QV::Building::UI_BuildingSceneController>();

    engine::GameObject* boxObject = engine::Instantiate(engine::Resources::Load("UI/MessageBox"), canvas);
    boxObject->SetActive(false);
    box = boxObject->GetComponent<MessageBox>();
    root->uiBasesList.emplace_back(box);

    for (ResourceType type :
         {ResourceType::Vyre, ResourceType::Gold, ResourceType::Iron, ResourceType::Wood}) {
      auto* counterObject = engine::GameObject::Create("Counter", canvas);
      auto* counter = counterObject->AddComponent<QV::Building::UI_ResourceNode>();
      counter->ResourceInfo->ResourceType = type;
      counter->resourceText = engine::GameObject::Create("Amount", counterObject)->AddComponent<ui::Text>();
      root->listResourceNodes.emplace_back(counter);
    }

    auto* workerObject = engine::GameObject::Create("Worker", canvas);
    worker = workerObject->AddComponent<QV::Building::UI_WorkerNode>();
    worker->localNow = [] { return Now(); };
    worker->amountText = engine::GameObject::Create("Amount", workerObject)->AddComponent<ui::Text>();
    auto* detail = engine::GameObject::Create("Detail", workerObject);
    detail->SetActive(false);
    worker->detailPopup = detail;
    for (int row = 0; row < 2; ++row) {
      auto* node = engine::GameObject::Create("Row", detail);
      QV::Building::UI_WorkerNode::Item item;
      item.node = node;
      item.name = engine::GameObject::Create("Name", node)->AddComponent<ui::Text>();
      item.fillImage = engine::GameObject::Create("Fill", node)->AddComponent<ui::Image>();
      worker->listItem.push_back(item);
    }
    root->workerNodeUI = worker;
  }
};

}  // namespace city_test
