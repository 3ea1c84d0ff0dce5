// The hub's sync chain when fetches fail: the chain goes on and the overlay comes down, the
// screen keeps what it showed, the player gets one "Can't connect to the server!" box per
// chain, and hero recruitment is offered only on a hero fetch that answered "no hero".
#include <gtest/gtest.h>

#include <string>

#include "lobby/UI_HUD.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/lobby/LobbyMainMenuFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using hub_test::HeroReply;
using hub_test::HubTest;
using hub_test::UserInfoWith;

constexpr const char* kNoAnswerBox = "Notice|Can't connect to the server!";
constexpr const char* kUnreadMail = R"([{"id":"m1","claimed":false,"seen":false}])";
constexpr const char* kReadMail = R"([{"id":"m1","claimed":false,"seen":true}])";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}
// The player after a change: "rider2" with 9 draw tokens, an Orc of level 8 with 40 stamina.
const std::string kChangedUserInfo =
    Replaced(UserInfoWith("\"username\":\"rider\"", "\"username\":\"rider2\""), "\"draw\":7", "\"draw\":9");
const std::string kChangedHero = HeroReply("Orc", 8, 40);

// The hub of a player with a hero after a good chain: "rider" with 7 draw tokens, an Elf of
// level 7 with 37 stamina, one unread mail.
class HubAfterAGoodSync : public HubTest {
 protected:
  void SetUp() override {
    AddHeroRigs();
    Reply("get_user_heros", HeroReply("Elf", 7, 37));
    Reply("get_announcements_of_user", kUnreadMail);
    ShowAndSettle();
    ASSERT_EQ(Box(), "");
    hud = registry->GetUI<UI_HUD>();
    ASSERT_EQ(hud->m_staminaText->text, "37");
  }
  // Answers with which a good chain would change every value the hub shows.
  void ScriptChangedPlayer() {
    Reply("get_user_info", kChangedUserInfo);
    Reply("get_user_heros", kChangedHero);
    Reply("get_announcements_of_user", kReadMail);
  }
  void MakeFail(const std::string& id, const std::string& how) {
    if (how == "unreachable") Fail(id);
    if (how == "refused") Refuse(id, "Requested resource was not found.");
    if (how == "malformed") Reply(id, R"({"draw": tru)");
    if (how == "empty") Reply(id, "");
    // The changed answer with one number sent as text.
    if (how == "wrong type" && id == "get_user_info")
      Reply(id, Replaced(kChangedUserInfo, "\"draw\":9", "\"draw\":\"9\""));
    if (how == "wrong type" && id == "get_user_heros")
      Reply(id, Replaced(kChangedHero, "\"level\":8", "\"level\":\"8\""));
  }

  UI_HUD* hud = nullptr;
};

struct FailedStep {
  const char* name;
  const char* id;
  const char* how;  // "unreachable", "refused", "malformed", "empty", "wrong type"
  // What the screen keeps from the good chain; everything else shows the changed player.
  bool keepsUserInfo, keepsHero, keepsMailBadge;
  bool tellsThePlayer;
};
QV_PRINT_CASE(FailedStep, c.name)

class HubFailedStep : public HubAfterAGoodSync, public ::testing::WithParamInterface<FailedStep> {};

