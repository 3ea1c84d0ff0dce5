/*
 * Builds the hero creation screen and the adapter through which it drives the two reveal widgets.
 * The race choice, both reveals and both popups are siblings under one content, so each step can
 * be shown or hidden without touching the others. Sprite names for the reveals are composed from
 * the content tables, so new elements, classes or skills add pictures without a change here. The
 * adapter is created after the widgets, since it holds references to them.
 */
#include "scenes/panels/HeroCreationBuilder.h"

#include <array>
#include <cstddef>

#include "account/hero/SelectCharacter.h"
#include "lobby/recruit/ReceiveDragon.h"
#include "lobby/recruit/ReceiveSkill.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/content/LookCodes.h"
#include "scenes/content/SkillEntries.h"
#include "scenes/panels/RevealBuilder.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;
using kit::AddLabel;
using kit::UiObject;

constexpr kit::ButtonLook kRaceButton{"button_race", {220, 90}, "Text"};
constexpr engine::Vector2 kBarSize{360, 24};
// White leaves a picture's own colours as they are; the other tint darkens it to 45 percent while
// keeping it opaque. They become the screen's m_normal and m_hide.
constexpr engine::Color kChosen{1, 1, 1, 1};
constexpr engine::Color kOther{0.45f, 0.45f, 0.45f, 1};

// One picture per starter look: an element code then a class code ("StarterDragon FRTK").
std::vector<engine::Sprite> StarterDragonSprites() {
  // Every element is paired with every class, so the list's length is the product of the two code
  // lists. The element varies slowest: all classes of the first element come before the second
  // element.
  std::vector<engine::Sprite> sprites;
  for (const std::string& element : content::ElementCodes()) {
    for (const std::string& kind : content::ClassCodes()) {
      sprites.push_back(engine::Sprite{"StarterDragon " + element + kind, {160, 160}});
    }
  }
  return sprites;
}

// One picture per authored skill, named after it as the server sends it.
std::vector<engine::Sprite> StarterSkillSprites() {
  std::vector<engine::Sprite> sprites;
  for (const DragonSkillInfo& skill : content::SkillEntries()) {
    // The name after the prefix is SkillName unchanged, spaces and case included, so renaming a
    // skill in the table also renames the picture it asks for.
    sprites.push_back(engine::Sprite{"SkillReveal " + skill.SkillName, {160, 160}});
  }
  return sprites;
}

// The race is joined without a space, so "Elf" gives "HeroPortraitElf", whereas the reveal sprites
// above have a space after their prefix.
engine::Sprite Portrait(const char* race) {
  return engine::Sprite{std::string("HeroPortrait") + race, {400, 520}};
}

// Fills the screen's fields for the choice step. Texts and portrait start empty, and no click is
// bound here.
void BuildRaceChoice(GameObject* content, SelectCharacter* screen) {
  auto* choice = UiObject("HeroContent", content);
  screen->m_heroContent = choice;
  screen->m_headerText = AddLabel("Header", choice, "");

  auto* races = UiObject("Races", choice);
  // Each row pairs a race with the member that receives its button, so one loop can fill four
  // separate fields. The row order also sets m_buttonList: Elf, Orc, Human, DarkElf.
  const std::pair<const char*, engine::Ref<ui::Button> SelectCharacter::*> buttons[] = {
      {"Elf", &SelectCharacter::m_buttonElf},
      {"Orc", &SelectCharacter::m_buttonOrc},
      {"Human", &SelectCharacter::m_buttonHuman},
      {"DarkElf", &SelectCharacter::m_buttonDarkElf}};
  for (const auto& [name, field] : buttons) {
    ui::Button* button = kit::AddButton(std::string(name) + "Button", races, name, kRaceButton);
    screen->*field = button;
    screen->m_buttonList.emplace_back(button->gameObject());
  }
  // The loop uses the race name both for the object and the caption, which would read "DarkElf";
  // the caption alone is replaced, and the object stays "DarkElfButton". It has to follow the
  // loop, which sets the field.
  kit::CaptionOf(screen->m_buttonDarkElf.Get())->text = "DARK ELF";

  auto* sex = UiObject("Sex", choice);
  screen->m_maleText = AddLabel("Male", sex, "MALE");
  // Both underlines are left active here, so marking one sex means hiding the other's underline.
  screen->m_maleUnderline = kit::AddImage("MaleUnderline", sex, "underline", {120, 6})->gameObject();
  screen->m_femailText = AddLabel("Female", sex, "FEMALE");
  screen->m_femaleUnderline = kit::AddImage("FemaleUnderline", sex, "underline", {120, 6})->gameObject();

  screen->m_avatar = kit::AddImage("Portrait", choice, "", {400, 520});
  screen->m_imageElf = Portrait("Elf");
  screen->m_imageOrc = Portrait("Orc");
  screen->m_imageHuman = Portrait("Human");
  screen->m_imageDarkElf = Portrait("DarkElf");

  auto* bars = UiObject("Bonus", choice);
  // Same pattern as the race buttons: object name, caption, then the members for the bar and for
  // its value text. A swapped member would compile and show one bonus in another's row.
  const std::array<std::tuple<const char*, const char*, engine::Ref<ui::Image> SelectCharacter::*,
                              engine::Ref<ui::Text> SelectCharacter::*>,
                   3>
      rows{{{"Damage", "DAMAGE", &SelectCharacter::m_damageSlider, &SelectCharacter::m_damageText},
            {"Defense", "DEFENSE", &SelectCharacter::m_defenseSlider, &SelectCharacter::m_defenseText},
            {"Health", "HEALTH", &SelectCharacter::m_healthSlider, &SelectCharacter::m_healthText}}};
  for (const auto& [name, caption, bar, value] : rows) {
    auto* row = UiObject(name, bars);
    AddLabel("Caption", row, caption);
    screen->*bar = kit::AddFillBarTo(UiObject("Bar", row), "bar_bonus", kBarSize);
    screen->*value = AddLabel("Value", row, "");
  }
  screen->m_buttonAccept = kit::AddButton("AcceptButton", choice, "ACCEPT", kit::kPopupButton);
}

