// BattleTeamUI: lifecycle, the panel slots, the hero banner and the layout by screen shape.
#include "battle/ui/BattleTeamUI.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "backend/records/HeroInfo.h"
#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "battle/ui/SliderSpeedItem.h"
#include "battle/ui/SplashImage.h"
#include "frame/analytics/CloudAnalyticsLogEvents.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/ui/Loading.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Culture.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/tween/DelayedCall.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kHomeScene = "Game";
constexpr float kHeroRigScale = 0.6f;
constexpr float kDarkElfDrop = 0.6f;

// The selected campaign stage's id; none outside a campaign battle.
std::string SelectedStageId() {
  const auto& stage = GameDataManager::Instance()->StageInfo;
  return stage ? stage->StageID : std::string();
}

const HeroInfo& Hero() {
  return HeroManager::Instance()->PlayerHero();
}

std::string NumberText(float value) {
  return engine::Culture::Current().FormatGeneral(value);
}

// Shifts the world position relative to where the object is now, so repeated calls add up; a
// negative amount moves it down.
void MoveUp(const engine::Ref<engine::GameObject>& object, float by) {
  if (engine::GameObject* live = object.Get()) {
    engine::Vector3 at = live->transform().position();
    at.y += by;
    live->transform().SetPosition(at);
  }
}

template <class C>
void ScaleUniformly(const engine::Ref<C>& part, float scale) {
  if (C* live = part.Get()) live->gameObject()->transform().SetLocalScale({scale, scale, scale});
}

// Checked once a frame: whether the load has finished.
std::function<bool()> IsLoaded(std::shared_ptr<engine::AsyncOperation> load) {
  // The lambda shares ownership of the load, keeping the operation alive for as long as the wait
  // polls it.
  return [load = std::move(load)] { return load->isDone(); };
}

engine::Routine LoadHomeWhenDone() {
  co_await engine::WaitUntil(IsLoaded(engine::SceneManager::LoadSceneAsync(kHomeScene)));
}

}  // namespace

// Progress within the current level, not from zero: exp 150 with achieved 100 and target 300 gives
// 50 / 200 = 0.25. The result is not clamped, so exp past the target gives more than 1.
float BattleTeamUI::ExpFraction(float exp, float achieved, float target) {
  const float span = target - achieved;
  if (span == 0) return 1;  // the level's target is reached: a full bar
  if (span < 0) return 0;
  return (exp - achieved) / span;
}

// Responsive must come before Show: it moves m_charPos, and Show reads that position when it
// places the hero's rig.
void BattleTeamUI::Awake() {
  BindButtons();
  // The event is static and can outlive this screen, so the handle is kept for OnDestroy and the
  // callback reaches the screen through a Ref.
  m_nameSpeedListener = SliderSpeedItem::onNameSpeedValueChange.AddListener(
      [self = engine::Ref<BattleTeamUI>(this)](std::string name, float speed) {
        if (BattleTeamUI* screen = self.Get()) screen->OnNameSpeedValueChange(name, speed);
      });
  Responsive();
  Show();
}

// The handle is empty if Awake never ran; resetting it after removal keeps the listener from being
// removed twice.
void BattleTeamUI::OnDestroy() {
  if (m_nameSpeedListener) SliderSpeedItem::onNameSpeedValueChange.RemoveListener(*m_nameSpeedListener);
  m_nameSpeedListener.reset();
}

void BattleTeamUI::Show() {
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::start_level_ + SelectedStageId());
  SetBattleButtonsShown(false);
  UpdateUI();
  SetActive(m_content, true);
  EnableCharSkeleton();
  ShowVS();
}

void BattleTeamUI::Hide() {
  SetActive(m_content, false);
}

void BattleTeamUI::Back() {
  if (Loading* loading = Panel<Loading>()) loading->Show();
  // A paused battle would wait for ever on scaled time.
  engine::Time::SetTimeScale(1);
  // The delay runs on scaled time, which is why the scale is set back to 1 first. Only when it
  // ends does the home scene start loading, behind the loading panel.
  tween::DelayedCall(
      kBackLoadingSeconds, [this] { StartRoutine(LoadHomeWhenDone()); }, /*unscaled=*/false, this);
}

void BattleTeamUI::Next() {
  if (m_loggedNext) return;
  // Set on the first call, so repeated presses log a single warning.
  m_loggedNext = true;
  engine::Log::Warning("BattleTeamUI: Next is not used by the battle screen; nothing done");
}

// UpdateUI writes the same title label, so this has to run after it, or "Battle" is replaced by
// the stage number. The arena background is entry 1 of the list, hence the need for at least two
// entries.
void BattleTeamUI::SetUpArenaUI() {
  SetText(m_stageName, "Battle");
  if (m_listBG.size() > 1) {
    SetSprite(m_bg, m_listBG[1]);
  } else {
    engine::Log::Warning("BattleTeamUI: no arena background in the scene");
  }
}

void BattleTeamUI::UpdateSpeedUI(int speed) {
  // Any other speed, such as 0, leaves the icons showing the last accepted one.
  if (speed != 1 && speed != 2 && speed != 4) return;
  // Speeds 2 and 4 both light the active object, and the three icons below tell them apart: at 2
  // only m_x2SpeedIcon is on.
  SetActive(m_doubleSpeedActiveObj, speed != 1);
  if (speed == 1) {
    if (ui::Button* button = m_doubleSpeedButton.Get())
      tween::DOScale(button->gameObject(), 1.2f, kSpeedButtonPopSeconds);
  }
  SetActive(m_normalSpeedIcon, speed == 1);
  SetActive(m_x2SpeedIcon, speed == 2);
  SetActive(m_x4SpeedIcon, speed == 4);
}

