// The lobby's hero flags: false until a hero is found or picked, then true for the rest of
// the process, whatever scene loads come after.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "backend/BackendConnection.h"
#include "lobby/LobbyRecuitCharacter.h"
#include "lobby/MainMenuManager.h"
#include "platform/services/EngineAnalytics.h"
#include "tests/support/EngineTest.h"

namespace {

class HeroFlags : public testing_support::EngineTest {
 protected:
  HeroFlags() {
    engine().RegisterScene("Game", [](engine::Scene&) {
      engine::GameObject::Create("MainMenuManager")->AddComponent<MainMenuManager>();
    });
    engine().LoadScene("Game");
    Step();
  }
};

TEST_F(HeroFlags, AllStartFalse) {
  const MainMenuManager* flags = MainMenuManager::Instance();
  EXPECT_FALSE(flags->IsHaveHero());
  EXPECT_FALSE(flags->CanBuyDragon());
  EXPECT_FALSE(flags->IsHaveDragon());
}

TEST_F(HeroFlags, AHeroRaisesTheHeroAndBuyFlagsOnlyAndTheyOutliveSceneLoads) {
  HeroInfo anyHero;
  MainMenuManager::Instance()->CheckingHero(anyHero);
  engine::SceneManager::ReloadActiveScene();  // a log-out reloads the scene
  Step();
  const MainMenuManager* flags = MainMenuManager::Instance();
  EXPECT_TRUE(flags->IsHaveHero());
  EXPECT_TRUE(flags->CanBuyDragon());
  EXPECT_FALSE(flags->IsHaveDragon());
  EXPECT_EQ(engine().FindObjectsOfType<MainMenuManager>().size(), 1u) << "the reloaded copy went";
  ASSERT_EQ(services::EngineAnalytics::Current().events().size(), 1u) << "one event per hero found";
  EXPECT_EQ(services::EngineAnalytics::Current().events()[0].name, "heroLogin");
  EXPECT_TRUE(services::EngineAnalytics::Current().events()[0].parameters.empty());
}

TEST_F(HeroFlags, ADragonRaisesOnlyTheDragonFlag) {
  MainMenuManager::Instance()->CheckingDragon();
  const MainMenuManager* flags = MainMenuManager::Instance();
  EXPECT_TRUE(flags->IsHaveDragon());
  EXPECT_FALSE(flags->IsHaveHero());
  EXPECT_FALSE(flags->CanBuyDragon());
  ASSERT_EQ(services::EngineAnalytics::Current().events().size(), 1u);
  EXPECT_EQ(services::EngineAnalytics::Current().events()[0].name, "heroLogin");
}

}  // namespace

namespace {

// Both sources of a hero, the recruit panel's pick and the gateway's hero fetch, reach the
// registered manager once, also after scene reloads brought copies that destroyed
// themselves; a destroyed manager no longer listens.
struct HeroSource {
  const char* name;
  engine::Event<const HeroInfo&>* event;
};
void PrintTo(const HeroSource& source, std::ostream* out) { *out << source.name; }

class HeroSources : public HeroFlags, public testing::WithParamInterface<HeroSource> {};

TEST_P(HeroSources, ReachTheOneRegisteredManager) {
  engine::Event<const HeroInfo&>& event = *GetParam().event;
  HeroInfo found;
  engine::SceneManager::ReloadActiveScene();
  Step();
  Step();
  EXPECT_EQ(event.listenerCount(), 1);
  event.Invoke(found);
  EXPECT_TRUE(MainMenuManager::Instance()->IsHaveHero());
  EXPECT_TRUE(MainMenuManager::Instance()->CanBuyDragon());
  EXPECT_EQ(services::EngineAnalytics::Current().events().size(), 1u);

  engine::DestroyImmediate(MainMenuManager::Instance()->gameObject());
  EXPECT_EQ(event.listenerCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Both, HeroSources,
                         testing::Values(HeroSource{"RecruitPick", &LobbyRecuitCharacter::OnSelectedHero},
                                         HeroSource{"HeroFetch", &BackendConnection::OnHeroFetched}),
                         [](const testing::TestParamInfo<HeroSource>& source) { return std::string(source.param.name); });

// A fetch may finish before the manager's first frame (the home scene makes it in the same
// frame as the gateway): it listens from its creation.
TEST_F(HeroFlags, AHeroFetchedBeforeTheManagersFirstFrameCounts) {
  engine::DestroyImmediate(MainMenuManager::Instance()->gameObject());
  engine::GameObject::Create("MainMenuManager")->AddComponent<MainMenuManager>();
  BackendConnection::OnHeroFetched.Invoke(HeroInfo{});
  EXPECT_TRUE(MainMenuManager::Instance()->IsHaveHero());
}

}  // namespace
