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

// Each test starts from a bar built on its own canvas, with the three holders and a tagged camera
// already in place. A test sets values on the holders or the camera, calls Show, Hide or
// RefreshInfomationText, and then reads the bar's groups and texts directly. The holders are
// created before the bar, and one Step runs before the test body.
class TopBar : public testing_support::EngineTest {
 protected:
  TopBar() {
    holder = GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
    GameObject::Create("HeroManager")->AddComponent<HeroManager>();
    flags = GameObject::Create("MainMenuManager")->AddComponent<MainMenuManager>();
    holder->id = "u-1";  // a user info has been read
    hud = scenes::BuildHud(GameObject::Create("Canvas"))->GetComponent<UI_HUD>();
    auto* cameraObject = GameObject::Create("Main Camera");
    // The layout tests change this camera's aspect, and the last test deactivates its object so
    // that the screen's resolution is used instead.
    cameraObject->SetTag("MainCamera");
    camera = cameraObject->AddComponent<engine::Camera>();
    Step();
  }

  // A missing group counts as not shown, so an empty reference is never followed.
  static bool Shown(const engine::Ref<GameObject>& group) { return group && group->activeSelf(); }

  GameDataManager* holder = nullptr;
  MainMenuManager* flags = nullptr;
  UI_HUD* hud = nullptr;
  engine::Camera* camera = nullptr;
};

// What the server has told: a hero, "no hero", or nothing yet (no hero fetch answered, no
// user info read). What it has not told is left as the bar shows it.
struct TellCase {
  const char* name;
  enum class Hero { Found, NoHero, Unknown } hero;
  bool userInfoRead;
  bool staminaShown;
  const char* stamina;
  const char* tokens;
  const char* vyre;
};
QV_PRINT_CASE(TellCase, c.name)

class TopBarByAnswers : public TopBar, public testing::WithParamInterface<TellCase> {};

TEST_P(TopBarByAnswers, ShowsTheStaminaOnlyWithAHeroTheTokensAlwaysAndLeavesWhatIsNotKnown) {
  const TellCase& c = GetParam();
  // At most one of these two calls is made. For Unknown neither is, which leaves the flags as the
  // fixture created them.
  if (c.hero == TellCase::Hero::Found) flags->CheckingHero(HeroInfo{});
  if (c.hero == TellCase::Hero::NoHero) flags->HeroFetchAnswered();
  if (!c.userInfoRead) holder->id.clear();
  // The holders get the same values in every row, even where the bar must not show them: in
  // HeroNotAnswered the stamina held is 37, yet the text has to stay as it was.
  HeroManager::Instance()->PlayerHero().Stamina = 37;
  holder->draw = 7;
  holder->vyre = 1250;
  // As the scene left the bar: the stamina group shown, its own texts.
  hud->m_staminaBar->SetActive(true);
  // A marker that none of the holder values can produce, so a text that still reads "scene" after
  // Show was not written.
  hud->m_staminaText->text = "scene";
  hud->m_tokenText->text = "scene";
  hud->m_tokenVyreText->text = "scene";
  hud->Show();
  EXPECT_EQ(Shown(hud->m_staminaBar), c.staminaShown);
  EXPECT_TRUE(Shown(hud->m_drawToken));
  EXPECT_TRUE(Shown(hud->m_vyreToken));
  EXPECT_EQ(hud->m_staminaText->text, c.stamina);
  EXPECT_EQ(hud->m_totalStaminaText->text, "50");
  EXPECT_EQ(hud->m_tokenText->text, c.tokens);
  EXPECT_EQ(hud->m_tokenVyreText->text, c.vyre);
}

// In the NoHero row the stamina group is hidden but its text is still expected to be 37, because
// visibility and text are checked apart.
INSTANTIATE_TEST_SUITE_P(
    Table, TopBarByAnswers,
    testing::Values(TellCase{"Hero", TellCase::Hero::Found, true, true, "37", "7", "1250"},  // no grouping
                    TellCase{"NoHero", TellCase::Hero::NoHero, true, false, "37", "7", "1250"},
                    TellCase{"HeroNotAnswered", TellCase::Hero::Unknown, true, true, "scene", "7", "1250"},
                    TellCase{"UserInfoNotRead", TellCase::Hero::Found, false, true, "37", "scene", "scene"}),
    testing_support::CaseName());

TEST_F(TopBar, ARefreshReadsTheHoldersAgainAndHideHidesTheThreeGroups) {
  flags->CheckingHero(HeroInfo{});
  hud->Show();
  hud->Hide();
  EXPECT_FALSE(Shown(hud->m_staminaBar));
  EXPECT_FALSE(Shown(hud->m_drawToken));
  EXPECT_FALSE(Shown(hud->m_vyreToken));
  EXPECT_TRUE(hud->gameObject()->activeSelf()) << "the bar itself stays";

  // The values change while the groups are hidden and only the refresh follows, so that one call
  // has to show the groups again and read the new values. A draw count of 0 must appear as "0".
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

// The aspect is width over height. The scale is expected on all three axes, and y is the bar's
// anchored position.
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
  // An x that no row expects to change, which shows that the layout moves the bar in y only.
  hud->m_HUD->anchoredPosition = {33, 0};
  hud->Show();
  const engine::Vector3 scale = hud->m_HUD->gameObject()->transform().localScale();
  EXPECT_FLOAT_EQ(scale.x, GetParam().scale);
  EXPECT_FLOAT_EQ(scale.y, GetParam().scale);
  EXPECT_FLOAT_EQ(scale.z, GetParam().scale);
  EXPECT_FLOAT_EQ(hud->m_HUD->anchoredPosition.y, GetParam().y);
  EXPECT_FLOAT_EQ(hud->m_HUD->anchoredPosition.x, 33) << "x unchanged";
}

// The limit itself belongs to the full size: 1.6 gives scale 1 and y 10, while 1.59 already gives
// 0.7 and -10.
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
  // 2560 / 1600 is exactly 1.6, so the full size applies. The portrait 1080 / 1920 below is about
  // 0.56 and gives 0.7.
  engine::Screen::SetResolution(2560, 1600);
  hud->Show();
  EXPECT_FLOAT_EQ(hud->m_HUD->gameObject()->transform().localScale().x, 1);
  engine::Screen::SetResolution(1080, 1920);
  hud->Show();
  EXPECT_FLOAT_EQ(hud->m_HUD->gameObject()->transform().localScale().x, 0.7f);
}

}  // namespace
