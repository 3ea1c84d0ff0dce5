/*
 * Turns a race choice into a created hero and then walks the player through what was made. The
 * race buttons all funnel into Select, which draws one constant RaceLook and records the race that
 * PlayAsGuest later sends. PlayAsGuest runs as a spawned task, and TakeReply stores the reply in
 * dragonSymbols_ and skillName_. The reveal steps read those two members, so TakeReply has to run
 * before ShowDragonContent. Close buttons move the chain from dragons to skill to hand-over, and a
 * step with nothing to show passes straight to the next one.
 */
#include "account/hero/SelectCharacter.h"

#include <exception>
#include <stdexcept>

#include "account/BindClick.h"
#include "account/Login.h"
#include "backend/BackendConnection.h"
#include "backend/records/HeroCreationRecords.h"
#include "backend/state/GameDataManager.h"
#include "frame/GameConfig.h"
#include "frame/analytics/CloudAnalyticsLogEvents.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/startup/SceneLoadManager.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Screen.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// What a race shows: its sex mark, portrait and three bonus bars.
struct SelectCharacter::RaceLook {
  HeroRace race;
  // Pointers to members keep the looks constant and free of any panel instance; Select resolves
  // them against the panel it runs on.
  engine::Ref<ui::Button> SelectCharacter::*button;
  bool female;
  engine::Sprite SelectCharacter::*portrait;
  // Bar values, given in this order in the tables below. Select divides each by kBarFullValue (7),
  // so 7 fills a bar and 4 fills about 0.57 of it.
  int damage, defense, health;
  const char* header;
};

namespace {

using Look = SelectCharacter;

// A text that is not set or already gone is skipped.
void Colour(const engine::Ref<ui::Text>& text, engine::Color colour) {
  if (ui::Text* live = text.Get()) live->color = colour;
}

std::string Percent(int value) {
  return std::to_string(value) + "%";
}

// The main camera's aspect (width over height); without a camera, the screen's.
float MainAspect() {
  if (const engine::Camera* camera = engine::Camera::main()) return camera->aspect();
  // A screen height of zero yields an aspect of 0 instead of a division by zero, and Responsive
  // then takes its smallest scale.
  const int height = engine::Screen::height();
  return height > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(height) : 0.0f;
}

// Joins the symbols with single spaces for the log line, with no leading or trailing space; an
// empty list gives an empty string.
std::string Joined(const std::vector<std::string>& symbols) {
  std::string line;
  for (const std::string& symbol : symbols) line += (line.empty() ? "" : " ") + symbol;
  return line;
}

// The races' looks, as the race buttons choose them.
const Look::RaceLook kElf{HeroRace::Elf, &Look::m_buttonElf, true, &Look::m_imageElf, 4, 7, 4, "ELF"};
const Look::RaceLook kOrc{HeroRace::Orc, &Look::m_buttonOrc, false, &Look::m_imageOrc, 4, 4, 7, "ORC"};
const Look::RaceLook kDarkElf{
    HeroRace::DarkElf, &Look::m_buttonDarkElf, false, &Look::m_imageDarkElf, 7, 4, 4, "DARK ELF"};
const Look::RaceLook kHuman{HeroRace::Human, &Look::m_buttonHuman, true, &Look::m_imageHuman, 5, 5, 5,
                            "HUMAN"};

}  // namespace

// ---- panel ----

void SelectCharacter::Start() {
  account::BindClick(m_buttonElf, this, &SelectCharacter::SelectElf);
  account::BindClick(m_buttonOrc, this, &SelectCharacter::SelectOrc);
  account::BindClick(m_buttonHuman, this, &SelectCharacter::SelectHuman);
  account::BindClick(m_buttonDarkElf, this, &SelectCharacter::SelectDarkElf);
  account::BindClick(m_buttonAccept, this, &SelectCharacter::ApplyHero);
  // Choosing Elf here matches the initial m_heroRace, so the drawn look and the race sent agree
  // even if the player accepts without touching a race button.
  SelectElf();
  account::BindClick(m_closeDragonContent, this, &SelectCharacter::CloseDragonContent);
  account::BindClick(m_closeSkillContent, this, &SelectCharacter::CloseSkillContent);
  account::BindClick(m_closePopupContent, this, &SelectCharacter::ClosePopupContent);
  account::BindClick(m_closePopupContent_2, this, &SelectCharacter::ClosePopupContent2);
  Responsive();
}

