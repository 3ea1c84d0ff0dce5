/*
 * Drives the recruit screen from two sources: the dragon catalogue, which supplies records, and
 * the player hero's list, which receives them. The chest button reads the catalogue entry at
 * CountDragon, hands it to the result popup, then appends it to the hero's list. The dragon tab
 * counts that list to decide how many cards to light, and UpdateUI paints one dragon with its rig,
 * texts, pictures and element marks. The rig belongs to SkeletonForUIManager rather than to the
 * tab objects, so leaving the dragon tab or the screen needs its own call to switch it off.
 */
#include "lobby/recruit/LobbyRecuitDragon.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <cctype>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "backend/state/DragonManager.h"
#include "backend/state/HeroManager.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/ui/PanelAccess.h"
#include "lobby/LobbyMainMenu.h"
#include "lobby/dragons/DragonRecuitItem.h"
#include "lobby/recruit/DragonRecuitPopup.h"
#include "platform/engine/Culture.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// The member's name in capitals; empty, with a log line, for a value outside the enumeration.
template <class Enum>
std::string UpperName(Enum value) {
  const char* name = boost::describe::enum_to_string(value, nullptr);
  if (name == nullptr) {
    engine::Log::Warning("LobbyRecuitDragon: no name for the value " +
                         std::to_string(static_cast<int>(value)));
    return "";
  }
  std::string text(name);
  // The lambda takes unsigned char because std::toupper is undefined for negative values, which a
  // plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// Null stands for both an index past the end and an empty entry, so callers need a single test.
// The result points at a list element and owns nothing; callers use or copy it at once.
const std::shared_ptr<DragonInfo>* CatalogueDragon(std::size_t index) {
  const auto& catalogue = DragonManager::Instance()->ListOfDragon();
  if (index >= catalogue.size() || !catalogue[index]) return nullptr;
  return &catalogue[index];
}

}  // namespace

void LobbyRecuitDragon::Start() {
  if (m_chest1DragonButton) m_chest1DragonButton->onClick.AddListener([this] { OnOpenChest1Dragon(); });
  if (m_backButton) m_backButton->onClick.AddListener([this] { Back(); });
}

void LobbyRecuitDragon::Show() {
  SetActive(m_content, true);
}

void LobbyRecuitDragon::Hide() {
  SetActive(m_content, false);
}

void LobbyRecuitDragon::Back() {
  SkeletonForUIManager::Instance()->DisableDragonSkeleton();
  SetActive(m_content, false);
  if (LobbyMainMenu* hub = Panel<LobbyMainMenu>()) hub->Show();
}

void LobbyRecuitDragon::Next() {
  throw std::logic_error("LobbyRecuitDragon::Next is not implemented");
}

void LobbyRecuitDragon::OnSelectShopToggle() {
  SetActive(m_shopContent, true);
  SetActive(m_shopBorder, true);
  SetActive(m_dragonContent, false);
  SetActive(m_dragonBorder, false);
  SkeletonForUIManager::Instance()->DisableDragonSkeleton();
}

void LobbyRecuitDragon::OnSelectDragonToggle() {
  // The cards and stats are brought up to date before the tab is turned on, so it opens with the
  // current count.
  CheckingDragonAmout();
  SetActive(m_dragonContent, true);
  SetActive(m_dragonBorder, true);
  SetActive(m_shopContent, false);
  SetActive(m_shopBorder, false);
}

void LobbyRecuitDragon::CheckingDragonAmout() {
  // All cards go dark first, so a shorter list leaves none lit from an earlier visit. With 3
  // dragons owned and 10 cards the first 3 light up; with 12 owned all 10 do, and the other 2 have
  // no card.
  for (const engine::Ref<engine::GameObject>& item : m_dragonItemList) SetActive(item, false);
  const std::size_t owned = HeroManager::Instance()->PlayerHero().ListDragons->size();
  for (std::size_t i = 0; i < owned && i < m_dragonItemList.size(); ++i) SetActive(m_dragonItemList[i], true);
  if (owned > 0) {
    if (const auto* first = CatalogueDragon(0)) {
      UpdateUI(**first);
    } else {
      engine::Log::Warning("LobbyRecuitDragon: the dragon catalogue is empty; nothing to show");
    }
  }
  SetActive(m_dragonAvatar, owned > 0);
  SetActive(m_dragonStat, owned > 0);
}

void LobbyRecuitDragon::OnSelectDragonRecuitItem(DragonRecuitItem& card) {
  // A card is ignored while this screen's content is switched off or when it carries no dragon, so
  // UpdateUI can dereference the record.
  if (!m_content || !m_content->activeSelf() || !card.DragonInfo()) return;
  UpdateUI(*card.DragonInfo());
}

