// The unit stat card: what it shows for a dragon (with the hero's share), a monster or
// neither, and the turn-in of Show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/records/DragonInfo.h"
#include "backend/records/MonsterInfo.h"
#include "backend/state/HeroManager.h"
#include "battle/ui/CardInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

// The fixture builds a card by hand, with its images and texts under a content object that starts
// hidden. Tests fill it through UpdateUI or turn it in with Show, then read it back through Shown
// and TurnDegrees. The hero manager has to exist before Instance is used, because the dragon's
// figures include a share of that hero's values.
class CardInfoTest : public testing_support::EngineTest {
 protected:
  CardInfoTest() {
    GameObject::Create("HeroManager")->AddComponent<HeroManager>();
    HeroInfo& hero = HeroManager::Instance()->PlayerHero();
    // Half of each value goes to a dragon: 40 defense adds 20 health and 30 attack adds 15 attack.
    hero.Defense = 40;
    hero.Attack = 30;
    auto* root = GameObject::Create("CardInfo");
    card = root->AddComponent<CardInfo>();
    auto* content = GameObject::Create("Content", root);
    // The content starts hidden, so a test that finds it active knows that Show switched it on.
    content->SetActive(false);
    card->m_content = content;
    card->m_avatar = GameObject::Create("Avatar", content)->AddComponent<ui::Image>();
    card->m_element = GameObject::Create("Element", content)->AddComponent<ui::Image>();
    // The loop goes over the addresses of the card's text fields so that it can assign them. The
    // dash marks a text that UpdateUI has not written.
    for (auto* text : {&card->m_attackMiniValue, &card->m_hpMiniValue, &card->m_attackValue, &card->m_hpValue,
                       &card->m_dodgeValue, &card->m_critValue}) {
      *text = GameObject::Create("Text", content)->AddComponent<ui::Text>();
      (*text)->text = "-";
    }
  }
  // Avatar, element, then the six texts: attack mini, HP mini, attack, HP, dodge, crit.
  std::vector<std::string> Shown() const {
    // The expected lists follow this order, so a change here means changing them too. An image
    // without a sprite gives an empty name, so an untouched card reads as two empty strings and
    // six dashes.
    return {card->m_avatar->sprite.name, card->m_element->sprite.name, card->m_attackMiniValue->text,
            card->m_hpMiniValue->text,   card->m_attackValue->text,    card->m_hpValue->text,
            card->m_dodgeValue->text,    card->m_critValue->text};
  }
  float TurnDegrees() const { return card->m_content->transform().localEulerAngles().y; }

  CardInfo* card = nullptr;
};

// Attack and crit have fractions, so the expected texts also show that decimals survive, as in
// 12.5 and 3.5%.
std::shared_ptr<DragonInfo> Dragon() {
  auto dragon = std::make_shared<DragonInfo>();
  dragon->Avatar = {"dragon_avatar", {64, 64}};
  dragon->ElementIcon = {"icon_fire", {32, 32}};
  dragon->CurrentHP = 500;
  dragon->BodyPartAttack.AttackValue = 12.5f;
  dragon->BodyPartDodge.DodgeValue = 7;
  dragon->BodyPartCrit.CritValue = 3.5f;
  return dragon;
}

std::shared_ptr<MonsterInfo> Monster() {
  auto monster = std::make_shared<MonsterInfo>();
  monster->Icon = {"creep_icon", {64, 64}};
  monster->ElementIcon = {"icon_wood", {32, 32}};
  monster->CurrentHP = 320;
  monster->Attack = 45;
  monster->DodgeRate = 10;
  monster->CritRate = 5;
  return monster;
}

struct UnitCase {
  const char* name;
  // The two flags are independent, so a row can pass both units, one of them or neither.
  bool dragon;
  bool monster;
  std::vector<std::string> shown;
};
QV_PRINT_CASE(UnitCase, c.name)

class CardInfoUnits : public CardInfoTest, public ::testing::WithParamInterface<UnitCase> {};

