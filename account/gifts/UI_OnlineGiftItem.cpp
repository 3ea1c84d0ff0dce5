/*
 * Draws one gift in a slot according to its status, counts its delay down and sends the claim.
 * Install stops the previous countdown before drawing; a countdown that runs out turns the claim
 * button on by itself. After a successful claim the page fetches the gifts again, and its redraw
 * installs the slots anew.
 */
#include "account/gifts/UI_OnlineGiftItem.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "account/gifts/GiftClock.h"
#include "account/gifts/OnlineGiftPage.h"
#include "backend/BackendConnection.h"
#include "frame/startup/SceneLoadManager.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/Log.h"
#include "platform/engine/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace QV::OnlineGift {

namespace {

// The request names no gift; the slot serves only to find the page afterwards.
engine::Task<void> ClaimNextGift(engine::Ref<UI_OnlineGiftItem> slot) {
  std::optional<OnlineGiftItemServer> claimed = co_await BackendConnection::Instance()->ClaimUserOnlineGift();
  // A failed claim changes nothing and shows nothing.
  if (!claimed || !slot) co_return;
  OnlineGiftPage* page = slot->GetComponentInParent<OnlineGiftPage>(true);
  if (page == nullptr) page = Panel<OnlineGiftPage>();
  if (page == nullptr) {
    engine::Log::Warning("Online gift claimed, but no online-gift page is there to show it");
    co_return;
  }
  // ShowWith only shows the content; Show would start a second fetch beside the one below, which
  // carries the callback.
  page->ShowWith(true);
  page->GetOnlineGift([pageRef = engine::Ref<OnlineGiftPage>(page)] {
    if (pageRef) SceneLoadManager::Lobby().CheckOnlineGiftStatus();
  });
}

}  // namespace

void UI_OnlineGiftItem::Install(const OnlineGiftItemServer& gift) {
  // A countdown left running would go on writing its time and later turn the claim button on over
  // the new gift.
  UnInstall();
  DisableAllStatusObject();
  const std::string amount = std::to_string(gift.amount);
  switch (gift.status) {
    case OnlineGiftStatus::Claimed:
      SetStatusObjectActive(kClaimedLook, true);
      SetText(amountText, amount);
      SetClaimButtonActive(false);
      SetClaimedMarkActive(true);
      return;
    case OnlineGiftStatus::Waiting:
      SetText(amountText, amount);
      SetClaimedMarkActive(false);
      SetClaimButtonActive(false);
      return;
    case OnlineGiftStatus::Progressing: {
      SetStatusObjectActive(kCountingLook, true);
      SetText(amountText, amount);
      SetClaimedMarkActive(false);
      // Without a start moment there is nothing to count from, so the counting look stays without
      // a claim button.
      if (!gift.start_at) {
        SetClaimButtonActive(false);
        return;
      }
      const int remaining = gift.RemainingSeconds(GiftClock::Now());
      if (remaining >= 1) {
        SetClaimButtonActive(false);
        countdown_.handle = StartRoutine(Countdown(remaining));
      } else {
        // Takes back the counting look set above, since the delay has already passed.
        DisableAllStatusObject();
        SetClaimButtonActive(true);
      }
      return;
    }
  }
  // A status the client does not know: only the status objects are hidden.
  SetClaimButtonActive(false);
}

void UI_OnlineGiftItem::UnInstall() {
  // Install comes here even for a slot that never counted, so the handle may be empty.
  StopRoutine(countdown_.handle);
  countdown_.handle = {};
}

void UI_OnlineGiftItem::DisableAllStatusObject() {
  for (const engine::Ref<engine::GameObject>& look : statusObject) {
    SetActive(look, false);
  }
}

void UI_OnlineGiftItem::Claim() {
  engine::Spawn(ClaimNextGift(engine::Ref<UI_OnlineGiftItem>(this)), engine::Ref<UI_OnlineGiftItem>(this));
}

engine::Routine UI_OnlineGiftItem::Countdown(int seconds) {
  // Zero is shown for a second too: from 3 it writes 3, 2, 1 and 0, waiting after each, and at -1
  // swaps the look for the claim button.
  for (int t = seconds;; --t) {
    if (t < 0) {
      SetStatusObjectActive(kCountingLook, false);
      SetStatusObjectActive(kClaimedLook, false);
      SetClaimButtonActive(true);
      co_return;
    }
    WriteCountdown(t);
    co_await engine::WaitForSeconds(1.0);
  }
}

void UI_OnlineGiftItem::WriteCountdown(int seconds) {
  if (kCountingLook >= static_cast<int>(statusObject.size()) || !statusObject[kCountingLook]) return;
  if (auto* text = statusObject[kCountingLook]->GetComponentInChildren<ui::Text>(true)) {
    // Minutes do not roll over into hours: 125 gives 02:05 and 3661 gives 61:01.
    text->text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
  }
}

void UI_OnlineGiftItem::SetStatusObjectActive(int index, bool active) {
  // A slot authored with fewer looks than the two it draws keeps the ones it has.
  if (index < 0 || index >= static_cast<int>(statusObject.size())) return;
  SetActive(statusObject[index], active);
}

void UI_OnlineGiftItem::SetClaimButtonActive(bool active) {
  SetActive(claimButton, active);
}

void UI_OnlineGiftItem::SetClaimedMarkActive(bool active) {
  SetActive(claimedMark, active);
}

}  // namespace QV::OnlineGift
