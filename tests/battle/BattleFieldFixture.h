#pragma once
// A small battle field for the unit views and their widgets: a main camera and an overlay
// canvas laid out so that one world unit is 90 canvas units on both axes (a camera of
// orthographic size 5 at aspect 16:9 over a 1600 x 900 canvas, both centred on the origin),
// the sound player with an effects source, and builders for units with rigs and for the
// overlay's widgets made with the screen kit.
//
//   Dragon* dragon = AddDragon({.pos = "1", .hp = 1000});
//   HealthBar* bar = AddHealthBar();
//   dragon->SetHealthBar(bar);
#include <string>

#include "battle/units/Dragon.h"
#include "battle/units/DragonEnemy.h"
#include "battle/units/Monster.h"
#include "platform/engine/Math.h"
#include "tests/support/EngineTest.h"

class DamageText;
class HealthBar;
class SkillManager;
class SliderSpeedItem;
class SoundsManager;
namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine
namespace ui {
class RectTransform;
}

namespace testing_support {

// Canvas units per world unit, on both axes.
inline constexpr float kCanvasUnitsPerWorldUnit = 90;
// The unit's collider and the rig body's renderer are this tall (world units).
inline constexpr float kUnitColliderHeight = 1.5f;
inline constexpr float kRigBodyHeight = 2.0f;

struct UnitSpec {
  std::string id = "unit-1";
  std::string pos = "";  // empty: no position set
  float hp = 1000;
  int currentHP = 1000;  // a monster model's current HP
  engine::Vector3 at{};
  bool withRig = true;
};

// The clip the rig's body plays on its action track ("" for none).
std::string RigClip(const DragonBodyManager* rig);
std::string RigClip(const CreepBodyManager* rig);

class BattleField : public EngineTest {
 protected:
  BattleField();

  // A unit object at spec.at with a 2D box collider, a hit particle and (unless withRig is
  // off) its rig, shown and idling, as a child; its model carries id and HP.
  Dragon* AddDragon(const UnitSpec& spec = {});
  DragonEnemy* AddDragonEnemy(const UnitSpec& spec = {});
  Monster* AddMonster(const UnitSpec& spec = {});

  // Overlay widgets, as the battle screen's pools hold them.
  HealthBar* AddHealthBar();
  DamageText* AddDamageText();
  SliderSpeedItem* AddSliderSpeedItem(const std::string& avatarSprite = "avatar");

  // The anchored position over a world point, by the fixture's layout.
  static engine::Vector2 CanvasPointOf(engine::Vector3 world) {
    return {world.x * kCanvasUnitsPerWorldUnit, world.y * kCanvasUnitsPerWorldUnit};
  }

  // The clip the sound player's effects source holds ("" for none).
  std::string LastSoundEffect() const;

  ui::RectTransform* canvas = nullptr;
  SoundsManager* sounds = nullptr;
};

}  // namespace testing_support
