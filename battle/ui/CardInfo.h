#pragma once
// CardInfo: a unit's stat card, for a player dragon or a campaign monster. Show turns the
// card in from 80 degrees about the vertical axis; UpdateUI fills it. A dragon's HP and
// attack add the player hero's share in parentheses (half the hero's Defense or Attack).
// No scene holds one yet; a scene may bind its operations to controls.
//
// Next is not used by the card: it does nothing and logs once rather than throw into the
// frame loop.
#include <memory>

#include "frame/ui/UIBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

struct DragonInfo;
struct MonsterInfo;

namespace tween {
class Tween;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

class CardInfo : public UIBase {
 public:
  static constexpr float kTurnedAwayDegrees = 80;
  static constexpr double kTurnInSeconds = 0.5;
  static constexpr float kHeroShare = 0.5f;

  void Show() override;
  void Hide() override;
  void Back() override;
  void Next() override;

  // The dragon when one is given, else the monster; with neither, nothing changes.
  void UpdateUI(const DragonInfo* dragonData, const MonsterInfo* monsterData);

  engine::Ref<engine::GameObject> m_content;
  engine::Ref<ui::Image> m_avatar;
  engine::Ref<ui::Image> m_element;
  engine::Ref<ui::Text> m_attackMiniValue;
  engine::Ref<ui::Text> m_hpMiniValue;
  engine::Ref<ui::Text> m_attackValue;
  engine::Ref<ui::Text> m_hpValue;
  engine::Ref<ui::Text> m_dodgeValue;
  engine::Ref<ui::Text> m_critValue;
  std::shared_ptr<tween::Tween> tween;  // the running turn-in

 private:
  bool m_loggedNext = false;
};
