#pragma once
// UI_Mail: the mailbox popup. Two tabs split the held mails (GameDataManager::mails): the
// inbox (unread mails without rewards, mails whose rewards are not claimed) and the log (the
// finished mails: read ones without rewards, claimed ones). The player reads a mail by
// tapping its row, claims the selected mail or every claimable one, and deletes the log.
//
// Failure policy: the client changes a mail only on the server's word. A mail becomes claimed
// only once its claim was answered (a failed claim leaves every mail as it was; rows hidden
// for a claim-all stay hidden until a tab is drawn again), and leaves the list only when its
// own deletion was answered. After a claim the popup waits for the hub's sync chain, which
// replaces the held list, and draws the shown tab again from the new list. The busy overlay
// comes down on every path.
#include <optional>
#include <string>
#include <vector>

#include "backend/records/MailRecords.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"

namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui

class UI_MailItem;
class UI_RewardCell;

class UI_Mail : public UIBase {
 public:
  // Below the body text, so the last line clears the reward cells.
  static constexpr float kTextAreaMargin = 150.0f;

  void Show() override;
  // Both do nothing: the popup is shown by its object and closed with Back.
  void Hide() override {}
  void Next() override {}
  // The hub recomputes its mail badges; the popup's object is hidden.
  void Back() override;

  void ShowMailTab();
  void ShowLogTab();
  void OnSelectMail(const MailServer& mail);
  void ClaimMail();
  void ClaimAll();
  void DeleteAllMail();

  bool IsLogTabShown() const { return m_logTabShown; }

  // ---- scene references ----
  engine::Ref<engine::GameObject> mailContainer;
  engine::Ref<UI_MailItem> mailItemTemplate;
  engine::Ref<ui::Text> titleMail;
  engine::Ref<ui::Text> contentMail;
  engine::Ref<ui::Button> mailTabButton;
  engine::Ref<ui::Button> logTabButton;
  engine::Ref<ui::Button> deleteAllMail;
  engine::Ref<ui::RectTransform> mailTextRect;
  engine::Ref<ui::Button> claimButton;
  engine::Ref<engine::GameObject> selectedEmailTabImage;
  engine::Ref<engine::GameObject> selectedLogTabImage;
  engine::Ref<UI_RewardCell> rewardCellTemplate;
  engine::Ref<engine::GameObject> rewardPanel;

  std::vector<engine::Ref<UI_MailItem>> mailList;
  std::vector<engine::Ref<UI_RewardCell>> rewardCellList;
  std::optional<MailServer> currentMail;

 private:
  void DrawTab(bool logTab);
  void RemoveRows();
  void RemoveRewardCells();
  void HideRowOf(const std::string& mailId);
  // The last row still shown takes the selection; with none the selected mail stays.
  void SelectLastShownRow();
  // The shown tab again from the held list, keeping the selected mail when it is still in it.
  void RedrawShownTab();
  engine::Routine FitTextArea();
  engine::Task<void> RunClaim(std::vector<MailServer> mails);
  engine::Task<void> RunDeleteAllMail(std::vector<MailServer> finished);

  bool m_logTabShown = false;
  engine::RoutineHandle m_fitText;
};
