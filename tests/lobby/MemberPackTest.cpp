// The starter-pack and membership panel built by its builder: the offer texts and price,
// the three panel states, the confirmation of a grant and the look choices.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/state/GameDataManager.h"
#include "frame/ui/UIHandler.h"
#include "lobby/MemberPack.h"
#include "platform/engine/Culture.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/panels/MemberPackBuilder.h"
#include "tests/support/EngineTest.h"

namespace {

class MemberPackTest : public testing_support::EngineTest {
 protected:
  MemberPackTest() {
    holder = engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
    auto* canvas = engine::GameObject::Create("Canvas");
    pack = scenes::BuildMemberPack(canvas)->GetComponent<MemberPack>();
    canvas->AddComponent<UIHandler>();
    Step();
    holder->starterPackStatus = std::make_shared<StarterPack>();
    holder->starterPackStatus->data = StarterPackData{false, 5000, 3000, 2500, 100, 4.99f};
  }
  bool OfferLive() const {
    const ui::CanvasGroup& group = *pack->m_starterPackCanvasGroup;
    return group.alpha() == 1.0f && group.interactable && group.blocksRaycasts;
  }
  bool OfferGone() const {
    const ui::CanvasGroup& group = *pack->m_starterPackCanvasGroup;
    return group.alpha() == 0.0f && !group.interactable && !group.blocksRaycasts;
  }

  GameDataManager* holder = nullptr;
  MemberPack* pack = nullptr;
};

TEST_F(MemberPackTest, StarterPackOfferShowsTheHeldStatus) {
  pack->ShowStarterPackPanel();
  EXPECT_TRUE(pack->m_content->activeSelf());
  EXPECT_TRUE(OfferLive());
  EXPECT_FALSE(pack->m_membershipPackPanel->activeSelf());
  EXPECT_EQ(pack->m_staminaValue->text, "100");
  EXPECT_EQ(pack->m_goldValue->text, "5000");
  EXPECT_EQ(pack->m_ironValue->text, "3000");
  EXPECT_EQ(pack->m_woodValue->text, "2500");
  EXPECT_EQ(pack->m_price->text, "$4.99");
}

TEST_F(MemberPackTest, PriceIsWrittenInTheDevicesCulture) {
  engine::Culture::Patterns comma = engine::Culture::Invariant().patterns();
  comma.decimalSeparator = ",";
  comma.groupSeparator = ".";
  engine::ScopedCulture culture{engine::Culture(comma)};
  pack->UpdateUI();
  EXPECT_EQ(pack->m_price->text, "$4,99");
}

TEST_F(MemberPackTest, MembershipOfferAndHideAndTheirButtons) {
  pack->ShowMembershipPackPanel();
  EXPECT_TRUE(pack->m_content->activeSelf());
  EXPECT_TRUE(pack->m_membershipPackPanel->activeSelf());
  EXPECT_TRUE(OfferGone());

  pack->m_membershipPackButton->Press();
  EXPECT_FALSE(pack->m_membershipPackPanel->activeSelf());
  EXPECT_TRUE(pack->m_content->activeSelf()) << "Hide leaves the content shown";

  pack->ShowStarterPackPanel();
  pack->m_starterPackButton->Press();  // the store's purchase button buys, not this one
  EXPECT_TRUE(OfferLive());
  pack->ShowMembershipPackPanel();
  pack->m_CSButton->Press();
  EXPECT_FALSE(pack->m_membershipPackPanel->activeSelf());
}

TEST_F(MemberPackTest, ConfirmationShowsTheGrantAndItsButtonHidesIt) {
  holder->StarterPackAfterPurchase->data =
      StarterPackDataAfterPurchase{5000, 3000, 2500, 100, "RFRTKAB_CCUCRC_2", "flame burst"};
  pack->ShowStarterPackPanel();
  pack->SetUpConfirmPopup();
  EXPECT_TRUE(pack->m_confirmPopupContent->activeSelf());
  EXPECT_TRUE(OfferGone());
  EXPECT_EQ(pack->m_gold->text, "5000");
  EXPECT_EQ(pack->m_iron->text, "3000");
  EXPECT_EQ(pack->m_wood->text, "2500");
  EXPECT_EQ(pack->m_stamina->text, "100");
  EXPECT_EQ(pack->m_dragon->sprite.name, "FRTK");
  EXPECT_EQ(pack->m_skill->sprite.name, "icon_Flame Burst") << "case is ignored";
  EXPECT_TRUE(LogContains("SetAvaDragon before RFRTKAB_CCUCRC_2"));
  EXPECT_TRUE(LogContains("SetAvaDragon after FRTKAB_CCUCRC_2"));
  pack->m_confiemButton->Press();
  EXPECT_FALSE(pack->m_confirmPopupContent->activeSelf());
}

TEST_F(MemberPackTest, TheLastMatchingDragonLookAndTheFirstMatchingSkillLookWin) {
  pack->m_avaDragonList = {{"frtk", {1, 1}}, {"kab", {1, 1}}, {"WTSP", {1, 1}}, {"CCUC", {1, 1}}};
  pack->SetAvaDragon("RFRTKAB_CCUCRC_2");
  EXPECT_EQ(pack->m_dragon->sprite.name, "CCUC");
  pack->m_avaSkillList = {{"icon_Fire", {1, 1}}, {"Big Fire Ball", {1, 1}}, {"Fire Ball", {1, 1}}};
  pack->SetAvaSkill("fire ball");
  EXPECT_EQ(pack->m_skill->sprite.name, "Big Fire Ball");
  pack->SetAvaDragon("");  // no symbol: nothing to cut, nothing breaks
  EXPECT_TRUE(LogContains("SetAvaDragon after "));
}

TEST_F(MemberPackTest, NoHeldRecordsLeaveTheTextsAsTheyAre) {
  pack->UpdateUI();
  holder->starterPackStatus = nullptr;
  holder->StarterPackAfterPurchase = nullptr;
  pack->ShowStarterPackPanel();
  pack->SetUpConfirmPopup();
  EXPECT_EQ(pack->m_goldValue->text, "5000");
  EXPECT_EQ(pack->m_gold->text, "0");
}

}  // namespace
