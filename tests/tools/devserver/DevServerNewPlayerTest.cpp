// The dev server's new players (Options::newPlayers) on its shipped fixtures: no hero,
// dragons or skills until "create_user_hero_dragon" makes them, which the next fetches then
// bring; a second creation keeps what the first made, and a race the game does not have is
// refused. Without the option every player is the fixture player, creation or not.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "tests/tools/devserver/DevServerFixture.h"

namespace devserver_test {
namespace {

namespace json = boost::json;

devserver::DevServer::Options NewPlayers() {
  devserver::DevServer::Options options = TestOptions();
  options.newPlayers = true;
  return options;
}

class DevServerNewPlayer : public DevServerFixture {
 protected:
  DevServerNewPlayer() : DevServerFixture(NewPlayers()) {}

  // The payload text of a call that was taken.
  std::string Payload(const std::string& functionId,
                      const std::optional<std::string>& payload = std::nullopt) {
    const HttpResult result = Call(user_, functionId, payload);
    EXPECT_EQ(result.status, 200u) << functionId << ": " << result.body;
    const json::value record = result.json();
    return record.is_object() ? Text(record.as_object(), "payload") : std::string();
  }
  std::vector<std::string> DragonIds() {
    std::vector<std::string> ids;
    const json::value dragons = json::parse(Payload("get_user_dragons"));
    for (const json::value& dragon : dragons.as_array())
      ids.emplace_back(dragon.as_object().at("id").as_string());
    return ids;
  }

  SignedIn user_ = SignInDevice("device-new-player", "Newcomer");
};

const std::vector<std::string> kStarterIds = {"d-1001", "d-1002", "d-1003", "d-1004", "d-1005"};

TEST_F(DevServerNewPlayer, StartsWithNothingAndTheCreationMakesTheHeroFiveDragonsAndTheSkill) {
  EXPECT_EQ(Payload("get_user_heros"), "null");
  EXPECT_EQ(Payload("get_user_dragons"), "[]");
  EXPECT_EQ(Payload("get_user_skills"), "[]");

  const json::value created = json::parse(Payload("create_user_hero_dragon", R"({"hero_type":"Dark Elf"})"));
  const json::array& starters = created.at("data").at("dragon").as_array();
  ASSERT_EQ(starters.size(), 5u);
  EXPECT_EQ(json::serialize(starters[1]),
            R"({"dragon_id":"d-1002","rarity":"Mythical","dragon_class":"Mage","dragon_type":"Water"})");
  EXPECT_EQ(json::serialize(created.at("data").at("skill")),
            R"({"name":"Flame Bite","bo_symbol":"dr_FR_Mega_Impact"})");

  EXPECT_EQ(json::parse(Payload("get_user_heros")).at("hero_type").as_string(), "Dark Elf");
  EXPECT_EQ(DragonIds(), kStarterIds);
  EXPECT_NE(Payload("get_user_skills").find("sk-fire-01"), std::string::npos);

  // Again: the fixture reply, and the player keeps the hero and dragons the first call made.
  Payload("create_user_hero_dragon", R"({"hero_type":"Orc"})");
  EXPECT_EQ(json::parse(Payload("get_user_heros")).at("hero_type").as_string(), "Dark Elf");
  EXPECT_EQ(DragonIds(), kStarterIds);
}

TEST_F(DevServerNewPlayer, ARaceTheGameDoesNotHaveIsRefusedAndNothingIsMade) {
  for (const char* payload : {R"({"hero_type":"Dwarf"})", R"({"hero_type":"elf"})", R"({})", R"([])"}) {
    const HttpResult refused = Call(user_, "create_user_hero_dragon", std::string(payload));
    EXPECT_EQ(refused.status, 400u) << payload;
  }
  EXPECT_EQ(Payload("get_user_heros"), "null");
  EXPECT_EQ(Payload("get_user_dragons"), "[]");
}

class DevServerFixturePlayer : public DevServerFixture {};

TEST_F(DevServerFixturePlayer, WithoutTheOptionAPlayerHasTheFixtureHeroAndACreationChangesNothing) {
  const SignedIn user = SignInDevice("device-fixture-player", "Regular");
  const auto payload = [&](const std::string& id, const std::optional<std::string>& body = std::nullopt) {
    const json::value record = Call(user, id, body).json();
    return record.is_object() ? Text(record.as_object(), "payload") : std::string();
  };
  const std::string dragons = payload("get_user_dragons");
  EXPECT_EQ(json::parse(payload("get_user_heros")).at("hero_type").as_string(), "Dark Elf");
  EXPECT_NE(payload("create_user_hero_dragon", R"({"hero_type":"Elf"})").find("d-001"), std::string::npos)
      << "the fixture reply";
  EXPECT_EQ(payload("get_user_dragons"), dragons);
  EXPECT_EQ(json::parse(payload("get_user_heros")).at("hero_type").as_string(), "Dark Elf");
}

}  // namespace
}  // namespace devserver_test
