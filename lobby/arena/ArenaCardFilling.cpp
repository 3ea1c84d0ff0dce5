/*
 * Fills the shared parts of an arena card from server text and numbers. FillArenaPlayer writes the
 * labels and picks the portrait; FillArenaDragonSlots walks the slots and hands each dragon to
 * FillSlot, which builds a DragonInfo for the slot's own SetInfo to draw. Enumeration texts go
 * through MemberNamed, which turns an unknown name into an empty result, so one bad text costs its
 * own mark and not the card.
 */
#include "lobby/arena/ArenaCardFilling.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>

#include "backend/records/DragonInfo.h"
#include "backend/records/PlayerEnums.h"
#include "backend/state/HeroManager.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/widgets/UI_ElementIcon.h"
#include "lobby/dragons/DragonRecuitItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/json/EnumExtension.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichTextEscape.h"
#include "platform/ui/Text.h"

namespace {

// The member named by the text (case ignored); none, with a log line, for another text.
template <class Enum>
std::optional<Enum> MemberNamed(std::string_view text, std::string_view what) {
  // Only std::invalid_argument, the failed parse, becomes an empty result; another exception
  // passes on to the caller.
  try {
    return EnumExtension::ParseEnum<Enum>(text);
  } catch (const std::invalid_argument&) {
    engine::Log::Warning("arena card: no " + std::string(what) + " named '" + std::string(text) + "'");
    return std::nullopt;
  }
}

void ShowPortrait(const engine::Ref<ui::Image>& avatar, std::string_view heroType) {
  const std::optional<HeroRace> race = MemberNamed<HeroRace>(heroType, "hero race");
  if (!race) return;
  for (const HeroAvatar& entry : HeroManager::Instance()->heroAvatars) {
    // With two table entries for one race, the first is used.
    if (entry.race == *race) {
      SetSprite(avatar, entry.sprite);
      return;
    }
  }
  engine::Log::Warning("arena card: no portrait for the race " + HeroRaceText(*race));
}

void FillSlot(DragonRecuitItem& slot, const StageDragonEnemy& enemy) {
  const std::optional<DragonClass> dragonClass = MemberNamed<DragonClass>(enemy.DragonClass, "dragon class");
  const std::optional<Element> element = MemberNamed<Element>(enemy.DragonElement, "element");
  const std::optional<Rare> rarity = MemberNamed<Rare>(enemy.DragonRarity, "rarity");
  // Each fill makes a fresh record, so a text that names nothing leaves the record's default and
  // not an earlier dragon's value.
  auto dragon = std::make_shared<DragonInfo>();
  dragon->BoSymbol = enemy.BoSymbol;
  dragon->ID = enemy.DragonID;
  if (dragonClass) dragon->DragonClass = *dragonClass;
  if (element) dragon->DragonElement = *element;
  if (rarity) dragon->DragonRare = *rarity;
  slot.gameObject()->SetActive(true);
  slot.SetInfo(dragon);
  // The card drew the record's defaults for what the server did not name: those marks go.
  if (UI_ElementIcon* badges = slot.uI_Element.Get()) {
    if (!element) SetSprite(badges->m_elementIcon, engine::Sprite{});
    if (!dragonClass) SetSprite(badges->m_classIcon, engine::Sprite{});
  }
  if (!rarity) {
    for (const engine::Ref<engine::GameObject>& star : slot.m_star) SetActive(star, false);
  }
}

}  // namespace

void FillArenaPlayer(const ArenaPlayerLabels& labels, const ArenaPlayerShown& player) {
  if (ui::Text* name = labels.playerName.Get()) {
    // A label without rich text gets the name as it is, since it would show the escapes as plain
    // characters.
    name->text = name->supportRichText ? ui::EscapeRichText(player.name) : std::string(player.name);
  }
  SetText(labels.teamPower, "Power " + std::to_string(player.teamPower));
  SetText(labels.ranking, player.rankText);
  SetText(labels.level, "Level " + std::to_string(player.heroLevel));
  ShowPortrait(labels.avatar, player.heroType);
}

void FillArenaDragonSlots(const std::vector<engine::Ref<DragonRecuitItem>>& slots,
                          const std::vector<StageDragonEnemy>& dragons) {
  for (std::size_t k = 0; k < slots.size(); ++k) {
    DragonRecuitItem* slot = slots[k].Get();
    // A missing slot still uses up its index: with slots A, none, C and three dragons, C shows the
    // third and the second is not shown.
    if (slot == nullptr) continue;
    if (k < dragons.size()) {
      FillSlot(*slot, dragons[k]);
    } else {
      slot->gameObject()->SetActive(false);
    }
  }
}
