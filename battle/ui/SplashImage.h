#pragma once
// SplashImage: the banner shown across the battle screen before a unit's skill is played: the
// skill's title beside a live preview of the casting unit's rig (from the rig registry) in a
// turning frame. A player dragon's banner uses the player side; a creep's or an enemy
// dragon's the enemy side, with one preview position for both.
//
// ShowSplashImage unfolds the banner over 0.2 s, then shows the preview; 1.5 s after the call
// it hides the previews and the banner and runs the continuation. All of it is on scaled time,
// so the banner follows the battle speed and stands still while the battle is paused. A second
// call while a banner shows starts over; each call's end still comes 1.5 s after that call, so
// the first one's hides the second banner early, and each continuation runs once. The steps
// are owned by the banner: none runs once it is gone.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace ui {
class RectTransform;
class Text;
}  // namespace ui

class SplashImage : public engine::Behaviour {
 public:
  static constexpr double kUnfoldSeconds = 0.2;
  static constexpr double kShownSeconds = 1.5;
  static constexpr double kFrameTurnSeconds = 2.0;
  static constexpr double kWingSwingSeconds = 0.8;

  engine::Ref<engine::GameObject> m_splashImageContent;  // the banner
  // The player-dragon side.
  engine::Ref<engine::GameObject> m_dragonContent;
  engine::Ref<engine::GameObject> m_avatarDragonFrame;
  engine::Ref<engine::GameObject> m_wing1, m_wing2;
  engine::Ref<ui::Text> m_skillNameDragonText;
  engine::Ref<ui::RectTransform> m_skeletonDragonPos;
  // The enemy side (creeps and enemy dragons).
  engine::Ref<engine::GameObject> m_monsterContent;
  engine::Ref<engine::GameObject> m_avatarMonsterFrame;
  engine::Ref<engine::GameObject> m_wing3, m_wing4;
  engine::Ref<ui::Text> m_skillNameMonsterText;
  engine::Ref<ui::RectTransform> m_skeletonMonsterPos;

  // target: the casting unit's object; ID: its unit id; onComplete may be absent. A target with
  // none of the three unit views switches no side and shows no preview; the continuation runs.
  void ShowSplashImage(engine::GameObject* target, const std::string& ID, const std::string& skillName,
                       std::function<void()> onComplete);
  // Does nothing.
  void Hide() {}

 protected:
  void Start() override;

 private:
  enum class Caster { None, PlayerDragon, Monster, EnemyDragon };

  static Caster CasterOf(const engine::GameObject* target);
  void ShowSide(Caster caster, const std::string& skillName);
  void ShowPreview(Caster caster, const std::string& ID);
  void End(const std::function<void()>& onComplete);
};
