#pragma once
// DamageText: the number or word that pops over one unit when it is hit, dodges or is buffed.
// The battle screen holds a pool of them; the director's set-up binds the first free one
// (IsHaveTarget false) to each unit for the rest of the battle.
//
// A pop sets the colour and the text, grows to its peak scale over 0.1 s, then shrinks to 0.7
// over 0.4 s while it rises over 3 s and fades out over 2.5 s; 3.1 s after it started the
// scale is set to 0. Everything runs on scaled time, so a pop follows the battle speed and
// stands still while the battle is paused. A pop does not stop one still running: both play.
//
// The placement over the unit runs in Update, before the frame's tweens, so the pop's rise
// (a tween of the anchored y) is what the frame shows.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {
class BoxCollider2D;
}
namespace ui {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace ui

class DamageText : public engine::Behaviour {
 public:
  static constexpr const char* kCritPrefix = "Crit  ";  // two blanks before the number
  static constexpr const char* kDodgeWord = "Evade";
  static constexpr float kNormalRise = 120;
  static constexpr float kOtherRise = 100;
  static constexpr double kGrowSeconds = 0.1;
  static constexpr double kShrinkSeconds = 0.4;
  static constexpr float kShrunkScale = 0.7f;
  static constexpr double kRiseSeconds = 3.0;
  static constexpr double kFadeSeconds = 2.5;

  engine::Ref<engine::GameObject> m_content;
  engine::Ref<ui::RectTransform> m_canvasRect;         // the overlay canvas, for placement
  engine::Ref<ui::RectTransform> m_rect;               // the text's own rectangle; its object pops
  engine::Ref<engine::GameObject> m_target;            // the unit followed
  engine::Ref<engine::BoxCollider2D> m_boxCollider2D;  // the unit's collider: the text floats over it
  engine::Ref<ui::CanvasGroup> m_canvas;               // its alpha fades the text
  engine::Ref<ui::Text> m_text;
  engine::Color m_normalColor = engine::Color::white();
  engine::Color m_criticalColor = engine::Color::white();
  engine::Color m_dodgeColor = engine::Color::white();
  engine::Color m_buffColor = engine::Color::white();
  float m_normalScale = 1.0f;
  float m_criticalScale = 1.5f;
  bool m_isHaveTarget = false;

  bool IsHaveTarget() const { return m_isHaveTarget; }

  void SetTarget(engine::GameObject* target);
  // Alpha 0 and scale 0.
  void Hide();

  void ShowNormalDamageText(const std::string& damage);
  void ShowCritDamageText(const std::string& damage);
  void ShowDodgeText();
  void ShowBuffText(const std::string& buffInfo);

 protected:
  void Update() override;

 private:
  void Pop(const std::string& text, engine::Color color, float peakScale, float rise);
  engine::GameObject* PoppingObject() const;
};
