#pragma once
// OnlineGiftPage: the online-gift page. It fetches the player's timed gifts and, while its
// content is shown, draws them in its slots (slot i shows the gift whose order is i + 1). It
// also answers the hub's gift badge: whether a gift may be claimed and which one counts down.
#include <functional>
#include <optional>
#include <vector>

#include "account/gifts/UI_OnlineGiftItem.h"
#include "backend/records/OnlineGiftRecords.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace QV::OnlineGift {

class OnlineGiftPage : public UIBase {
 public:
  // Shows the content and fetches the gifts.
  void Show() override;
  // Shows the content only.
  void ShowWith(const std::any& argument) override;
  // Hides the content, stops every countdown and starts the hub's sync chain.
  void Hide() override;
  void Back() override;  // not implemented
  void Next() override;  // not implemented

  // Fetches the gifts into OnlineGift (none when the fetch fails); after a successful fetch
  // runs callback, then redraws the slots when the content is shown. Not awaitable.
  void GetOnlineGift(std::function<void()> callback);
  // The same fetch, awaitable.
  engine::Task<void> FetchOnlineGift(std::function<void()> callback);

  // A started, progressing gift whose delay has passed; false before the first fetch.
  bool IsClaimAvailable() const;
  // The first started, progressing gift still counting down; none without one.
  std::optional<OnlineGiftItemServer> Current() const;
  bool IsShowContent() const;

  engine::Ref<engine::GameObject> content;
  std::vector<engine::Ref<UI_OnlineGiftItem>> listGiftItem;
  std::optional<ResponseOnlineGiftServer> OnlineGift;

 private:
  void DrawSlots();
};

}  // namespace QV::OnlineGift
