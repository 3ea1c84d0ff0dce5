#pragma once
// UI_OnlineGiftItem: one slot of the online-gift page. It draws a gift by its status: the
// claimed look (status object 0), the counting look with an mm:ss countdown (status object 1,
// the countdown text inside it) or, once the gift may be claimed, the claim button alone.
// A slot shows a live claim button only for a gift that may be claimed.
#include <vector>

#include "backend/records/OnlineGiftRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace QV::OnlineGift {

class UI_OnlineGiftItem : public engine::Behaviour {
 public:
  static constexpr int kClaimedLook = 0;
  static constexpr int kCountingLook = 1;

  // Draws the slot for gift; a countdown already running stops first.
  void Install(const OnlineGiftItemServer& gift);
  // Stops the slot's countdown.
  void UnInstall();
  void DisableAllStatusObject();
  // The claim button: claims the next gift and, when the server gives one, redraws the page.
  void Claim();

  // Whether the countdown routine is running.
  bool IsCountingDown() const { return countdown_.handle.IsRunning(); }

  std::vector<engine::Ref<engine::GameObject>> statusObject;
  engine::Ref<ui::Text> amountText;
  engine::Ref<engine::GameObject> claimedMark;
  engine::Ref<ui::Button> claimButton;
  engine::Ref<ui::Image> iconImage;    // scene art only
  engine::Ref<ui::Text> cooldownText;  // scene art only

 private:
  engine::Routine Countdown(int seconds);
  void SetStatusObjectActive(int index, bool active);
  void SetClaimButtonActive(bool active);
  void SetClaimedMarkActive(bool active);
  void WriteCountdown(int seconds);

  // The running countdown; a copied slot (Instantiate) starts without one, so that it never
  // stops the original's.
  struct OwnCountdown {
    engine::RoutineHandle handle;
    OwnCountdown() = default;
    OwnCountdown(const OwnCountdown&) {}
    OwnCountdown& operator=(const OwnCountdown&) { return *this; }
  };
  OwnCountdown countdown_;
};

}  // namespace QV::OnlineGift