void BattleTeamUI::ChangeBGForSkill(bool isSkillUsing) {
  if (ui::Image* bg = m_bg.Get()) bg->color = isSkillUsing ? m_skillBG : m_normalBG;
}

void BattleTeamUI::ShowFlashImage(engine::GameObject* target, const std::string& ID,
                                  const std::string& skillName, std::function<void()> onComplete) {
  SplashImage* splash = m_splashImage.Get();
  if (splash == nullptr) {
    // Without a banner the skill still goes on.
    engine::Log::Warning("BattleTeamUI: no skill banner in the scene");
    // The caller waits on this callback to continue, so it is run at once when there is no banner
    // to run it.
    if (onComplete) onComplete();
    return;
  }
  splash->ShowSplashImage(target, ID, skillName, std::move(onComplete));
}

// Feeds two bars from one fraction. The banner bar is animated over a partial range, so 0.25 fills
// it to kBannerExpBase plus a quarter of kBannerExpSpan and 0 still shows the base; m_expSlide
// takes the plain fraction.
void BattleTeamUI::UpdateExpSlider() {
  const HeroInfo& hero = Hero();
  const float f = ExpFraction(static_cast<float>(hero.Exp), static_cast<float>(hero.achieved_exp),
                              static_cast<float>(hero.Target_Exp));
  if (ui::Image* bar = m_expSlider.Get())
    tween::DOFillAmount(bar, kBannerExpBase + kBannerExpSpan * f, kExpFillSeconds);
  SetText(m_heroLevel, std::to_string(hero.Level));
  // The server's fraction replaces the result's preview at once (a preview fill still
  // running ends where it was headed).
  SetFill(m_expSlide, f);
}

void BattleTeamUI::UpdateUI() {
  UpdateExpSlider();
  SetText(m_stageName, "Stage " + std::to_string(GameDataManager::Instance()->currentStage));
  const HeroInfo& hero = Hero();
  SetText(m_heroName, hero.Name);
  SetText(m_heroLevel, std::to_string(hero.Level));
  // The old-value labels hold the hero's stats as they are at this call, and keep them until
  // UpdateUI runs again.
  SetText(m_oldLevelValue, std::to_string(hero.Level));
  SetText(m_oldHealthValue, NumberText(hero.Health));
  SetText(m_oldArmorValue, NumberText(hero.Defense));
  SetText(m_oldAttarckValue, NumberText(hero.Attack));
  if (engine::GameObject* ring = m_doubleSpeedActiveObj.Get()) {
    // Each loop turns half a circle and restarts from the first angle, so the spin looks unbroken
    // only if the ring looks the same after 180 degrees. Linear easing keeps the speed even across
    // the restart.
    tween::DOLocalRotate(ring, {0, 0, -180}, kSpeedRingTurnSeconds)
        ->SetLoops(tween::Tween::kInfiniteLoops, tween::LoopType::Restart)
        .SetEase(tween::Ease::Linear);
  }
}

void BattleTeamUI::EnableCharSkeleton() {
  // The drop comes before the position is read below, so the rig is placed at the lowered point.
  if (Hero().race == HeroRace::DarkElf) MoveUp(m_charPos, -kDarkElfDrop);
  // The rig registry comes with the home scene; the screen never makes one of its own.
  if (!SkeletonForUIManager::Active()) return;
  SkeletonForUIManager* rigs = SkeletonForUIManager::Instance();
  if (engine::GameObject* place = m_charPos.Get())
    rigs->SetUpSkeletonCharPosition(place->transform().position());
  rigs->EnableCharacterSkeleton({kHeroRigScale, kHeroRigScale, kHeroRigScale});
}

// Fits the layout to the camera's width-to-height ratio in three steps. 16:9 (about 1.78) raises
// the hero by 1 at full scale, 1.5 raises it by 0.6 at scale 0.9, and 4:3 (about 1.33) leaves it
// in place at scale 0.8.
void BattleTeamUI::Responsive() {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) {
    engine::Log::Warning("BattleTeamUI: no main camera; the layout keeps its scene scale");
    return;
  }
  // Single-precision 1.6 is about 1.60000002, which passes the double comparison below.
  const float aspect = camera->aspect();
  float scale = 0.8f;
  // In double precision against 1.6, so an aspect of 1.6 held in single precision counts.
  if (static_cast<double>(aspect) >= 1.6) {
    MoveUp(m_charPos, 1.0f);
    scale = 1.0f;
  } else if (aspect >= 1.5f) {
    MoveUp(m_charPos, 0.6f);
    scale = 0.9f;
  }
  ScaleUniformly(m_HPBarContent, scale);
  ScaleUniformly(m_DamageContent, scale);
  if (engine::GameObject* field = m_BattleTeamManagerContent.Get())
    field->transform().SetLocalScale({scale, scale, scale});
}

void BattleTeamUI::OnNameSpeedValueChange(const std::string& name, float speed) {
  SetText(m_nameText, name);
  // The cast drops the fraction, so 2.9 is shown as 2.
  SetText(m_speedText, std::to_string(static_cast<int>(speed)));
}
