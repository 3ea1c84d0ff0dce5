/*
 * Keeps the last fetched gifts in OnlineGift and answers from them, both for the slots and for the
 * claim and countdown queries. Showing the page starts a fetch, and its reply redraws the slots if
 * the content is still shown.
 */
#include "account/gifts/OnlineGiftPage.h"

#include <stdexcept>
#include <utility>

#include "account/gifts/GiftClock.h"
#include "backend/BackendConnection.h"
#include "frame/startup/SceneLoadManager.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Log.h"

namespace QV::OnlineGift {

void OnlineGiftPage::Show() {
  SetActive(content, true);
  GetOnlineGift({});
}

void OnlineGiftPage::ShowWith(const std::any& /*argument*/) {
  SetActive(content, true);
}

void OnlineGiftPage::Hide() {
  SetActive(content, false);
  for (const engine::Ref<UI_OnlineGiftItem>& slot : listGiftItem) {
    if (slot) slot->UnInstall();
  }
  // The hub's sync chain, started without an owner: a chain whose hub goes meanwhile still
  // takes the busy overlay down.
  SceneLoadManager::Lobby().StartSyncData();
}

void OnlineGiftPage::Back() {
  throw std::logic_error("OnlineGiftPage::Back is not implemented");
}

void OnlineGiftPage::Next() {
  throw std::logic_error("OnlineGiftPage::Next is not implemented");
}

void OnlineGiftPage::GetOnlineGift(std::function<void()> callback) {
  engine::Spawn(FetchOnlineGift(std::move(callback)), engine::Ref<OnlineGiftPage>(this));
}

engine::Task<void> OnlineGiftPage::FetchOnlineGift(std::function<void()> callback) {
  std::optional<ResponseOnlineGiftServer> reply = co_await BackendConnection::Instance()->GetUserOnlineGift();
  // A failed fetch also replaces the earlier gifts with none: IsClaimAvailable then gives false
  // and Current nothing, while the slots keep their last look.
  OnlineGift = std::move(reply);
  if (!OnlineGift) co_return;
  // Runs before the drawing and even when the content is hidden.
  if (callback) callback();
  if (IsShowContent()) DrawSlots();
}

void OnlineGiftPage::DrawSlots() {
  if (!OnlineGift) return;
  for (std::size_t i = 0; i < listGiftItem.size(); ++i) {
    UI_OnlineGiftItem* slot = listGiftItem[i].Get();
    if (slot == nullptr) continue;
    // Stops the old countdown even when no gift matches; such a slot keeps its look but no longer
    // counts.
    slot->UnInstall();
    const auto order = static_cast<std::int64_t>(i) + 1;
    for (const OnlineGiftItemServer& gift : OnlineGift->data) {
      // Slot index 2 looks for order 3; if two gifts share an order, the first in the list wins.
      if (gift.order == order) {
        slot->Install(gift);
        break;
      }
    }
  }
}

bool OnlineGiftPage::IsClaimAvailable() const {
  if (!OnlineGift) return false;
  // Read once, so that all gifts are judged at the same moment.
  const WireClock::time_point now = GiftClock::Now();
  for (const OnlineGiftItemServer& gift : OnlineGift->data) {
    if (gift.IsClaimable(now)) return true;
  }
  return false;
}

std::optional<OnlineGiftItemServer> OnlineGiftPage::Current() const {
  if (!OnlineGift) return std::nullopt;
  const WireClock::time_point now = GiftClock::Now();
  for (const OnlineGiftItemServer& gift : OnlineGift->data) {
    if (gift.IsCountingDown(now)) return gift;
  }
  return std::nullopt;
}

bool OnlineGiftPage::IsShowContent() const {
  return content && content->activeSelf();
}

}  // namespace QV::OnlineGift
