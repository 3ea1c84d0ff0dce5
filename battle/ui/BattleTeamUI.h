#pragma once
// BattleTeamUI: the overlay panel of scene "Battle": the versus intro that opens every battle,
// the hero banner (name, level, experience), the stage name, the speed, pause and skip
// buttons, the turn-order bar, the pools of HP bars and damage texts, the skill banner, the
// background tint during skills, and the hand-over to the result panel with the experience and
// level-up display.
//
// The screen never calls the battle director: it raises four static events the director
// subscribes to, and the director calls the screen's operations directly. The events are
// process-wide, so a listener that reaches a component removes itself with that component.
//
// States: intro (buttons hidden, 2.2 s of scaled time) -> running (buttons usable, paused or
// not) -> result shown (the three buttons do nothing from then on, so a late tap cannot
// change the time scale under the result panel). The result's hero re-fetch may still be
// running when the scene goes; its continuation checks the screen again after the wait.
//
// Files by aspect: BattleTeamUI.cpp (lifecycle, panel slots, banner and layout),
// BattleTeamUIControls.cpp (the versus intro and the three buttons), BattleTeamUITurnOrder.cpp
// (the turn-order bar), BattleTeamUIResult.cpp (the result hand-over and the hero re-fetch).
// The panel tree comes from scenes/panels/BattleScreenBuilder.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/Battle.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Task.h"

class BattleCardInfo;
class DamageText;
class HealthBar;
class SelectAnimCharater;
class SliderSpeedItem;
class SplashImage;
class UIFinishBattle;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui

class BattleTeamUI : public UIBase {
 public:
  // The versus intro's steps (scaled time); the whole intro lasts kIntroSeconds.
  static constexpr double kVsIconTurnSeconds = 5.0;
  static constexpr double kVsOpenDelaySeconds = 1.0;
  static constexpr double kVsUnfoldSeconds = 0.1;
  static constexpr double kVsIconGrowSeconds = 0.3;
  static constexpr double kVsIconSettleSeconds = 0.1;
  static constexpr double kVsHoldSeconds = 0.5;
  static constexpr double kVsFoldSeconds = 0.2;
  static constexpr double kIntroSeconds = kVsOpenDelaySeconds + kVsUnfoldSeconds + kVsIconGrowSeconds +
                                          kVsIconSettleSeconds + kVsHoldSeconds + kVsFoldSeconds;
  static constexpr double kExpFillSeconds = 1.0;        // scaled
  static constexpr double kSpeedRingTurnSeconds = 2.0;  // scaled, forever
  static constexpr double kSpeedButtonPopSeconds = 0.2;
  static constexpr double kLevelUpWindowSeconds = 1.5;  // unscaled
  static constexpr double kBackLoadingSeconds = 1.7;    // scaled
  static constexpr int kWinExpPreviewBonus = 10;
  // The banner bar shows 0.1 + 0.7 x the hero's experience fraction.
  static constexpr float kBannerExpBase = 0.1f;
  static constexpr float kBannerExpSpan = 0.7f;
  static constexpr float kTieStep = 0.2f;  // how far each tied unit steps back on the bar

  // Raised when the versus intro ends; the director starts the replay on it.
  static inline engine::Event<> LoadBattleSceneSuccess;
  // Raised by the speed button; the director cycles the speed factor 1 -> 2 -> 4 -> 1.
  static inline engine::Event<> OnDoubleSpeed;
  // Raised by the skip button; the director shows the result at once.
  static inline engine::Event<> OnSkip;
  // Raised by the pause button: 0 when pausing, the stored speed factor when resuming.
  static inline engine::Event<int> OnPause;

  // The hero's experience fraction (exp - achieved) / (target - achieved), safe for every
  // record: a target equal to what was achieved is a full bar, one below it an empty bar.
  static float ExpFraction(float exp, float achieved, float target);

  // ---- panel slots ----
  // Analytics "start_level_" + stage, the three buttons hidden, UpdateUI, the content shown,
  // the hero rig placed, the versus intro.
  void Show() override;
  void Hide() override;
  // The loading screen, and 1.7 s later (scaled) the home scene loaded. Nothing of the
  // system calls it; the time scale goes back to 1 first so that a paused battle leaves too.
  void Back() override;
  // Not used by this panel: logs once and does nothing (a throw would reach the frame loop).
  void Next() override;

  // ---- called by the director ----
  void SetUpArenaUI();
  void UpdateSpeedUI(int speed);
  void ChangeBGForSkill(bool isSkillUsing);
  void ShowFlashImage(engine::GameObject* target, const std::string& ID, const std::string& skillName,
                      std::function<void()> onComplete);
  void SetUpSlider(const std::vector<BattleSpeed>& listSpeed, float maxSpeed, const std::string& attackerID);
  // Called once, at the end of the battle; the three buttons are dead from then on.
  void ShowResult(const ResultBattle& result, bool isArena);
  // Re-fetches the hero, then UpdateExpSlider whatever the fetch answered.
  engine::Task<void> SyncData();
  void UpdateExpSlider();
  void UpdateUI();
  void EnableCharSkeleton();
  void Responsive();
  void SetupHPBarForDragonAndMonster() {}