void SelectCharacter::Show() {
  SetActive(m_content, true);
  ShowOff();
}

// The race choice stays hidden until ClosePopupContent swaps it with this popup.
void SelectCharacter::ShowOff() {
  SetActive(m_heroContent, false);
  SetActive(m_popupContent, true);
}

void SelectCharacter::Hide() {
  SetActive(m_content, false);
}

void SelectCharacter::Back() {
  throw std::logic_error("SelectCharacter::Back is not implemented");
}

void SelectCharacter::Next() {
  throw std::logic_error("SelectCharacter::Next is not implemented");
}

void SelectCharacter::Responsive() {
  const float aspect = MainAspect();
  // The thresholds are tested from wide to narrow, so the first match wins: 1920x1080 (1.78) gives
  // 1.0, 1280x800 (1.6) gives 0.9, 3:2 gives 0.8, and 1024x768 (1.33) falls through to 0.7.
  scaleTemp = aspect >= 1.7f ? 1.0f : aspect >= 1.6f ? 0.9f : aspect >= 1.5f ? 0.8f : 0.7f;
  if (engine::GameObject* choice = m_heroContent.Get()) {
    choice->transform().SetLocalScale({scaleTemp, scaleTemp, scaleTemp});
  }
}

// ---- race choice ----

void SelectCharacter::SelectElf() {
  Select(kElf);
}
void SelectCharacter::SelectOrc() {
  Select(kOrc);
}
void SelectCharacter::SelectDarkElf() {
  Select(kDarkElf);
}
void SelectCharacter::SelectHuman() {
  Select(kHuman);
}

// Redraws the whole race choice from one look. Nothing is added to the previous look, so races can
// be chosen in any order.
void SelectCharacter::Select(const RaceLook& race) {
  m_heroRace = race.race;
  // First puts all the race buttons back to unchosen; the chosen one is marked afterwards, because
  // this loop would otherwise undo its mark.
  for (const engine::Ref<engine::GameObject>& object : m_buttonList) {
    engine::GameObject* live = object.Get();
    if (live == nullptr) continue;
    if (auto* image = live->GetComponent<ui::Image>()) image->color = m_hide;
    if (auto* button = live->GetComponent<ui::Button>()) button->interactable = true;
  }
  if (ui::Button* chosen = (this->*race.button).Get()) {
    // The chosen button cannot be pressed again, so its portrait turn is not restarted by repeated
    // taps.
    chosen->interactable = false;
    if (auto* image = chosen->gameObject()->GetComponent<ui::Image>()) image->color = m_normal;
  }
  SetActive(m_femaleUnderline, race.female);
  SetActive(m_maleUnderline, !race.female);
  Colour(m_femailText, race.female ? m_normal : m_hide);
  Colour(m_maleText, race.female ? m_hide : m_normal);
  TurnPortrait(this->*race.portrait);
  const std::pair<const engine::Ref<ui::Image>*, int> bars[] = {
      {&m_damageSlider, race.damage}, {&m_defenseSlider, race.defense}, {&m_healthSlider, race.health}};
  for (const auto& [bar, value] : bars) {
    if (ui::Image* live = bar->Get())
      tween::DOFillAmount(live, static_cast<float>(value) / kBarFullValue, kBarSeconds);
  }
  // The texts show the raw value with a percent sign, not the bar's fill: a damage of 4 reads "4%"
  // while its bar stands at 4/7.
  SetText(m_damageText, Percent(race.damage));
  SetText(m_defenseText, Percent(race.defense));
  SetText(m_healthText, Percent(race.health));
  SetText(m_headerText, race.header);
}

