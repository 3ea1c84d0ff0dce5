// The sorting layers of the unit views: the layer each kind takes in each battle position
// (the two sides mirror each other), what SetOrderLayer also does per kind, and the layer a
// unit moves to while it strikes a victim and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/rigs/CreepBodyManager.h"
#include "frame/rigs/DragonBodyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "tests/battle/BattleFieldFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using testing_support::BattleField;

// The kind decides which Add call and which rig a case uses: both dragon kinds have a
// DragonBodyManager, the monster a CreepBodyManager.
enum class Kind { Dragon, DragonEnemy, Monster };

// One unit kind placed at one position. The name also becomes part of the test's name, so it has
// to be unique in the table.
struct LayerCase {
  std::string name;
  Kind kind;
  std::string pos;
  std::string layer;  // "Characters": the rig's layer left as it was
};
QV_PRINT_CASE(LayerCase, c.name)

std::vector<LayerCase> LayerCases() {
  // Three kinds with twelve positions each give 36 cases, named like DragonAt1 or MonsterAt10.
  const struct {
    const char* name;
    Kind kind;
  } kinds[] = {{"Dragon", Kind::Dragon}, {"DragonEnemy", Kind::DragonEnemy}, {"Monster", Kind::Monster}};
  std::vector<LayerCase> cases;
  for (const auto& kind : kinds) {
    // Only the player's dragon counts as the near side. For the other two kinds front and back
    // swap: position 1 is FrontLayer for a Dragon and BackLayer for a Monster.
    const bool player = kind.kind == Kind::Dragon;
    for (const char* pos : {"1", "4", "7"}) {
      cases.push_back(
          {std::string(kind.name) + "At" + pos, kind.kind, pos, player ? "FrontLayer" : "BackLayer"});
    }
    // The middle column is the same for both sides, so it needs no swap.
    for (const char* pos : {"2", "5", "8"}) {
      cases.push_back({std::string(kind.name) + "At" + pos, kind.kind, pos, "CenterLayer"});
    }
    for (const char* pos : {"3", "6", "9"}) {
      cases.push_back(
          {std::string(kind.name) + "At" + pos, kind.kind, pos, player ? "BackLayer" : "FrontLayer"});
    }
    // 0 and 10 lie just outside the nine positions, and a unit sent there must keep the layer its
    // rig already had.
    cases.push_back({std::string(kind.name) + "At0", kind.kind, "0", "Characters"});
    cases.push_back({std::string(kind.name) + "At10", kind.kind, "10", "Characters"});
    cases.push_back({std::string(kind.name) + "AtNowhere", kind.kind, "", "Characters"});
  }
  return cases;
}

class UnitLayers : public BattleField, public ::testing::WithParamInterface<LayerCase> {};

// Puts the rig into a state SetPos would have to change, calls it once, then reads the layer from
// the rig, the view's cache and the hit effect, which must agree. The last argument tells whether
// this kind also resets its order and shows its rig.
template <class View, class Rig>
void ExpectLayerStep(View* view, Rig* rig, const LayerCase& c, bool setsOrderAndShows) {
  // 5 is neither the 0 of a reset nor the 100 of the hit effect, so an untouched order can be told
  // from both.
  rig->SetLayerOrder(5);
  // The branch is chosen at compile time, so each rig type needs to have only its own enable call.
  if constexpr (std::is_same_v<Rig, DragonBodyManager>) {
    rig->EnableDragon(false);
  } else {
    rig->EnableCreep(false);
  }
  view->SetPos(c.pos);
  EXPECT_EQ(view->Pos(), c.pos);
  EXPECT_EQ(rig->GetCurrentLayer(), c.layer);
  EXPECT_EQ(view->m_cacheCurrentLayer, c.layer);
  const engine::ParticleSystemRenderer* hit = view->m_hitEffect->renderer();
  EXPECT_EQ(hit->sortingLayerName(), c.layer);
  // The effect sits at order 100 within the unit's layer, whatever the kind and even where the
  // layer itself did not change.
  EXPECT_EQ(hit->sortingOrder(), 100);
  // Dragons go back to order 0 and become visible; a monster keeps the 5 and stays hidden.
  EXPECT_EQ(rig->GetCurrentLayerOrder(), setsOrderAndShows ? 0 : 5);
  EXPECT_EQ(rig->gameObject()->activeSelf(), setsOrderAndShows);
}

