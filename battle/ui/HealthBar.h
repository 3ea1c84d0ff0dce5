#pragma once
// HealthBar: the HP bar that floats over one unit of the battle field, with the unit's class
// and element icons and its HP as a number. The battle screen holds a pool of them; the
// director's set-up binds the first free one (IsHaveTarget false) to each unit, and a bar stays
// bound for the rest of the battle.
//
// A bound bar follows its unit every frame and shows its content while the unit is active,
// 0.2 s of real time late: each frame reads the unit's activity, and a change is applied once
// it has held for 0.2 s of unscaled time counted from the start of the frame that saw it, so a
// dead unit loses its bar also while the battle is paused. The HP fill moves on scaled time.
#include <cstdint>

#include "backend/records/PlayerEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"

namespace engine {
class BoxCollider2D;
class MeshRenderer;
}  // namespace engine
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui

class HealthBar : public engine::Behaviour {
 public:
  // How far over its rig's renderer the bar of a player dragon floats, and of any other unit.
  static constexpr float kPlayerDragonHeightOffset = 0.2f;
  static constexpr float kOtherUnitHeightOffset = 0.5f;
  static constexpr double kMeasureDelaySeconds = 0.1;            // unscaled, after SetTarget
  static constexpr std::int64_t kVisibilityLagNs = 200'000'000;  // unscaled
  static constexpr double kFillSeconds = 1.0;                    // scaled

  engine::Ref<engine::GameObject> m_content;           // the visible part
  engine::Ref<ui::RectTransform> m_canvasRect;         // the overlay canvas, for placement
  engine::Ref<ui::RectTransform> m_rect;               // the bar's own rectangle
  engine::Ref<engine::GameObject> m_target;            // the unit followed
  engine::Ref<engine::BoxCollider2D> m_boxCollider2D;  // the unit's collider (kept, not read)
  engine::Ref<engine::MeshRenderer> m_mesh;            // the unit's rig body, for the height
  engine::Ref<ui::Image> sliderHP;                     // the fill
  float m_totalHP = 0;
  float m_currentHP = 0;  // never above m_totalHP
  bool m_isHaveTarget = false;
  engine::Ref<ui::Text> m_text;  // the HP number
  engine::Ref<ui::Image> m_element;
  engine::Sprite m_fire, m_earth, m_water, m_thunder, m_wood;
  engine::Ref<ui::Image> m_class;
  engine::Sprite m_tank, m_support, m_mage, m_ranger, m_warrior;
  float m_height = 0;  // world units over the unit

  bool IsHaveTarget() const { return m_isHaveTarget; }

  void Show();
  void Hide();
  // Binds the bar to a unit's object and its rig body's renderer; 0.1 s of real time later
  // the bar's height is measured from the renderer (a renderer that is gone measures 0).
  void SetTarget(engine::GameObject* target, engine::MeshRenderer* mesh);
  // The class and element icons; a value without an icon leaves the icon as it is.
  void SetElementClass(DragonClass targetClass, Element targetElement);
  void SetHPData(float totalHP, float currentHP);
  // The number cut toward zero; the fill moves to current / total over 1 s (empty when the
  // total is 0 or less).
  void UpdateHPBar();

 protected:
  void Start() override;
  void Update() override;

 private:
  // The icon of a value; none for a value without one.
  const engine::Sprite* ClassIcon(DragonClass targetClass) const;
  const engine::Sprite* ElementIcon(Element targetElement) const;
  void MeasureHeight();
  void PlaceOverTarget(const engine::GameObject& target);
  void FollowTargetActivity(bool targetActive);

  // The unit's activity as last seen, and the start of the frame that first saw it.
  bool m_seenActive = false;
  bool m_hasSeen = false;
  std::int64_t m_seenSinceNs = 0;
};