  std::vector<engine::Ref<HealthBar>>& ListHPBar() { return m_listHPBar; }
  std::vector<engine::Ref<DamageText>>& ListDamageText() { return m_listDamageText; }
  std::vector<engine::Ref<SliderSpeedItem>>& SliderList() { return m_sliderItemList; }
  const engine::Ref<SplashImage>& GetSplashImage() const { return m_splashImage; }
  const engine::Ref<SelectAnimCharater>& ArrowSelect() const { return m_arrowSelect; }

  bool IsPaused() const { return m_isPause; }
  bool IsResultShown() const { return m_phase == Phase::ResultShown; }

  // ---- button handlers ----
  void OnDoubleSpeedButtonClick();
  void OnSkipButtonClick();
  void OnPauseButtonClick();
  void OnNameSpeedValueChange(const std::string& name, float speed);

  // ---- scene data ----
  engine::Ref<engine::GameObject> m_content;
  std::vector<engine::Ref<BattleCardInfo>> m_listCards;  // not used by this panel
  engine::Ref<ui::RectTransform> m_contentBottom;        // not used
  std::vector<engine::Ref<HealthBar>> m_listHPBar;
  std::vector<engine::Ref<DamageText>> m_listDamageText;
  engine::Ref<SplashImage> m_splashImage;
  engine::Ref<SelectAnimCharater> m_arrowSelect;  // not used
  engine::Ref<engine::GameObject> m_charPos;      // where the hero rig stands in the banner
  engine::Ref<ui::RectTransform> m_slider;        // the turn-order bar; its width is the length
  std::vector<engine::Ref<SliderSpeedItem>> m_sliderItemList;
  engine::Ref<ui::Image> m_selectedTurnAva;
  engine::Ref<ui::Text> m_nameText;
  engine::Ref<ui::Text> m_speedText;
  engine::Ref<ui::Image> m_expSlider;  // the banner's bar
  engine::Ref<UIFinishBattle> m_finishBattle;
  engine::Ref<ui::Button> m_doubleSpeedButton;
  engine::Ref<ui::Button> m_skipButton;
  engine::Ref<ui::Button> m_pauseButton;
  engine::Ref<engine::GameObject> m_pauseIcon;
  engine::Ref<engine::GameObject> m_playIcon;
  engine::Ref<engine::GameObject> m_doubleSpeedActiveObj;
  engine::Ref<engine::GameObject> m_normalSpeedIcon;
  engine::Ref<engine::GameObject> m_x2SpeedIcon;
  engine::Ref<engine::GameObject> m_x4SpeedIcon;
  engine::Color m_normalColor = engine::Color::white();
  engine::Color m_disableColor = engine::Color::white();
  engine::Ref<ui::Text> m_stageName;
  engine::Ref<ui::Text> m_heroName;
  engine::Ref<ui::Text> m_heroLevel;
  engine::Ref<engine::GameObject> m_vsContent;
  engine::Ref<engine::GameObject> m_vsIcon;
  engine::Ref<engine::GameObject> m_rotateLeftIcon;
  engine::Ref<engine::GameObject> m_rotateRightIcon;
  engine::Ref<ui::Text> m_level;
  engine::Ref<ui::Text> m_exp;
  engine::Ref<ui::Image> m_expSlide;
  engine::Ref<ui::Text> m_levelPVP;
  engine::Ref<ui::Text> m_expPVP;
  engine::Ref<ui::Image> m_expSlidePVP;
  engine::Ref<engine::GameObject> m_panelFrame;
  engine::Ref<engine::GameObject> m_panelFramePvP;
  engine::Ref<engine::GameObject> m_levelUpFrame;
  std::vector<engine::Sprite> m_listAvaSprite;  // by race: Human, Elf, Orc, DarkElf
  engine::Ref<ui::Image> m_ava;
  engine::Ref<ui::Text> m_levelValue;
  engine::Ref<ui::Text> m_heathValue;
  engine::Ref<ui::Text> m_armorValue;
  engine::Ref<ui::Text> m_attackValue;
  engine::Ref<ui::Text> m_oldLevelValue;
  engine::Ref<ui::Text> m_oldHealthValue;
  engine::Ref<ui::Text> m_oldArmorValue;
  engine::Ref<ui::Text> m_oldAttarckValue;
  engine::Ref<ui::Image> m_bg;
  std::vector<engine::Sprite> m_listBG;  // index 1 is the arena's
  engine::Color m_normalBG = engine::Color::white();
  engine::Color m_skillBG = engine::Color::white();
  engine::Ref<ui::RectTransform> m_HPBarContent;
  engine::Ref<ui::RectTransform> m_DamageContent;
  engine::Ref<engine::GameObject> m_BattleTeamManagerContent;  // the battle field, scaled with the screen
  engine::Vector2 m_centerCardPos{0, -580};                    // card-fan settings, not used
  float m_rotatePerCard = 5;
  float m_cardSpacingX = 150;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  enum class Phase { Intro, Running, ResultShown };

  void BindButtons();
  void ShowVS();
  void EndVS();
  void SetBattleButtonsShown(bool shown);
  void SetBattleButtonsInteractable(bool interactable);
  // The level-up frame, when the re-fetch raised the hero's level within the window.
  void ShowLevelUpIfRaised(int levelBefore);

  bool m_isPause = false;
  Phase m_phase = Phase::Intro;
  bool m_loggedNext = false;
  std::optional<engine::ListenerId> m_nameSpeedListener;
};