TEST_P(UnitLayers, EachKindTakesTheLayerOfItsPosition) {
  const LayerCase& c = GetParam();
  switch (c.kind) {
    case Kind::Dragon: {
      Dragon* view = AddDragon();
      ExpectLayerStep(view, view->DragonBodyManager(), c, true);
      break;
    }
    case Kind::DragonEnemy: {
      DragonEnemy* view = AddDragonEnemy();
      ExpectLayerStep(view, view->DragonBodyManager(), c, true);
      break;
    }
    case Kind::Monster: {
      Monster* view = AddMonster();
      ExpectLayerStep(view, view->CreepBodyManager(), c, false);
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, UnitLayers, ::testing::ValuesIn(LayerCases()), testing_support::CaseName());

// ---- striking a victim ----

using UnitStrikeLayer = BattleField;

// The positions give the dragon FrontLayer, the creep CenterLayer and the enemy, being mirrored,
// FrontLayer. Each striker first records its victim, then switches with true and returns with
// false.
TEST_F(UnitStrikeLayer, AStrikerStandsInItsVictimsLayerAtOrder100AndGoesBack) {
  Dragon* dragon = AddDragon({.id = "d", .pos = "1"});
  Monster* creep = AddMonster({.id = "c", .pos = "2"});
  DragonEnemy* enemy = AddDragonEnemy({.id = "e", .pos = "3"});

  dragon->SetVictimLayer(creep->gameObject());
  dragon->UpdateDragonLayer(true);
  EXPECT_EQ(dragon->DragonBodyManager()->GetCurrentLayer(), "CenterLayer");
  EXPECT_EQ(dragon->DragonBodyManager()->GetCurrentLayerOrder(), 100);
  // Going back restores the striker's own layer and drops the order from 100 to 0.
  dragon->UpdateDragonLayer(false);
  EXPECT_EQ(dragon->DragonBodyManager()->GetCurrentLayer(), "FrontLayer");
  EXPECT_EQ(dragon->DragonBodyManager()->GetCurrentLayerOrder(), 0);

  dragon->SetVictimLayer(enemy->gameObject());
  // The enemy shares the dragon's own layer, so the rig could not show the difference; the
  // recorded field is read instead.
  EXPECT_EQ(dragon->m_victimLayer, "FrontLayer");
  EXPECT_EQ(dragon->m_victim.Get(), enemy->gameObject());

  // The dragon has already returned to its own layer here, so the creep takes FrontLayer from it.
  creep->SetVictimLayer(dragon->gameObject());
  creep->UpdateMonsterLayer(true);
  EXPECT_EQ(creep->CreepBodyManager()->GetCurrentLayer(), "FrontLayer");
  EXPECT_EQ(creep->CreepBodyManager()->GetCurrentLayerOrder(), 100);
  creep->UpdateMonsterLayer(false);
  EXPECT_EQ(creep->CreepBodyManager()->GetCurrentLayer(), "CenterLayer");

  enemy->SetVictimLayer(dragon->gameObject());
  enemy->UpdateDragonLayer(true);
  EXPECT_EQ(enemy->DragonBodyManager()->GetCurrentLayer(), "FrontLayer");
  enemy->UpdateDragonLayer(false);
  EXPECT_EQ(enemy->DragonBodyManager()->GetCurrentLayer(), "FrontLayer");
  // Striker and victim are both in FrontLayer, so the order is what shows that the enemy has gone
  // back.
  EXPECT_EQ(enemy->DragonBodyManager()->GetCurrentLayerOrder(), 0);
}

TEST_F(UnitStrikeLayer, AVictimOfAnotherKindKeepsTheLayerHeld) {
  Dragon* dragon = AddDragon({.id = "d", .pos = "1"});
  Monster* creep = AddMonster({.id = "c", .pos = "5"});
  dragon->SetVictimLayer(creep->gameObject());
  // The other dragon at position 3 stands in BackLayer. Had it been read, the held CenterLayer
  // would have been replaced.
  dragon->SetVictimLayer(AddDragon({.id = "other", .pos = "3"})->gameObject());
  EXPECT_EQ(dragon->m_victimLayer, "CenterLayer") << "a dragon never reads another player dragon";
}

}  // namespace
