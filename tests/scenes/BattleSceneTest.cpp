// Scene "Battle" as its builder makes it: the field's slots and pivots, the camera with its
// shake, the overlay's panels with their pools, the registry's message box, and the versus
// intro running on its own.
#include <gtest/gtest.h>

#include <string>

#include "battle/ui/BattleTeamUI.h"
#include "battle/ui/CameraShake.h"
#include "battle/ui/DamageText.h"
#include "battle/ui/HealthBar.h"
#include "battle/ui/SliderSpeedItem.h"
#include "battle/ui/UIFinishBattle.h"
#include "battle/units/Dragon.h"
#include "battle/units/DragonEnemy.h"
#include "battle/units/Monster.h"
#include "frame/ui/Loading.h"
#include "frame/ui/MessageBox.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/BattleFieldBuilder.h"
#include "scenes/Scenes.h"
#include "scenes/panels/BattleScreenBuilder.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

// Loads the battle scene afresh for each test and runs one frame of it. The constructor subscribes
// to the intro's end before it loads the scene, so an event raised during the load or the first
// frame is counted as well.
class BattleScene : public testing_support::EngineTest {
 protected:
  BattleScene() {
    scenes::RegisterAll(engine());
    listener = BattleTeamUI::LoadBattleSceneSuccess.AddListener([this] { ++introEnds; });
    engine().LoadScene(scenes::kBattle);
    Step();
  }
  // The event belongs to the BattleTeamUI class and not to this fixture, and the callback captures
  // this. Without the removal a later test's intro would call into a destroyed fixture.
  ~BattleScene() override { BattleTeamUI::LoadBattleSceneSuccess.RemoveListener(listener); }

  GameObject* Find(const std::string& path) { return engine().FindGameObject(path); }

  template <class View>
  void ExpectSlots(const std::string& group, const std::string& slotName) {
    GameObject* slots = Find("BattleTeamManager/Content/" + group);
    // A fatal assertion in a helper leaves only the helper. The calling test goes on to its next
    // group, so one run can report several missing groups.
    ASSERT_NE(slots, nullptr) << group;
    ASSERT_EQ(slots->childCount(), scenes::kSlotsPerKind) << group;
    for (int i = 0; i < scenes::kSlotsPerKind; ++i) {
      GameObject* slot = slots->GetChild(i);
      // Names count from 1 and children from 0: child 0 of the dragons must be "Dragon 1". The
      // check therefore fixes the order of the slots as well as their number.
      EXPECT_EQ(slot->name(), slotName + " " + std::to_string(i + 1));
      EXPECT_NE(slot->GetComponent<View>(), nullptr) << slot->name();
    }
  }
  void ExpectPivots(const std::string& group) {
    GameObject* pivots = Find("BattleTeamManager/Content/" + group);
    ASSERT_NE(pivots, nullptr) << group;
    ASSERT_EQ(pivots->childCount(), scenes::kSlotsPerKind) << group;
    // Pivots are named by the bare number, which lets a path such as "DragonPivots/1" reach the
    // first one.
    for (int i = 0; i < scenes::kSlotsPerKind; ++i)
      EXPECT_EQ(pivots->GetChild(i)->name(), std::to_string(i + 1));
  }

  engine::ListenerId listener = 0;
  int introEnds = 0;
};

TEST_F(BattleScene, FieldHoldsNineSlotsOfEachKindAndNinePivotsOfEachSide) {
  ExpectSlots<Dragon>("Dragons", "Dragon");
  ExpectSlots<Monster>("Monsters", "Monster");
  ExpectSlots<DragonEnemy>("DragonEnemies", "DragonEnemy");
  ExpectPivots("DragonPivots");
  ExpectPivots("MonsterPivots");
  ExpectPivots("DragonEnemyPivots");
  GameObject* playerCentre = Find("BattleTeamManager/Content/DragonCenterPivot");
  GameObject* otherCentre = Find("BattleTeamManager/Content/MonsterCenterPivot");
  ASSERT_NE(playerCentre, nullptr);
  ASSERT_NE(otherCentre, nullptr);
  // The player's side is the one with the smaller x, and the front-row comparisons below depend on
  // that direction.
  EXPECT_LT(playerCentre->transform().position().x, otherCentre->transform().position().x);
  // Front rows face each other: the player's "1" and the other side's "3" stand nearest the centre.
  EXPECT_GT(Find("BattleTeamManager/Content/DragonPivots/1")->transform().position().x,
            Find("BattleTeamManager/Content/DragonPivots/3")->transform().position().x);
  EXPECT_LT(Find("BattleTeamManager/Content/MonsterPivots/3")->transform().position().x,
            Find("BattleTeamManager/Content/MonsterPivots/1")->transform().position().x);
}