// Swaps the portrait while it is edge-on at 90 degrees, where the change of sprite cannot be seen.
void SelectCharacter::TurnPortrait(const engine::Sprite& sprite) {
  // A quick second choice may arrive in mid-turn. The old turn is stopped and the rotation reset
  // below, so the new one starts from a known angle.
  if (tween) tween->Kill();
  ui::Image* avatar = m_avatar.Get();
  if (avatar == nullptr) return;
  engine::GameObject* portrait = avatar->gameObject();
  portrait->transform().SetLocalEulerAngles({0, 0, 0});
  const engine::Ref<SelectCharacter> self(this);
  const engine::Ref<ui::Image> image(avatar);
  tween = tween::DOLocalRotate(portrait, {0, 90, 0}, kTurnAwaySeconds);
  // The callback runs later, so it holds Refs to the panel and image and checks both, and keeps
  // its own copy of the sprite, not the caller's reference.
  tween->SetEase(tween::Ease::Linear).OnComplete([self, image, sprite] {
    SelectCharacter* live = self.Get();
    ui::Image* picture = image.Get();
    if (live == nullptr || picture == nullptr) return;
    SetSprite(image, sprite);
    // A full turn is facing the viewer again: the short way back from a quarter turn is to 0.
    live->tween = tween::DOLocalRotate(picture->gameObject(), {0, 0, 0}, kTurnBackSeconds);
    live->tween->SetEase(tween::Ease::Linear);
  });
}

// ---- creation ----

void SelectCharacter::ApplyHero() {
  if (creating_) {
    engine::Log::Info("SelectCharacter: a creation is already running; this press is ignored");
    return;
  }
  // Set before the task is spawned, so that a second press finds it already set; PlayAsGuest
  // clears it once the call has ended.
  creating_ = true;
  engine::Spawn(PlayAsGuest(), engine::Ref<SelectCharacter>(this));
}

engine::Task<void> SelectCharacter::PlayAsGuest() {
  // The panel may be destroyed while the call is awaited. This local Ref lives in the coroutine,
  // so it can be tested before any member is touched again.
  const engine::Ref<SelectCharacter> self(this);
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::select_hero);
  const Login* login = Panel<Login>();
  // Without a Login panel an empty account ID is stored.
  GameConfig::SetAccountIDLocal(login != nullptr ? login->DeviceID() : std::string());

  std::string failure;
  {
    // The inner block ends the overlay's life before the message box or the first reveal appears.
    BusyOverlayScope busy;
    try {
      const bool created = co_await BackendConnection::Instance()->CreateAccount(m_heroRace);
      if (!self) co_return;
      // The gateway answers a refused or unanswered call with no reply, which is read as
      // nothing created; so is a reply with neither dragons nor a skill.
      if (!created || !TakeReply(*GameDataManager::Instance()->DataForGuest)) failure = kCannotConnectText;
    } catch (const std::exception& e) {
      if (!self) co_return;
      engine::Log::Error(std::string("SelectCharacter: the creation failed: ") + e.what());
      failure = kCannotConnectText;
    }
  }
  // Cleared ahead of the failure check, so accept works again after a failed attempt.
  creating_ = false;
  if (!failure.empty()) {
    engine::Log::Warning("SelectCharacter: no hero created: " + failure);
    if (UIHandler::Active()) UIHandler::Instance()->ShowMessageBox(kFailTitle, failure);
    co_return;
  }
  SetActive(m_heroContent, false);
  ShowDragonContent();
}

