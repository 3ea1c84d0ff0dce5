#pragma once
// ReferralItem: one invited player's row of the referral panel: name, date of the last claim,
// the unclaimed and claimed rewards, and the avatar of the player's race. Its claim button is
// hidden on the first frame, so the rewards are claimed with the panel's claim-all; a row's
// own claim (kept for the scenes that show the button) asks for this player's reward alone and
// then raises onClaimed, on which the panel reloads. The invited player's name is another
// player's text: it is escaped before it reaches the label.
#include <string>

#include "backend/records/ReferralRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class ReferralItem : public engine::Behaviour {
 public:
  // Raised after a row's claim was answered.
  static inline engine::Event<> onClaimed;

  void SetUpCell(const ReferralDetail& detail);
  void Claim();

  const ReferralDetail& detail() const { return m_detail; }
  const std::string& id() const { return m_id; }

  engine::Ref<ui::Image> m_avatar;
  engine::Ref<ui::Text> m_nameText;
  engine::Ref<ui::Text> m_dateText;
  engine::Ref<ui::Text> m_unclaimText;
  engine::Ref<ui::Button> m_claimButton;

 protected:
  void Start() override;

 private:
  engine::Task<void> RunClaim();

  ReferralDetail m_detail;
  std::string m_id;
  bool claiming_ = false;
};
