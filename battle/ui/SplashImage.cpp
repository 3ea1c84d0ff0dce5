/*
 * Runs a timed skill banner: it unfolds, shows the caster's rig, then clears up and hands control
 * back. ShowSplashImage works out the caster's kind once, and that value picks both the side in
 * ShowSide and the registry calls in ShowPreview. Two independent timers drive the rest: the end
 * of the unfold starts the preview, and a delayed call runs End. Start sets up the endless frame
 * and wing motions and hides the banner until the first call.
 */
#include "battle/ui/SplashImage.h"

#include <utility>

#include "battle/units/Dragon.h"
#include "battle/units/DragonEnemy.h"
#include "battle/units/Monster.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/ui/PanelAccess.h"
#include "platform/tween/DelayedCall.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// Only y is zero, so the banner folds to a flat line at full width.
constexpr engine::Vector3 kFolded{1, 0, 1};

// Restart begins each loop again from the starting angle, and linear easing keeps the speed
// constant, so the motion has no slowing at the loop's seam.
void TurnForever(engine::GameObject* frame) {
  if (frame == nullptr) return;
  tween::DOLocalRotate(frame, {0, 0, -180}, SplashImage::kFrameTurnSeconds)
      ->SetLoops(tween::Tween::kInfiniteLoops, tween::LoopType::Restart)
      .SetEase(tween::Ease::Linear);
}

// Yoyo plays every second loop backwards, so a wing swings out in 0.8 s and back in another 0.8 s.
void SwingForever(engine::GameObject* wing, engine::Vector3 to) {
  if (wing == nullptr) return;
  tween::DOLocalRotate(wing, to, SplashImage::kWingSwingSeconds)
      ->SetLoops(tween::Tween::kInfiniteLoops, tween::LoopType::Yoyo)
      .SetEase(tween::Ease::Linear);
}

engine::Vector3 WorldPositionOf(const engine::Ref<ui::RectTransform>& place) {
  const ui::RectTransform* rect = place.Get();
  return rect != nullptr ? rect->gameObject()->transform().position() : engine::Vector3::zero();
}

// The rig registry when the scene has one; the banner never makes one of its own.
SkeletonForUIManager* Registry() {
  return SkeletonForUIManager::Active() ? SkeletonForUIManager::Instance() : nullptr;
}

}  // namespace

void SplashImage::Start() {
  TurnForever(m_avatarDragonFrame.Get());
  TurnForever(m_avatarMonsterFrame.Get());
  SwingForever(m_wing1.Get(), {0, 0, 15});
  SwingForever(m_wing3.Get(), {0, 0, 15});
  // These two wings keep a y angle of 180 in their end rotation, which faces them the opposite way
  // from the first pair while z swings by the same 15 degrees.
  SwingForever(m_wing2.Get(), {0, 180, 15});
  SwingForever(m_wing4.Get(), {0, 180, 15});
  SetActive(m_splashImageContent, false);
}

// The first matching component decides, in the order tested here.
SplashImage::Caster SplashImage::CasterOf(const engine::GameObject* target) {
  if (target == nullptr) return Caster::None;
  if (target->GetComponent<Dragon>() != nullptr) return Caster::PlayerDragon;
  if (target->GetComponent<Monster>() != nullptr) return Caster::Monster;
  if (target->GetComponent<DragonEnemy>() != nullptr) return Caster::EnemyDragon;
  return Caster::None;
}

void SplashImage::ShowSplashImage(engine::GameObject* target, const std::string& ID,
                                  const std::string& skillName, std::function<void()> onComplete) {
  engine::GameObject* banner = m_splashImageContent.Get();
  if (banner != nullptr) {
    // The scale is folded before the object is activated, so the banner never appears at the size
    // left from earlier.
    banner->transform().SetLocalScale(kFolded);
    banner->SetActive(true);
  }
  const Caster caster = CasterOf(target);
  ShowSide(caster, skillName);
  if (banner != nullptr) {
    // The completion captures the caster's kind and a copy of the ID instead of the target, so the
    // preview does not depend on the unit still existing 0.2 s later.
    tween::DOScale(banner, engine::Vector3::one(), kUnfoldSeconds)
        ->OnComplete([self = engine::Ref<SplashImage>(this), caster, ID] {
          if (SplashImage* splash = self.Get()) splash->ShowPreview(caster, ID);
        });
  }
  // Scheduled outside the banner check, so the continuation still runs when there is no banner
  // object. Passing this as the owner is what permits the bare this in the lambda.
  tween::DelayedCall(
      kShownSeconds, [this, onComplete = std::move(onComplete)] { End(onComplete); }, /*unscaled=*/false,
      this);
}

void SplashImage::ShowSide(Caster caster, const std::string& skillName) {
  // Without a known caster both sides and their titles stay as the previous banner left them.
  if (caster == Caster::None) return;
  const bool playerSide = caster == Caster::PlayerDragon;
  SetActive(m_dragonContent, playerSide);
  SetActive(m_monsterContent, !playerSide);
  SetText(playerSide ? m_skillNameDragonText : m_skillNameMonsterText, skillName);
}

// Each case first disables the rigs of its own kind, so a preview from an earlier banner does not
// stay beside the new one, then enables the wanted rig and puts it at its marker's world position.
// A missing marker puts it at the world origin.
void SplashImage::ShowPreview(Caster caster, const std::string& ID) {
  SkeletonForUIManager* registry = Registry();
  if (registry == nullptr) return;
  switch (caster) {
    case Caster::PlayerDragon:
      registry->DisableDragonSkeleton();
      registry->EnableDragonSkeleton(ID, engine::Vector3::one());
      registry->SetUpSkeletonPosition(ID, WorldPositionOf(m_skeletonDragonPos));
      break;
    case Caster::Monster:
      registry->DisableDemonSkeleton();
      registry->EnableDemonSkeleton(ID, engine::Vector3::one());
      registry->SetupSkeletonDemonPosition(ID, WorldPositionOf(m_skeletonMonsterPos));
      break;
    case Caster::EnemyDragon:
      registry->DisableDragonEnemySkeleton();
      registry->EnableDragonEnemySkeleton(ID, engine::Vector3::one());
      registry->SetUpSkeletonEnemyPosition(ID, WorldPositionOf(m_skeletonMonsterPos));
      break;
    case Caster::None:
      break;
  }
}

// All three kinds of rig are disabled because End is not told which caster was shown. The
// continuation comes last, so it finds the previews off and the banner inactive and may itself
// show the next banner.
void SplashImage::End(const std::function<void()>& onComplete) {
  if (SkeletonForUIManager* registry = Registry()) {
    registry->DisableDragonSkeleton();
    registry->DisableDemonSkeleton();
    registry->DisableDragonEnemySkeleton();
  }
  if (engine::GameObject* banner = m_splashImageContent.Get()) {
    banner->SetActive(false);
    tween::DOScale(banner, kFolded, kUnfoldSeconds);
  }
  // An empty std::function throws when called, so an absent continuation has to be skipped.
  if (onComplete) onComplete();
}
