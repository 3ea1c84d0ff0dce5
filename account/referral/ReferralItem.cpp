#include "account/referral/ReferralItem.h"

#include <exception>
#include <optional>
#include <string>

#include "backend/BackendConnection.h"
#include "backend/records/PlayerEnums.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Log.h"
#include "platform/json/EnumExtension.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichTextEscape.h"

namespace {

// The race a row's text names: "Dark Elf" as written, the three others by name with case
// ignored; none for any other text.
std::optional<HeroRace> RaceOf(const std::string& text) {
  if (text == "Dark Elf") return HeroRace::DarkElf;
  try {
    const HeroRace race = EnumExtension::ParseEnum<HeroRace>(text);
    if (race != HeroRace::DarkElf) return race;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

}  // namespace

void ReferralItem::Start() {
  if (ui::Button* button = m_claimButton.Get()) {
    button->onClick.AddListener([self = engine::Ref<ReferralItem>(this)] {
      if (self) self->Claim();
    });
  }
  SetActive(m_claimButton, false);
}

void ReferralItem::SetUpCell(const ReferralDetail& detail) {
  m_detail = detail;
  m_id = detail.id;
  SetText(m_nameText, ui::EscapeRichText(detail.username));
  SetText(m_dateText, std::string(detail.LastClaimDate()));
  SetText(m_unclaimText, std::to_string(detail.reward) + "/" + std::to_string(detail.claimed));
  if (ui::Button* button = m_claimButton.Get()) button->interactable = detail.reward > 0;
  if (const std::optional<HeroRace> race = RaceOf(detail.race); race && SkeletonForUIManager::Active()) {
    SetSprite(m_avatar, SkeletonForUIManager::Instance()->GetHeroAvatar(*race));
  }
}

void ReferralItem::Claim() {
  // A second press while the claim runs would claim the same reward twice.
  if (claiming_) return;
  claiming_ = true;
  engine::Spawn(RunClaim(), engine::Ref<ReferralItem>(this));
}

engine::Task<void> ReferralItem::RunClaim() {
  const engine::Ref<ReferralItem> self(this);
  // What it answered is not read: the gateway has shown the server's lines where it had any,
  // and the panel's reload shows the state the server keeps.
  co_await BackendConnection::Instance()->ClaimUserReferralReward(m_id);
  if (!self) co_return;
  claiming_ = false;
  onClaimed.Invoke();
}
