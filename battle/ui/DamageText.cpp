/*
 * Pops a coloured text over a unit and keeps it placed over that unit. The four Show methods
 * differ only in the text, colour, peak scale and rise they hand to Pop, which builds one tween
 * sequence on the text's own object. Update rewrites the anchored position each frame from the
 * target that SetTarget stored, while the sequence drives scale, height and alpha. Hide leaves the
 * object active and makes it invisible through alpha and scale, both of which the next Pop brings
 * back.
 */
#include "battle/ui/DamageText.h"

#include "battle/ui/OverlayPlacement.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/tween/SequenceTween.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// The flag is set for a null target too, so the text then counts as taken while Update stops at
// its own null check.
void DamageText::SetTarget(engine::GameObject* target) {
  m_target = target;
  m_boxCollider2D = target != nullptr ? target->GetComponent<engine::BoxCollider2D>() : nullptr;
  m_isHaveTarget = true;
}

void DamageText::Hide() {
  if (ui::CanvasGroup* group = m_canvas.Get()) group->SetAlpha(0);
  if (engine::GameObject* go = PoppingObject()) go->transform().SetLocalScale(engine::Vector3::zero());
}

void DamageText::ShowNormalDamageText(const std::string& damage) {
  Pop(damage, m_normalColor, m_normalScale, kNormalRise);
}

void DamageText::ShowCritDamageText(const std::string& damage) {
  Pop(kCritPrefix + damage, m_criticalColor, m_criticalScale, kOtherRise);
}

void DamageText::ShowDodgeText() {
  Pop(kDodgeWord, m_dodgeColor, m_normalScale, kOtherRise);
}

void DamageText::ShowBuffText(const std::string& buffInfo) {
  Pop(buffInfo, m_buffColor, m_normalScale, kOtherRise);
}

engine::GameObject* DamageText::PoppingObject() const {
  const ui::RectTransform* rect = m_rect.Get();
  return rect != nullptr ? rect->gameObject() : nullptr;
}

// Text and colour are set before the rectangle is checked, so without a rectangle the label still
// changes but nothing animates. The rise is relative to the height at the call: with y0 = 40 and a
// rise of 120 the tween ends at 160.
void DamageText::Pop(const std::string& text, engine::Color color, float peakScale, float rise) {
  if (ui::Text* label = m_text.Get()) {
    label->color = color;
    label->text = text;
  }
  ui::RectTransform* rect = m_rect.Get();
  engine::GameObject* popping = PoppingObject();
  if (rect == nullptr) return;
  const float y0 = rect->anchoredPosition.y;
  if (ui::CanvasGroup* group = m_canvas.Get()) group->SetAlpha(1);

  auto pop = tween::Sequence();
  pop->Append(tween::DOScale(popping, peakScale, kGrowSeconds));
  pop->Append(tween::DOScale(popping, kShrunkScale, kShrinkSeconds));
  // Join starts a tween together with the last appended one, here the shrink. Rise and fade
  // therefore begin at 0.1 s, and the 3 s rise is the part that ends last and sets the sequence's
  // length.
  pop->Join(tween::DOAnchorPosY(rect, y0 + rise, kRiseSeconds));
  if (ui::CanvasGroup* group = m_canvas.Get()) pop->Join(tween::DOFade(group, 0, kFadeSeconds));
  // The sequence targets the popping object, so it is dropped with it and this never runs on
  // a destroyed text.
  pop->SetTarget(popping);
  pop->OnComplete([target = engine::Ref<engine::GameObject>(popping)] {
    if (engine::GameObject* go = target.Get()) go->transform().SetLocalScale(engine::Vector3::zero());
  });
}

void DamageText::Update() {
  if (!m_isHaveTarget) return;
  const engine::GameObject* target = m_target.Get();
  ui::RectTransform* rect = m_rect.Get();
  if (target == nullptr || rect == nullptr) return;
  const engine::BoxCollider2D* collider = m_boxCollider2D.Get();
  engine::Vector3 over = target->transform().position();
  // Extents are half sizes, so doubling gives the collider's full height. A collider with
  // extents.y 0.75 raises the point by 1.5 + 1 = 2.5 world units; without a collider only the 1
  // remains.
  over.y += (collider != nullptr ? collider->bounds().extents.y * 2 : 0.0f) + 1.0f;
  if (auto anchored = battle::OverlayPositionOf(over, m_canvasRect.Get())) rect->anchoredPosition = *anchored;
}