// A unit that the row leaves out is passed as null. The card gets raw pointers, and the local
// shared pointers keep both units alive until the test ends.
TEST_P(CardInfoUnits, UpdateUIShowsTheUnitGiven) {
  const UnitCase& c = GetParam();
  const auto dragon = Dragon();
  const auto monster = Monster();
  card->UpdateUI(c.dragon ? dragon.get() : nullptr, c.monster ? monster.get() : nullptr);
  EXPECT_EQ(Shown(), c.shown);
}

// The small texts show the dragon's own values, and the large ones add the total with the hero's
// share in brackets: 12.5 + 15 = 27.5 attack and 500 + 20 = 520 health.
const std::vector<std::string> kDragonShown = {"dragon_avatar", "icon_fire", "12.5", "500",
                                               "12.5 (27.5)",   "500 (520)", "7%",   "3.5%"};

// A monster gets no share from the hero, so its small and large texts are the same. When both
// units are given the dragon is shown, and with neither the card keeps what it had.
INSTANTIATE_TEST_SUITE_P(
    Table, CardInfoUnits,
    ::testing::Values(UnitCase{"DragonAddsTheHerosHalfDefenseAndAttack", true, false, kDragonShown},
                      UnitCase{"DragonWinsOverAMonster", true, true, kDragonShown},
                      UnitCase{"MonsterShowsItsOwnValues",
                               false,
                               true,
                               {"creep_icon", "icon_wood", "45", "320", "45", "320", "10%", "5%"}},
                      UnitCase{
                          "NeitherChangesNothing", false, false, {"", "", "-", "-", "-", "-", "-", "-"}}),
    testing_support::CaseName());

// The turn is stopped one frame before the half second is reached, where some angle must be left,
// and then stepped once more to land on exactly 0.
TEST_F(CardInfoTest, ShowTurnsTheContentInFromEightyDegreesOverHalfASecond) {
  card->Show();
  EXPECT_TRUE(card->m_content->activeSelf());
  EXPECT_FLOAT_EQ(TurnDegrees(), 80.0f);
  StepFrames(FramesToReach(500'000'000, kStepFrameNs) - 1, kStepFrameNs);
  EXPECT_GT(TurnDegrees(), 0.0f);
  Step();
  EXPECT_FLOAT_EQ(TurnDegrees(), 0.0f);
  // The card keeps its pointer to the finished tween, so the end is read from IsActive and not
  // from a null pointer.
  EXPECT_FALSE(card->tween->IsActive());
}

TEST_F(CardInfoTest, ShowAgainMidTurnKillsTheRunningTurnAndStartsOver) {
  card->Show();
  RunFor(0.25);
  // A copy of the pointer is kept because the second Show puts a new tween in card->tween, and the
  // first one must still be there to be asked.
  const std::shared_ptr<tween::Tween> first = card->tween;
  card->Show();
  EXPECT_FALSE(first->IsActive());
  EXPECT_FLOAT_EQ(TurnDegrees(), 80.0f);
  // One active tween means the first was stopped and not left to turn the same content against the
  // second.
  EXPECT_EQ(tween::TweenManager::Current().ActiveCount(), 1);
  // The full half second counts from the second Show; the quarter second already turned is not
  // credited.
  RunFor(0.5);
  EXPECT_FLOAT_EQ(TurnDegrees(), 0.0f);
}

TEST_F(CardInfoTest, HideAndBackHideTheContentAndNextOnlyLogsOnce) {
  // Both ways of closing go through the same checks by pointer to member, and the content is
  // switched on again before each.
  for (void (CardInfo::*close)() : {&CardInfo::Hide, &CardInfo::Back}) {
    card->m_content->SetActive(true);
    (card->*close)();
    EXPECT_FALSE(card->m_content->activeSelf());
  }
  // The content is made visible first, so the check below can tell that Next leaves the card open.
  card->m_content->SetActive(true);
  card->Next();
  card->Next();
  EXPECT_TRUE(card->m_content->activeSelf());
  int lines = 0;
  for (const auto& line : logLines())
    lines += line.text.find("Next is not used by the card") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

}  // namespace