// Replaces whatever an earlier attempt kept, so the reveals never mix two replies.
bool SelectCharacter::TakeReply(const DataForGuest& reply) {
  const std::vector<DragonForGuest>& dragons = reply.data.dragon;
  skillName_ = reply.data.skill.name;
  dragonSymbols_.clear();
  // Dragons beyond kStarterDragons are dropped: of seven, the first five are kept and the warning
  // below reports seven.
  for (std::size_t i = 0; i < dragons.size() && i < kStarterDragons; ++i) {
    dragonSymbols_.push_back(StarterDragonSymbol(dragons[i]));
    // A symbol of another length is logged but stays in the list, so the dragon is still passed to
    // the reveal.
    if (dragonSymbols_.back().size() != 4) {
      engine::Log::Warning("SelectCharacter: starter dragon " + dragons[i].dragon_id +
                           " has an unknown element \"" + dragons[i].dragon_type + "\" or class \"" +
                           dragons[i].dragon_class + "\"");
    }
  }
  if (dragons.size() != kStarterDragons) {
    engine::Log::Warning("SelectCharacter: the reply holds " + std::to_string(dragons.size()) +
                         " starter dragons, not five");
  }
  if (skillName_.empty()) engine::Log::Warning("SelectCharacter: the reply holds no starter skill");
  // Either part alone is enough: a skill without dragons returns true, and ShowDragonContent then
  // goes on to the skill.
  return !dragonSymbols_.empty() || !skillName_.empty();
}

// ---- reveal chain ----

void SelectCharacter::ClosePopupContent() {
  // Also switches on the panel's root, since a finished registration comes here without Show
  // having run.
  SetActive(m_content, true);
  SetActive(m_heroContent, true);
  m_reveals->SetSkillRevealShown(false);
  SetActive(m_popupContent, false);
  SetActive(m_popupContent_2, false);
}

void SelectCharacter::ShowDragonContent() {
  // A reply without dragons goes straight on to the skill.
  if (dragonSymbols_.empty()) {
    ShowSkillContent();
    return;
  }
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::open_free_chest);
  m_reveals->SetDragonRevealShown(true);
  engine::Log::Info(Joined(dragonSymbols_));
  m_reveals->RevealDragons(dragonSymbols_);
}

// Hides the dragons before moving on, so the two reveals are not on screen together.
void SelectCharacter::CloseDragonContent() {
  m_reveals->SetDragonRevealShown(false);
  ShowSkillContent();
}

void SelectCharacter::ShowSkillContent() {
  // A reply without a skill goes straight on to the hand-over.
  if (skillName_.empty()) {
    ShowPopupContent();
    return;
  }
  m_reveals->SetSkillRevealShown(true);
  m_reveals->RevealSkill(skillName_);
}

void SelectCharacter::CloseSkillContent() {
  m_reveals->SetSkillRevealShown(false);
  ShowPopupContent();
}

void SelectCharacter::ShowPopupContent() {
  // A guest goes to the lobby at once. Otherwise, or when there is no Login panel, the second
  // popup is shown and the hand-over waits for ClosePopupContent2.
  const Login* login = Panel<Login>();
  if (login == nullptr || !login->IsPlayAsGuest()) {
    SetActive(m_popupContent_2, true);
    return;
  }
  Hide();
  LoadToHome();
  OnLoginStatus(true);
}

void SelectCharacter::ClosePopupContent2() {
  // ClosePopupContent turns m_content on, so Hide has to come after it or the panel would stay
  // visible over the lobby.
  ClosePopupContent();
  Hide();
  LoadToHome();
  OnLoginStatus(true);
}

void SelectCharacter::LoadToHome() {
  engine::PlayerPrefs::DeleteKey(Login::kAutoRefreshArenaKey);
  engine::PlayerPrefs::DeleteKey(Login::kOpponentArenaKey);
  LobbyScreens& lobby = SceneLoadManager::Lobby();
  lobby.ShowMainMenu();
  lobby.StartSyncData();
}

void SelectCharacter::OnLoginStatus(bool loginStatus) {
  engine::Log::Info(std::string("OnLoginStatus = ") + (loginStatus ? "True" : "False"));
  // A false status is logged and changes nothing else.
  if (!loginStatus) return;
  SkeletonForUIManager::Instance()->DisableDragonSkeleton();
  LobbyScreens& lobby = SceneLoadManager::Lobby();
  lobby.ShowMainMenu();
  lobby.StartSyncData();
}
