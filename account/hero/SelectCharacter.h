#pragma once
// SelectCharacter: the first-time hero creation screen of scene "Game". A sign-in that finds
// no dragons opens it at its first popup (Show); a finished registration opens it straight at
// the race choice (ClosePopupContent). The player picks one of the four races, sees its three
// bonus bars, and accepts: the server creates the hero, five starter dragons and a skill in
// one call ("create_user_hero_dragon"), the screen reveals the dragons, then the skill, and
// hands over to the hub, whose sync chain fetches what was made. The screen keeps nothing of
// its own but the chosen race.
//
// Accept while a creation runs does nothing; the busy overlay comes down on every path. A
// creation that fails shows "LOGIN FAIL" with "Can't connect to the server!" (the gateway
// answers a refusal and an unreachable server alike, with no reply) and leaves the race
// choice on screen, so accept can be pressed again. A reply with other than
// five dragons or without a skill is logged and what it holds is revealed; one with neither
// counts as failed.
#include <memory>
#include <string>
#include <vector>

#include "backend/records/PlayerEnums.h"
#include "frame/ui/HeroCreationReveals.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Task.h"

namespace tween {
class Tween;
}
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
struct DataForGuest;

class SelectCharacter : public UIBase {
 public:
  static constexpr const char* kFailTitle = "LOGIN FAIL";
  static constexpr const char* kCannotConnectText = "Can't connect to the server!";
  // The portrait's turn: a quarter turn away, the new sprite, then back to face the viewer.
  static constexpr double kTurnAwaySeconds = 0.1;
  static constexpr double kTurnBackSeconds = 0.3;
  static constexpr double kBarSeconds = 0.4;
  // A bar's value over this fills it.
  static constexpr float kBarFullValue = 7.0f;
  static constexpr std::size_t kStarterDragons = 5;

  // Opens at the first popup, the race choice hidden.
  void Show() override;
  void ShowOff();
  void Hide() override;
  // Neither is supported: both throw std::logic_error.
  void Back() override;
  void Next() override;

  void SelectElf();
  void SelectOrc();
  void SelectDarkElf();
  void SelectHuman();
  HeroRace ChosenRace() const { return m_heroRace; }

  // The accept button: starts the creation and returns.
  void ApplyHero();
  bool IsCreating() const { return creating_; }

  // The race choice alone (the first popup's close button; the registration's hand-over).
  void ClosePopupContent();
  // The reveal chain, one step per close button.
  void ShowDragonContent();
  void CloseDragonContent();
  void ShowSkillContent();
  void CloseSkillContent();
  void ShowPopupContent();
  void ClosePopupContent2();
  // The hand-over: the arena's kept state forgotten, the hub shown and its sync chain started.
  void LoadToHome();
  void OnLoginStatus(bool loginStatus);

  // ---- scene references ----
  engine::Ref<engine::GameObject> m_content;
  engine::Ref<engine::GameObject> m_heroContent;
  engine::Ref<ui::Button> m_buttonElf;
  engine::Ref<ui::Button> m_buttonOrc;
  engine::Ref<ui::Button> m_buttonHuman;
  engine::Ref<ui::Button> m_buttonDarkElf;
  // The race buttons' objects, each with an image and a button.
  std::vector<engine::Ref<engine::GameObject>> m_buttonList;
  engine::Ref<ui::Button> m_buttonAccept;
  engine::Ref<engine::GameObject> m_maleUnderline;
  engine::Ref<ui::Text> m_maleText;
  engine::Ref<engine::GameObject> m_femaleUnderline;
  engine::Ref<ui::Text> m_femailText;
  engine::Ref<ui::Image> m_avatar;
  engine::Sprite m_imageElf;
  engine::Sprite m_imageOrc;
  engine::Sprite m_imageHuman;
  engine::Sprite m_imageDarkElf;
  engine::Ref<ui::Image> m_damageSlider;
  engine::Ref<ui::Image> m_defenseSlider;
  engine::Ref<ui::Image> m_healthSlider;
  engine::Ref<ui::Text> m_damageText;
  engine::Ref<ui::Text> m_defenseText;
  engine::Ref<ui::Text> m_healthText;
  engine::Ref<ui::Text> m_headerText;
  engine::Color m_normal = engine::Color::white();
  engine::Color m_hide = engine::Color::white();
  // The two reveal widgets, made by the scene's builder.
  std::shared_ptr<HeroCreationReveals> m_reveals = std::make_shared<NoHeroCreationReveals>();
  engine::Ref<engine::GameObject> m_popupContent;
  engine::Ref<engine::GameObject> m_popupContent_2;
  engine::Ref<ui::Button> m_closeDragonContent;
  engine::Ref<ui::Button> m_closeSkillContent;
  engine::Ref<ui::Button> m_closePopupContent;
  engine::Ref<ui::Button> m_closePopupContent_2;

  // The race choice's scale, set by the layout step on the first frame.
  float scaleTemp = 1.0f;

  // What a race shows (its button, sex mark, portrait, bars and header); one per race.
  struct RaceLook;

 protected:
  // Wires the buttons (once), chooses Elf and lays the race choice out.
  void Start() override;

 private:
  void Select(const RaceLook& race);
  void TurnPortrait(const engine::Sprite& sprite);
  void Responsive();
  engine::Task<void> PlayAsGuest();
  // The reply's dragons and skill kept for the reveal chain; false when it holds neither.
  bool TakeReply(const DataForGuest& reply);

  HeroRace m_heroRace = HeroRace::Elf;
  std::shared_ptr<tween::Tween> tween;
  bool creating_ = false;
  std::vector<std::string> dragonSymbols_;
  std::string skillName_;
};
