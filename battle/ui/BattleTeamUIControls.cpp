// BattleTeamUI: the versus intro and the speed, skip and pause buttons.
#include <memory>

#include "battle/ui/BattleTeamUI.h"
#include "frame/DragonDefine.h"
#include "frame/analytics/CloudAnalyticsLogEvents.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/sound/SoundsManager.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/SequenceTween.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

// The scale with its vertical part replaced.
engine::Vector3 WithScaleY(const engine::GameObject& object, float y) {
  engine::Vector3 scale = object.transform().localScale();
  scale.y = y;
  return scale;
}

// A button the scene lacks, or one already gone, is passed over, so callers need no check of their
// own.
void SetInteractable(const engine::Ref<ui::Button>& button, bool interactable) {
  if (ui::Button* live = button.Get()) live->interactable = interactable;
}

void Tint(const engine::Ref<engine::GameObject>& face, engine::Color color) {
  engine::GameObject* live = face.Get();
  if (live == nullptr) return;
  if (auto* image = live->GetComponent<ui::Image>()) image->color = color;
}

}  // namespace

// Each tap looks the screen up again through its Ref, so a tap that comes after the screen is gone
// does nothing. Nothing here removes earlier listeners: binding the same buttons twice would run
// each handler twice per tap, and a pause would undo itself at once.
void BattleTeamUI::BindButtons() {
  auto bind = [this](const engine::Ref<ui::Button>& button, void (BattleTeamUI::*action)()) {
    if (ui::Button* live = button.Get()) {
      live->onClick.AddListener([self = engine::Ref<BattleTeamUI>(this), action] {
        if (BattleTeamUI* screen = self.Get()) (screen->*action)();
      });
    }
  };
  bind(m_doubleSpeedButton, &BattleTeamUI::OnDoubleSpeedButtonClick);
  bind(m_skipButton, &BattleTeamUI::OnSkipButtonClick);
  bind(m_pauseButton, &BattleTeamUI::OnPauseButtonClick);
}

void BattleTeamUI::ShowVS() {
  m_phase = Phase::Intro;
  // The two turns stand outside the timeline below, so their 5 s neither delay the battle nor
  // lengthen the intro.
  if (engine::GameObject* left = m_rotateLeftIcon.Get())
    tween::DOLocalRotate(left, {0, 0, -180}, kVsIconTurnSeconds);
  if (engine::GameObject* right = m_rotateRightIcon.Get())
    tween::DOLocalRotate(right, {0, 0, 180}, kVsIconTurnSeconds);
  engine::GameObject* content = m_vsContent.Get();
  engine::GameObject* icon = m_vsIcon.Get();
  // Flattened before it is activated, so the panel unfolds from nothing instead of flashing up at
  // full height.
  if (content != nullptr) content->transform().SetLocalScale(WithScaleY(*content, 0));

  // One timeline owned by the screen, so none of it runs once the screen is gone. A part the
  // scene lacks keeps its time, so the intro always lasts kIntroSeconds.
  auto intro = tween::Sequence();
  intro->SetTarget(gameObject());
  // make runs while the timeline is being built, not when its step is reached, so the x and z of a
  // target scale are those the object has now.
  auto step = [&intro](engine::GameObject* object, auto make, double seconds) {
    if (object != nullptr) {
      intro->Append(make(object));
    } else {
      intro->AppendInterval(seconds);
    }
  };
  intro->AppendInterval(kVsOpenDelaySeconds);
  intro->AppendCallback([self = engine::Ref<BattleTeamUI>(this)] {
    if (self) SetActive(self->m_vsContent, true);
  });
  // Counted from the start: the panel appears at 1.0 s and is open at 1.1, the icon swells to 5 by
  // 1.4 and settles at 2 by 1.5, the hold lasts until 2.0 and the fold ends at 2.2.
  step(
      content, [](engine::GameObject* o) { return tween::DOScale(o, WithScaleY(*o, 1), kVsUnfoldSeconds); },
      kVsUnfoldSeconds);
  step(
      icon, [](engine::GameObject* o) { return tween::DOScale(o, 5.0f, kVsIconGrowSeconds); },
      kVsIconGrowSeconds);
  step(
      icon, [](engine::GameObject* o) { return tween::DOScale(o, 2.0f, kVsIconSettleSeconds); },
      kVsIconSettleSeconds);
  intro->AppendInterval(kVsHoldSeconds);
  step(
      content, [](engine::GameObject* o) { return tween::DOScale(o, WithScaleY(*o, 0), kVsFoldSeconds); },
      kVsFoldSeconds);
  intro->AppendCallback([self = engine::Ref<BattleTeamUI>(this)] {
    if (BattleTeamUI* screen = self.Get()) screen->EndVS();
  });
}

void BattleTeamUI::EndVS() {
  SetActive(m_vsContent, false);
  SetBattleButtonsShown(true);
  // Only an intro moves on to Running; a result already shown keeps its phase and the buttons stay
  // dead. The phase is set before the event, so listeners already find the screen running.
  if (m_phase == Phase::Intro) m_phase = Phase::Running;
  LoadBattleSceneSuccess.Invoke();
}

void BattleTeamUI::SetBattleButtonsShown(bool shown) {
  SetActive(m_doubleSpeedButton, shown);
  SetActive(m_pauseButton, shown);
  SetActive(m_skipButton, shown);
}

// The pause button is left out on purpose: it has to stay usable while paused, as it is the way to
// resume.
void BattleTeamUI::SetBattleButtonsInteractable(bool interactable) {
  SetInteractable(m_skipButton, interactable);
  SetInteractable(m_doubleSpeedButton, interactable);
}

void BattleTeamUI::OnDoubleSpeedButtonClick() {
  // A paused battle is still in Running, so this test does not stop a tap during a pause; the
  // interactable flag cleared by the pause handler does.
  if (m_phase != Phase::Running) return;
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::speed_up);
  SoundsManager::Instance()->PlayButtonSound();
  OnDoubleSpeed.Invoke();
}

void BattleTeamUI::OnSkipButtonClick() {
  if (m_phase != Phase::Running) return;
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::skip_battle);
  // The rigs are switched off before the event is raised, because the director answers it by
  // showing the result at once.
  if (SkeletonForUIManager::Active()) {
    SkeletonForUIManager* rigs = SkeletonForUIManager::Instance();
    rigs->DisableDragonSkeleton();
    rigs->DisableDemonSkeleton();
  }
  SoundsManager::Instance()->PlayButtonSound();
  OnSkip.Invoke();
}

void BattleTeamUI::OnPauseButtonClick() {
  if (m_phase != Phase::Running) return;
  m_isPause = !m_isPause;
  // The icon shows what the next tap will do: play while paused, pause while running.
  SetActive(m_playIcon, m_isPause);
  SetActive(m_pauseIcon, !m_isPause);
  // The director applies the factor: 0 pauses, the stored factor resumes (not always 1).
  OnPause.Invoke(m_isPause ? 0 : DragonDefine::GetSpeedUp());
  SetBattleButtonsInteractable(!m_isPause);
  Tint(m_normalSpeedIcon, m_isPause ? m_disableColor : m_normalColor);
}