TEST_F(BattleScene, CameraCarriesItsShakeStandingStill) {
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  auto* shake = camera->gameObject()->GetComponent<CameraShake>();
  ASSERT_NE(shake, nullptr);
  const engine::Vector3 before = camera->gameObject()->transform().position();
  RunFor(0.5);
  // The comparison is exact, so a shake that drifts even slightly without being asked to fails
  // here.
  EXPECT_EQ(camera->gameObject()->transform().position(), before);
}

TEST_F(BattleScene, RegistryHoldsTheScreenTheResultAndTheLoadingScreenWithFreePools) {
  BattleTeamUI* screen = Panel<BattleTeamUI>();
  ASSERT_NE(screen, nullptr);
  // The screen's own reference and the registry must lead to the same result panel; two separate
  // instances would fail.
  EXPECT_EQ(screen->m_finishBattle.Get(), Panel<UIFinishBattle>());
  EXPECT_NE(Panel<UIFinishBattle>(), nullptr);
  EXPECT_NE(Panel<Loading>(), nullptr);
  EXPECT_EQ(screen->m_BattleTeamManagerContent.Get(), Find("BattleTeamManager/Content"));

  // The sizes are asserted before the loops, because a loop over an empty pool would pass without
  // checking anything.
  ASSERT_EQ(screen->ListHPBar().size(), static_cast<std::size_t>(scenes::kHealthBarPool));
  for (const auto& bar : screen->ListHPBar()) EXPECT_FALSE(bar->IsHaveTarget());
  ASSERT_EQ(screen->ListDamageText().size(), static_cast<std::size_t>(scenes::kDamageTextPool));
  for (const auto& text : screen->ListDamageText()) EXPECT_FALSE(text->IsHaveTarget());
  ASSERT_EQ(screen->SliderList().size(), static_cast<std::size_t>(scenes::kTurnOrderPool));
  // A free turn-order item is known by its empty target id, while bars and damage texts are asked
  // through IsHaveTarget.
  for (const auto& item : screen->SliderList()) EXPECT_TRUE(item->TargetID().empty());
  // Enough for a unit in every slot of the field.
  EXPECT_GE(scenes::kHealthBarPool, scenes::kSlotsPerKind * scenes::kUnitKinds);
  EXPECT_GE(scenes::kTurnOrderPool, scenes::kSlotsPerKind * scenes::kUnitKinds);

  UIHandler::Instance()->ShowMessageBox("Notice", "A message");
  // The box is fetched after the message is shown, and its text proves that the message reached
  // this very panel.
  MessageBox* box = UIHandler::Instance()->messageBoxPanel();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->messageText->text, "A message");
}

TEST_F(BattleScene, VersusIntroEndsOnItsOwnAndBringsTheButtons) {
  BattleTeamUI* screen = Panel<BattleTeamUI>();
  ASSERT_NE(screen, nullptr);
  // The extra 0.1 s carries the run past the frame in which the intro ends.
  RunFor(BattleTeamUI::kIntroSeconds + 0.1);
  // Exactly one, so an intro that reports its end again on a later frame fails too.
  EXPECT_EQ(introEnds, 1);
  // The button has to be active together with all its parents to be visible, whereas for the
  // versus content its own switch being off is enough.
  EXPECT_TRUE(screen->m_pauseButton->gameObject()->activeInHierarchy());
  EXPECT_FALSE(screen->m_vsContent->activeSelf());
}

}  // namespace
