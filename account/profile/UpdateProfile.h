#pragma once
// UpdateProfile: the guest upgrade inside the settings popup. CONFIRM sends the user name,
// the e-mail (lower-cased), the password twice and the referrer code
// ("update_user_info_for_guest"); the gateway shows the server's lines. After the server's
// answer the holder's is_guest is the opposite of its status, and the panel closes: the
// popup redrawn, the inputs emptied. When no answer came, the panel stays open with what was
// typed. While one upgrade runs, another press does nothing.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace ui {
class Button;
class InputField;
}  // namespace ui

class UI_Setting_Popup;

class UpdateProfile : public engine::Component {
 public:
  // CONFIRM: starts the upgrade and returns.
  void Confirm();
  // Redraws the settings popup, empties the five inputs and closes the panel.
  void Cancel();
  bool IsConfirming() const { return confirming_; }

  // ---- template references ----
  engine::Ref<ui::InputField> m_username;
  engine::Ref<ui::InputField> m_email;
  engine::Ref<ui::InputField> m_password;
  engine::Ref<ui::InputField> m_verifyPass;
  engine::Ref<ui::InputField> m_referral;
  engine::Ref<ui::Button> m_confirm;
  engine::Ref<ui::Button> m_cancel;
  engine::Ref<UI_Setting_Popup> m_setting;

 protected:
  void Start() override;

 private:
  engine::Task<void> RunConfirm();
  bool confirming_ = false;
};
