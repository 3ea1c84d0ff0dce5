// The player functions on the real client against the dev server: every function answers
// from its fixture, and the saves (teams, equipped skills, tutorial step) show in the next
// fetch of the same player only.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/BackendConnection.h"
#include "backend/records/DragonInfo.h"
#include "backend/records/HeroInfo.h"
#include "backend/records/PlayerEnums.h"
#include "backend/records/TutorialStepServer.h"
#include "backend/records/UserInfo.h"
#include "backend/state/DragonManager.h"
#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "frame/Constant.h"
#include "lobby/MainMenuManager.h"
#include "tests/support/DevServerGateway.h"

namespace {
using engine::GameObject;

devserver::DevServer::Options PlayerServerOptions() {
  devserver::DevServer::Options options;
  options.serverKey = "player-key";
  return options;
}

// The constructor creates the gateway and signs a player in, so a test body can start with its
// first fetch. Tests read results from the manager singletons, which the gateway's calls fill.
class PlayerFunctionsIntegration : public testing_support::DevServerGateway {
 protected:
  PlayerFunctionsIntegration() : DevServerGateway(PlayerServerOptions()) {
    // As in the home scene, the hero flags listen before anything fetches.
    MainMenuManager::Instance();
    CreateGateway();
    SignInAs("5093817264019283", "Guest");
  }

  HeroInfo& hero() { return HeroManager::Instance()->PlayerHero(); }
  // Gives a plain pointer into the hero's current list, or null when no dragon has that ID. Look
  // the dragon up again after a fetch, as the list may then hold other records.
  DragonInfo* Dragon(const std::string& id) {
    for (const auto& dragon : *hero().ListDragons) {
      if (dragon->ID == id) return dragon.get();
    }
    return nullptr;
  }
};

TEST_F(PlayerFunctionsIntegration, EveryFunctionOfTheFamilyAnswersFromTheDevServer) {
  // Skills come first because the dragons fetched next are expected to point at these same skill
  // records.
  ASSERT_TRUE(Run(gateway->FetchUserSkill()));
  EXPECT_EQ(DragonManager::Instance()->skills.size(), 3u);

  ASSERT_TRUE(Run(gateway->FetchDataDragon()));
  ASSERT_EQ(hero().ListDragons->size(), 12u);
  EXPECT_EQ(hero().ListDragons->at(0)->DragonRare, Rare::Mythical) << "highest rarity first";
  const DragonInfo* tidecaller = Dragon("d-1002");
  ASSERT_NE(tidecaller, nullptr);
  // Comparing shared pointers compares addresses, so a copy with equal fields would fail here.
  EXPECT_EQ(tidecaller->Skills.at(0), DragonManager::Instance()->skills.at(1))
      << "sk-water-02, the very record";

  ASSERT_TRUE(Run(gateway->FetchDataFormation()));
  EXPECT_EQ(hero().teams.team1.at(0), "d-1001");
  EXPECT_EQ(hero().teams.team3.at(4), "d-1003");

  ASSERT_TRUE(Run(gateway->FetchDataHero()));
  EXPECT_EQ(hero().race, HeroRace::DarkElf);
  EXPECT_EQ(hero().Level, 7);
  EXPECT_TRUE(MainMenuManager::Instance()->IsHaveHero());
  // Cleared by hand because the hero fetch above may already have set it; the 37 below can then
  // only come from the stamina fetch.
  hero().Stamina = 0;
  ASSERT_TRUE(Run(gateway->FetchStaminaHero()));
  EXPECT_EQ(hero().Stamina, 37);

  ASSERT_TRUE(Run(gateway->FetchUserInfo()));
  EXPECT_EQ(GameDataManager::Instance()->username, "ember_rider");
  // FetchUserInfo fills the holder, while this call hands the record back, so both ways are
  // checked.
  const std::optional<UserInfo> info = Run(gateway->GetUserInfo());
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->gold, 15000);

  ASSERT_TRUE(Run(gateway->FetchTutorialStep()));
  ASSERT_NE(GameDataManager::Instance()->TutorialStepServer, nullptr);
  EXPECT_EQ(GameDataManager::Instance()->TutorialStepServer->tutorial_step, 4);
}

// Changes teams, skills and tutorial step, saves them, fetches them again, and then repeats two of
// the fetches as another player.
TEST_F(PlayerFunctionsIntegration, SavesRoundTripForTheSamePlayerOnly) {
  ASSERT_TRUE(Run(gateway->FetchUserSkill()));
  ASSERT_TRUE(Run(gateway->FetchDataDragon()));
  ASSERT_TRUE(Run(gateway->FetchDataFormation()));

  // The formation editor changes the teams in place, then saves them.
  hero().GetFormation(2)[4] = "d-1002";
  ASSERT_TRUE(Run(gateway->UpdateFormation(false)));
  // Equip the buff skill on the Mythical dragon's third slot.
  DragonInfo* tidecaller = Dragon("d-1002");
  ASSERT_NE(tidecaller, nullptr);
  // Assigns the shared record from the skill list and not a new one, just as a fetched dragon
  // holds it.
  tidecaller->Skills.at(2) = DragonManager::Instance()->skills.at(2);
  ASSERT_TRUE(Run(gateway->UpdateSkill()));
  ASSERT_TRUE(Run(gateway->UpdateTutorialStep(TutorialStepServer{9})));

  // Wipes the local value after the save, so the ID expected below has to come back from the
  // server.
  hero().GetFormation(2)[4] = "";
  ASSERT_TRUE(Run(gateway->FetchDataFormation()));
  EXPECT_EQ(hero().teams.team2.at(4), "d-1002");
  ASSERT_TRUE(Run(gateway->FetchDataDragon()));
  // The earlier pointer belongs to the list as it was before this fetch, so it is not used again.
  tidecaller = Dragon("d-1002");
  ASSERT_NE(tidecaller, nullptr);
  ASSERT_NE(tidecaller->Skills.at(2), nullptr);
  EXPECT_EQ(tidecaller->Skills.at(2)->ID, "sk-buff-01");
  ASSERT_TRUE(Run(gateway->FetchTutorialStep()));
  EXPECT_EQ(GameDataManager::Instance()->TutorialStepServer->tutorial_step, 9);

  // The singletons still hold the first player's step 9 at this point. Reading 4 after the fetch
  // shows that the save was stored for one player and that the fetch overwrote the held value.
  SignInAs("7718290345561827", "second_rider");
  ASSERT_TRUE(Run(gateway->FetchDataFormation()));
  EXPECT_EQ(hero().teams.team2.at(4), "") << "another player's teams are their own";
  ASSERT_TRUE(Run(gateway->FetchTutorialStep()));
  EXPECT_EQ(GameDataManager::Instance()->TutorialStepServer->tutorial_step, 4);
}

TEST_F(PlayerFunctionsIntegration, ASaveNamingAnUnknownDragonIsRefusedAndChangesNothing) {
  auto stranger = std::make_shared<DragonInfo>();
  stranger->ID = "d-nobody";
  // Makes the unknown dragon the hero's list, so the skill save that follows has to name it.
  hero().InitDragonFromServer({stranger});
  EXPECT_FALSE(Run(gateway->UpdateSkill()));
  EXPECT_TRUE(LogContains("Dragon d-nobody not found."));
  ASSERT_TRUE(Run(gateway->FetchDataDragon()));
  // Twelve and not thirteen: the fetch replaced the stranger and did not add to it.
  EXPECT_EQ(hero().ListDragons->size(), 12u);
}

}  // namespace