TEST_P(HubFailedStep, ScreenKeepsWhatTheFailedFetchWouldHaveChangedAndOneBoxTells) {
  const FailedStep& c = GetParam();
  ScriptChangedPlayer();
  MakeFail(c.id, c.how);
  Sync();

  // The chain went on past the failure and took the overlay down.
  for (const char* id : {"get_user_info", "get_user_heros", "get_user_skills", "get_user_dragons",
                         "get_announcements_of_user", "get_starter_package_info"}) {
    EXPECT_EQ(CallsOf(id), 2) << id;
  }
  EXPECT_FALSE(OverlayShown());

  EXPECT_EQ(hub->m_heroNameText->text, c.keepsUserInfo ? "rider" : "rider2");
  EXPECT_EQ(hud->m_tokenText->text, c.keepsUserInfo ? "7" : "9");
  EXPECT_EQ(hub->m_levelValueText->text, c.keepsHero ? "7" : "8");
  EXPECT_EQ(hub->m_heroImage->sprite.name, c.keepsHero ? "ElfAvatar" : "OrcAvatar");
  EXPECT_EQ(hud->m_staminaText->text, c.keepsHero ? "37" : "40");
  EXPECT_TRUE(Shown(hud->m_staminaBar));
  EXPECT_TRUE(Shown(hub->m_levelArea));
  EXPECT_FALSE(hub->m_recuitCharacterButton->gameObject()->activeSelf());
  EXPECT_EQ(Shown(hub->m_mailNotify), c.keepsMailBadge);
  EXPECT_EQ(Box(), c.tellsThePlayer ? kNoAnswerBox : "");
}

INSTANTIATE_TEST_SUITE_P(
    EveryFetch, HubFailedStep,
    ::testing::Values(
        FailedStep{"UserInfoUnreachable", "get_user_info", "unreachable", true, false, false, true},
        FailedStep{"UserInfoMalformed", "get_user_info", "malformed", true, false, false, true},
        FailedStep{"UserInfoEmpty", "get_user_info", "empty", true, false, false, true},
        FailedStep{"UserInfoWrongType", "get_user_info", "wrong type", true, false, false, true},
        FailedStep{"HeroRefused", "get_user_heros", "refused", false, true, false, true},
        FailedStep{"HeroMalformed", "get_user_heros", "malformed", false, true, false, true},
        FailedStep{"HeroWrongType", "get_user_heros", "wrong type", false, true, false, true},
        FailedStep{"SkillsMalformed", "get_user_skills", "malformed", false, false, false, true},
        FailedStep{"DragonsUnreachable", "get_user_dragons", "unreachable", false, false, false, true},
        FailedStep{"MailRefused", "get_announcements_of_user", "refused", false, false, true, true},
        FailedStep{"MailEmpty", "get_announcements_of_user", "empty", false, false, true, true},
        // Not a fetch of the chain: the offer buttons keep their state silently.
        FailedStep{"StarterPackUnreachable", "get_starter_package_info", "unreachable", false, false, false,
                   false}),
    testing_support::CaseName());

TEST_F(HubAfterAGoodSync, HeroFetchFailingAfterAGoodOneKeepsShowingTheHero) {
  ScriptChangedPlayer();
  Fail("get_user_heros");
  hub->Hide();
  ShowAndSettle();  // the path of every return to the hub

  EXPECT_EQ(hub->m_heroNameText->text, "rider2");
  EXPECT_EQ(hub->m_levelValueText->text, "7");
  EXPECT_EQ(hub->m_heroImage->sprite.name, "ElfAvatar");
  EXPECT_TRUE(Shown(hub->m_heroAvatar));
  EXPECT_TRUE(SkeletonForUIManager::Instance()->m_characterSeleted->gameObject()->activeSelf())
      << "the hero figure stands on the hub";
  EXPECT_TRUE(Shown(hud->m_staminaBar));
  EXPECT_EQ(hud->m_staminaText->text, "37");
  EXPECT_FALSE(hub->m_recuitCharacterButton->gameObject()->activeSelf()) << "no recruitment offered";
  EXPECT_TRUE(hub->m_battleButton->gameObject()->activeSelf());
  EXPECT_EQ(Box(), kNoAnswerBox);
}

