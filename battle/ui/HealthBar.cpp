#include "battle/ui/HealthBar.h"

#include <cmath>
#include <string>

#include "battle/ui/OverlayPlacement.h"
#include "battle/units/Dragon.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Time.h"
#include "platform/tween/DelayedCall.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void HealthBar::Start() {
  Hide();
}

void HealthBar::Show() {
  SetActive(m_content, true);
}

void HealthBar::Hide() {
  SetActive(m_content, false);
}

void HealthBar::SetTarget(engine::GameObject* target, engine::MeshRenderer* mesh) {
  m_target = target;
  m_boxCollider2D = target != nullptr ? target->GetComponent<engine::BoxCollider2D>() : nullptr;
  m_mesh = mesh;
  m_isHaveTarget = true;
  m_hasSeen = false;
  // Owned by the bar, so it goes with it; the rig may have grown by then.
  tween::DelayedCall(
      kMeasureDelaySeconds, [this] { MeasureHeight(); }, /*unscaled=*/true, this);
}

void HealthBar::MeasureHeight() {
  const engine::MeshRenderer* mesh = m_mesh.Get();
  const float bodyHeight = mesh != nullptr ? mesh->bounds().extents.y * 2 : 0.0f;
  const engine::GameObject* target = m_target.Get();
  const bool playerDragon = target != nullptr && target->GetComponent<Dragon>() != nullptr;
  m_height = bodyHeight + (playerDragon ? kPlayerDragonHeightOffset : kOtherUnitHeightOffset);
}

const engine::Sprite* HealthBar::ClassIcon(DragonClass targetClass) const {
  switch (targetClass) {
    case DragonClass::Tanker:
      return &m_tank;
    case DragonClass::SP:
      return &m_support;
    case DragonClass::Warrior:
      return &m_warrior;
    case DragonClass::Ranger:
      return &m_ranger;
    case DragonClass::Mage:
      return &m_mage;
  }
  return nullptr;
}

const engine::Sprite* HealthBar::ElementIcon(Element targetElement) const {
  switch (targetElement) {
    case Element::Fire:
      return &m_fire;
    case Element::Earth:
      return &m_earth;
    case Element::Thunder:
      return &m_thunder;
    case Element::Water:
      return &m_water;
    case Element::Wood:
      return &m_wood;
  }
  return nullptr;
}

void HealthBar::SetElementClass(DragonClass targetClass, Element targetElement) {
  if (const engine::Sprite* icon = ClassIcon(targetClass)) SetSprite(m_class, *icon);
  if (const engine::Sprite* icon = ElementIcon(targetElement)) SetSprite(m_element, *icon);
}

void HealthBar::SetHPData(float totalHP, float currentHP) {
  m_totalHP = totalHP;
  m_currentHP = std::fmin(totalHP, currentHP);
  UpdateHPBar();
}

void HealthBar::UpdateHPBar() {
  // The number is an HP the server sent, so it is finite; a cast of anything else is left out.
  const float shown = std::trunc(m_currentHP);
  SetText(m_text, std::isfinite(shown) ? std::to_string(static_cast<long long>(shown)) : std::string("0"));
  const float fill = m_totalHP > 0 ? m_currentHP / m_totalHP : 0.0f;
  if (ui::Image* bar = sliderHP.Get())
    tween::DOFillAmount(bar, std::isfinite(fill) ? fill : 0.0f, kFillSeconds);
}

void HealthBar::Update() {
  if (!m_isHaveTarget) return;
  const engine::GameObject* target = m_target.Get();
  // A unit destroyed with its scene counts as one that is no longer shown.
  if (target != nullptr) PlaceOverTarget(*target);
  FollowTargetActivity(target != nullptr && target->activeInHierarchy());
}

void HealthBar::PlaceOverTarget(const engine::GameObject& target) {
  ui::RectTransform* rect = m_rect.Get();
  if (rect == nullptr) return;
  // The unit's local position read as a world point (the field's slots are roots or sit on
  // pivots at the origin), raised by the bar's height before it is carried onto the overlay.
  engine::Vector3 over = target.transform().localPosition();
  over.y += m_height;
  if (auto anchored = battle::OverlayPositionOf(over, m_canvasRect.Get())) rect->anchoredPosition = *anchored;
}

void HealthBar::FollowTargetActivity(bool targetActive) {
  const std::int64_t now = engine::Time::unscaledTimeNs();
  if (!m_hasSeen || targetActive != m_seenActive) {
    m_hasSeen = true;
    m_seenActive = targetActive;
    m_seenSinceNs = now - engine::Time::unscaledDeltaNs();
  }
  if (now - m_seenSinceNs >= kVisibilityLagNs) SetActive(m_content, m_seenActive);
}