void LobbyRecuitDragon::UpdateUI(const DragonInfo& dragon) {
  SkeletonForUIManager* rigs = SkeletonForUIManager::Instance();
  rigs->EnableDragonSkeleton(dragon.ID, {kRigScale, kRigScale, kRigScale});
  if (ui::RectTransform* anchor = m_rect.Get()) {
    rigs->SetUpSkeletonPosition(dragon.ID, anchor->gameObject()->transform().position());
  }
  SetText(m_dragonNameText, UpperName(dragon.DragonElement) + " DRAGON");
  SetText(m_dragonClassText, UpperName(dragon.DragonClass));
  const engine::Culture culture = engine::Culture::Current();
  SetText(m_attackText, culture.FormatGeneral(dragon.BodyPartAttack.AttackValue));
  SetText(m_HPText, culture.FormatGeneral(dragon.BodyPartHP.HPValue));
  // Dodge and crit are printed as stored with a percent sign added, without scaling: a value of 5
  // reads "5%".
  SetText(m_dodgeText, culture.FormatGeneral(dragon.BodyPartDodge.DodgeValue) + "%");
  SetText(m_critText, culture.FormatGeneral(dragon.BodyPartCrit.CritValue) + "%");
  UpdateDragonRarity(dragon);
  SetSprite(m_horns, dragon.BodyPartDodge.Icon);
  SetSprite(m_chest, dragon.BodyPartHP.Icon);
  SetSprite(m_claws, dragon.BodyPartAttack.Icon);
  SetSprite(m_tail, dragon.BodyPartCrit.Icon);
  // An icon with an empty name counts as not set, and the picture already on screen stays.
  if (!dragon.ElementIcon.name.empty()) SetSprite(m_elementIcon, dragon.ElementIcon);
  EnableElementSelectionIcon(dragon.DragonElement);
}

// The label numbers follow the body parts, not the order of the stats: 1 is attack (claws), 2 HP
// (chest), 4 dodge (horns) and 5 crit (tail). There is no label 3.
void LobbyRecuitDragon::UpdateDragonRarity(const DragonInfo& dragon) {
  ShowRarity(m_bodypart_1, dragon.BodyPartAttack.Rare);
  ShowRarity(m_bodypart_2, dragon.BodyPartHP.Rare);
  ShowRarity(m_bodypart_4, dragon.BodyPartDodge.Rare);
  ShowRarity(m_bodypart_5, dragon.BodyPartCrit.Rare);
}

void LobbyRecuitDragon::ShowRarity(const engine::Ref<ui::Text>& label, Rare rarity) const {
  ui::Text* text = label.Get();
  if (text == nullptr) return;
  // The table is indexed by the numeric value of the rarity, so its order has to follow the
  // enumeration: value 2 picks m_colorRare. A value past the table keeps the label's earlier
  // colour, and a negative one becomes a huge index and is kept out by the same test.
  const engine::Color colours[] = {m_colorCommon, m_colorUncommon,  m_colorRare,
                                   m_colorEpic,   m_colorLegendary, m_colorMythical};
  const auto index = static_cast<std::size_t>(rarity);
  text->text = UpperName(rarity);
  if (index < std::size(colours)) text->color = colours[index];
}

void LobbyRecuitDragon::EnableElementSelectionIcon(Element element) {
  // Every mark is cleared first, so at most one stays lit whichever element was shown before.
  SetActive(m_fireElementSelectionIcon, false);
  SetActive(m_earthElementSelectionIcon, false);
  SetActive(m_thunderElementSelectionicon, false);
  SetActive(m_waterElementSelectionIcon, false);
  switch (element) {
    case Element::Fire:
      SetActive(m_fireElementSelectionIcon, true);
      SetSprite(m_background, m_hot);
      break;
    case Element::Earth:
      SetActive(m_earthElementSelectionIcon, true);
      SetSprite(m_background, m_hot);
      break;
    case Element::Thunder:
      SetActive(m_thunderElementSelectionicon, true);
      SetSprite(m_background, m_cold);
      break;
    case Element::Water:
      SetActive(m_waterElementSelectionIcon, true);
      SetSprite(m_background, m_cold);
      break;
    // Wood has no mark here and leaves the background as the previous dragon set it.
    case Element::Wood:
      break;
  }
}

void LobbyRecuitDragon::OnOpenChest1Dragon() {
  // CountDragon is both the limit's counter and the next catalogue index: after 3 recruits it is 3
  // and picks the fourth entry. A missing entry returns before the count rises, so the next press
  // tries the same index again.
  if (CountDragon >= kMostPerScreen) return;
  const auto* next = CatalogueDragon(static_cast<std::size_t>(CountDragon));
  if (next == nullptr) {
    engine::Log::Warning("LobbyRecuitDragon: no catalogue dragon at " + std::to_string(CountDragon));
    return;
  }
  // This copies the pointer, not the record: the catalogue, this screen and the hero's list then
  // share one DragonInfo, and a change made through one is seen by the others.
  m_dragonInfo = *next;
  // The popup is optional; without it the dragon is still added and counted.
  if (DragonRecuitPopup* popup = m_dragonRecuitPopup.Get()) {
    popup->UpdateUI(*m_dragonInfo);
    popup->Show();
  }
  HeroManager::Instance()->PlayerHero().ListDragons->push_back(m_dragonInfo);
  ++CountDragon;
}