// A popup with its text and close button.
GameObject* BuildPopup(const char* name, GameObject* content, const char* text,
                       engine::Ref<ui::Button>& close) {
  // The close button is written straight into the caller's field through the reference, and the
  // popup itself is returned, so one call fills two screen fields.
  auto* popup = UiObject(name, content);
  kit::AddImageTo(popup, "popup_frame", {900, 520});
  AddLabel("Text", popup, text);
  close = kit::AddButton("CloseButton", popup, "CONTINUE", kit::kPopupButton);
  popup->SetActive(false);
  return popup;
}

}  // namespace

// Holds references without owning the widgets. Each method fetches the widget anew and does
// nothing if the reference yields null.
RevealsInScene::RevealsInScene(ReceiveDragon* dragons, ReceiveSkill* skill)
    : dragons_(dragons), skill_(skill) {}

void RevealsInScene::SetDragonRevealShown(bool shown) {
  if (ReceiveDragon* live = dragons_.Get()) live->gameObject()->SetActive(shown);
}

void RevealsInScene::SetSkillRevealShown(bool shown) {
  if (ReceiveSkill* live = skill_.Get()) live->gameObject()->SetActive(shown);
}

// Adapts a list of any length to the widget's fixed five arguments. Two symbols become {a, b, "",
// "", ""} with pictures 0 and 1 shown and the rest hidden; with seven, the last two are dropped.
// An empty list hides all pictures and passes five empty names.
void RevealsInScene::RevealDragons(const std::vector<std::string>& symbols) {
  ReceiveDragon* live = dragons_.Get();
  if (live == nullptr) return;
  std::array<std::string, 5> five;
  for (std::size_t i = 0; i < five.size() && i < symbols.size(); ++i) five[i] = symbols[i];
  // A picture with no dragon stays out of the reveal rather than show a stray sprite.
  for (std::size_t i = 0; i < live->m_imageList.size(); ++i) {
    // Sets both states on every call, so a picture hidden by a short list comes back with a longer
    // one.
    if (GameObject* picture = live->m_imageList[i].Get()) picture->SetActive(i < symbols.size());
  }
  live->SetAva(five[0], five[1], five[2], five[3], five[4]);
}

void RevealsInScene::RevealSkill(const std::string& name) {
  if (ReceiveSkill* live = skill_.Get()) live->SetAva(name);
}

SelectCharacter* BuildHeroCreation(GameObject* canvas) {
  auto* panel = UiObject("SelectCharacter", canvas);
  auto* screen = panel->AddComponent<SelectCharacter>();
  auto* content = UiObject("Content", panel);
  screen->m_content = content;
  screen->m_normal = kChosen;
  screen->m_hide = kOther;

  BuildRaceChoice(content, screen);

  ReceiveDragon* dragons = BuildReceiveDragon("DragonContent", content, StarterDragonSprites());
  // The NEXT button is a child of the widget's own object, so it appears and disappears with the
  // reveal. The skill reveal below is built the same way.
  screen->m_closeDragonContent =
      kit::AddButton("CloseButton", dragons->gameObject(), "NEXT", kit::kPopupButton);
  dragons->gameObject()->SetActive(false);
  ReceiveSkill* skill = BuildReceiveSkill("SkillContent", content, StarterSkillSprites());
  screen->m_closeSkillContent = kit::AddButton("CloseButton", skill->gameObject(), "NEXT", kit::kPopupButton);
  skill->gameObject()->SetActive(false);
  // The adapter is shared with the screen and has to be given the same two widgets whose close
  // buttons were stored above.
  screen->m_reveals = std::make_shared<RevealsInScene>(dragons, skill);

  // Both popups start hidden like the reveals, so opening the content shows the race choice alone
  // until the screen switches something else on.
  screen->m_popupContent =
      BuildPopup("PopupContent", content, "CHOOSE YOUR HERO", screen->m_closePopupContent);
  screen->m_popupContent_2 =
      BuildPopup("PopupContent2", content, "YOUR HERO IS READY", screen->m_closePopupContent_2);
  content->SetActive(false);
  return screen;
}

}  // namespace scenes
