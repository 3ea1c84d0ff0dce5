// The lobby's top bar: what it shows with and without a hero, the values it reads from the
// holders, hiding, and the layout by the main camera's aspect.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "lobby/MainMenuManager.h"
#include "lobby/UI_HUD.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/HudBuilder.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

class TopBar : public testing_support::EngineTest {
 protected:
  TopBar() {
    holder = GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
    GameObject::Create("HeroManager")->AddComponent<HeroManager>();
    flags = GameObject::Create("MainMenuManager")->AddComponent<MainMenuManager>();
    hud = scenes::BuildHud(GameObject::Create("Canvas"))->GetComponent<UI_HUD>();
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    camera = cameraObject->AddComponent<engine::Camera>();
    Step();
  }

  static bool Shown(const engine::Ref<GameObject>& group) { return group && group->activeSelf(); }

  GameDataManager* holder = nullptr;
  MainMenuManager* flags = nullptr;
  UI_HUD* hud = nullptr;
  engine::Camera* camera = nullptr;
};

struct HeroCase {
  const char* name;
  bool hasHero;
};
QV_PRINT_CASE(HeroCase, c.name)

class TopBarByHero : public TopBar, public testing::WithParamInterface<HeroCase> {};

TEST_P(TopBarByHero, ShowsTheStaminaOnlyWithAHeroAndTheTokensAlways) {
  if (GetParam().hasHero) flags->CheckingHero(HeroInfo{});
  HeroManager::Instance()->PlayerHero().Stamina = 37;
  holder->draw = 7;
  holder->vyre = 1250;
  hud->Show();
  EXPECT_EQ(Shown(hud->m_staminaBar), GetParam().hasHero);
  EXPECT_TRUE(Shown(hud->m_drawToken));
  EXPECT_TRUE(Shown(hud->m_vyreToken));
  EXPECT_EQ(hud->m_staminaText->text, "37");
  EXPECT_EQ(hud->m_totalStaminaText->text, "50");
  EXPECT_EQ(hud->m_tokenText->text, "7");
  EXPECT_EQ(hud->m_tokenVyreText->text, "1250") << "plain decimal text, no grouping";
}

INSTANTIATE_TEST_SUITE_P(Table, TopBarByHero,
                         testing::Values(HeroCase{"Hero", true}, HeroCase{"NoHero", false}),
                         [](const testing::TestParamInfo<HeroCase>& param) {
                           return std::string(param.param.name);
                         });

TEST_F(TopBar, ARefreshReadsTheHoldersAgainAndHideHidesTheThreeGroups) {
  flags->CheckingHero(HeroInfo{});
  hud->Show();
  hud->Hide();
  EXPECT_FALSE(Shown(hud->m_staminaBar));
  EXPECT_FALSE(Shown(hud->m_drawToken));
  EXPECT_FALSE(Shown(hud->m_vyreToken));
  EXPECT_TRUE(hud->gameObject()->activeSelf()) << "the bar itself stays";

  HeroManager::Instance()->PlayerHero().Stamina = 4;
  holder->draw = 0;
  holder->vyre = 99;
  hud->RefreshInfomationText();
  EXPECT_TRUE(Shown(hud->m_staminaBar));
  EXPECT_TRUE(Shown(hud->m_drawToken));
  EXPECT_TRUE(Shown(hud->m_vyreToken));
  EXPECT_EQ(hud->m_staminaText->text, "4");
  EXPECT_EQ(hud->m_tokenText->text, "0");
  EXPECT_EQ(hud->m_tokenVyreText->text, "99");
}

TEST_F(TopBar, BackAndNextAreNotSupported) {
  EXPECT_THROW(hud->Back(), std::logic_error);
  EXPECT_THROW(hud->Next(), std::logic_error);
}

struct LayoutCase {
  const char* name;
  float aspect;
  float scale;
  float y;
};
QV_PRINT_CASE(LayoutCase, c.name)

class TopBarLayout : public TopBar, public testing::WithParamInterface<LayoutCase> {};

TEST_P(TopBarLayout, FullSizeFromAspect16To10) {
  camera->SetAspect(GetParam().aspect);
  hud->m_HUD->anchoredPosition = {33, 0};
  hud->Show();
  const engine::Vector3 scale = hud->m_HUD->gameObject()->transform().localScale();
  EXPECT_FLOAT_EQ(scale.x, GetParam().scale);
  EXPECT_FLOAT_EQ(scale.y, GetParam().scale);
  EXPECT_FLOAT_EQ(scale.z, GetParam().scale);
  EXPECT_FLOAT_EQ(hud->m_HUD->anchoredPosition.y, GetParam().y);
  EXPECT_FLOAT_EQ(hud->m_HUD->anchoredPosition.x, 33) << "x unchanged";
}

INSTANTIATE_TEST_SUITE_P(Table, TopBarLayout,
                         testing::Values(LayoutCase{"Wide", 2.1f, 1, 10},
                                         LayoutCase{"Exactly16To10", 1.6f, 1, 10},
                                         LayoutCase{"JustBelow", 1.59f, 0.7f, -10},
                                         LayoutCase{"FourToThree", 4.0f / 3.0f, 0.7f, -10}),
                         [](const testing::TestParamInfo<LayoutCase>& param) {
                           return std::string(param.param.name);
                         });

TEST_F(TopBar, WithoutAMainCameraTheScreenDecides) {
  camera->gameObject()->SetActive(false);
  engine::Screen::SetResolution(2560, 1600);
  hud->Show();
  EXPECT_FLOAT_EQ(hud->m_HUD->gameObject()->transform().localScale().x, 1);
  engine::Screen::SetResolution(1080, 1920);
  hud->Show();
  EXPECT_FLOAT_EQ(hud->m_HUD->gameObject()->transform().localScale().x, 0.7f);
}

}  // namespace