// The hub and top bar a reload of "Game" brings start from the scene's texts; a chain of
// theirs whose fetches all fail still shows the player the holders keep.
TEST_F(HubAfterAGoodSync, HubOfTheNextSceneLoadShowsWhatIsHeldWhenEveryFetchFails) {
  for (const char* id : {"get_user_info", "get_user_heros", "get_user_skills", "get_user_dragons",
                         "get_announcements_of_user"}) {
    Fail(id);
  }
  engine::GameObject* canvas = hubObject->parent();
  engine::DestroyImmediate(hubObject);
  hubObject = scenes::BuildHub(canvas);
  hub = hubObject->GetComponent<LobbyMainMenu>();
  Step();
  ASSERT_EQ(hub->m_heroNameText->text, "");
  ShowAndSettle();

  EXPECT_EQ(hub->m_heroNameText->text, "rider");
  EXPECT_EQ(hub->m_levelValueText->text, "7");
  EXPECT_EQ(hub->m_heroImage->sprite.name, "ElfAvatar");
  EXPECT_FALSE(hub->m_recuitCharacterButton->gameObject()->activeSelf());
  EXPECT_EQ(hud->m_tokenText->text, "7");
  EXPECT_EQ(hud->m_staminaText->text, "37");
  EXPECT_EQ(Box(), kNoAnswerBox);
}

// First start with the server down: no hero fetch has answered, so whether the player has a
// hero is unknown. Neither the hero nor the recruitment is shown, and the labels the server
// never filled are not written with the holders' empty defaults.
TEST_F(HubTest, FailingFirstEverHeroFetchOffersNoRecruitment) {
  Fail("get_user_info");
  Fail("get_user_heros");
  auto* hud = registry->GetUI<UI_HUD>();
  hud->m_staminaBar->SetActive(true);
  hud->m_tokenText->text = "scene text";
  hub->m_heroNameText->text = "scene text";
  ShowAndSettle();

  EXPECT_FALSE(hub->m_recuitCharacterButton->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(hub->m_levelArea));
  EXPECT_FALSE(hub->m_battleButton->gameObject()->activeSelf());
  EXPECT_TRUE(Shown(hud->m_staminaBar)) << "the top bar is left as it was";
  EXPECT_EQ(hud->m_tokenText->text, "scene text");
  EXPECT_EQ(hub->m_heroNameText->text, "scene text");
  EXPECT_EQ(Box(), kNoAnswerBox);
  EXPECT_FALSE(OverlayShown());

  // A later chain that gets its answers redraws as normal: here "no hero".
  CloseBox();
  Reply("get_user_info", hub_test::kUserInfo);
  Reply("get_user_heros", "null");
  Sync();
  EXPECT_TRUE(hub->m_recuitCharacterButton->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(hud->m_staminaBar));
  EXPECT_EQ(hud->m_tokenText->text, "7");
  EXPECT_EQ(hub->m_heroNameText->text, "rider");
  EXPECT_EQ(Box(), "");
}

// The box comes once, at the chain's end: closing every box as soon as it shows closes one.
TEST_F(HubTest, TwoFailingFetchesGiveOneBox) {
  Fail("get_user_info");
  Refuse("get_announcements_of_user", "Internal error");
  engine::Task<void> chain = hub->SyncData();
  chain.Start();
  int boxes = 0;
  const auto closeAnyBox = [&] {
    if (!Box().empty()) {
      ++boxes;
      CloseBox();
    }
  };
  ASSERT_TRUE(RunUntil(
      [&] {
        closeAnyBox();
        return chain.IsDone();
      },
      5.0));
  closeAnyBox();
  Settle();
  closeAnyBox();
  EXPECT_EQ(boxes, 1);
  EXPECT_FALSE(OverlayShown());
}

// Another flow's box (here one whose OK brings the lobby back) is not taken over by the notice.
TEST_F(HubTest, FailingChainLeavesABoxAlreadyShownAsItIs) {
  int okRan = 0;
  registry->ShowMessageBox("Data Changed", "Your data has changed, game will be refresh!", [&] { ++okRan; });
  Fail("get_user_heros");
  Sync();
  EXPECT_EQ(Box(), "Data Changed|Your data has changed, game will be refresh!");
  CloseBox();
  EXPECT_EQ(okRan, 1);
}

}  // namespace
