/*
 * Draws the held mails as rows, shows the selected one, and runs the claim and delete calls.
 * DrawTab is the centre: it rebuilds the rows from GameDataManager's list and selects the first
 * through OnSelectMail, which keeps a copy in currentMail. Claims and deletions run as spawned
 * tasks on copied mails, change local state once the server has answered, and then draw a tab
 * again. Mail state lives in the held list, in the rows and in currentMail, so a claim has to
 * update all three.
 */
#include "account/mail/UI_Mail.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "account/mail/UI_MailItem.h"
#include "backend/BackendConnection.h"
#include "backend/state/GameDataManager.h"
#include "frame/analytics/CloudAnalyticsLogEvents.h"
#include "frame/startup/SceneLoadManager.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/widgets/UI_RewardCell.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using engine::Log;

namespace {

// The single test that splits the tabs, so a held mail belongs to exactly one of them.
bool InLogTab(const MailServer& mail) {
  return mail.IsFinished();
}

// The match is exact, case included; any type other than these two is shown as Exp.
RewardType RewardTypeOf(const std::string& type) {
  if (type == "DRAW") return RewardType::DRAW;
  if (type == "Stamina") return RewardType::Stamina;
  return RewardType::Exp;
}

// Returns a pointer into the held vector, or null for an unknown id. Use it at once: a sync or an
// erase can leave it dangling.
MailServer* HeldMail(const std::string& id) {
  std::vector<MailServer>& mails = GameDataManager::Instance()->mails;
  auto it = std::find_if(mails.begin(), mails.end(), [&](const MailServer& mail) { return mail.id == id; });
  return it == mails.end() ? nullptr : &*it;
}

void SetInteractable(const engine::Ref<ui::Button>& button, bool interactable) {
  if (button) button->interactable = interactable;
}

// The body as the terminal lays it out: one line per line break, each a font size high.
float LaidOutHeight(const ui::Text& text) {
  // Text without a break, even an empty one, counts as one line. Two breaks at font size 30 give 3
  // lines and a height of 90.
  const auto lines = 1 + std::count(text.text.begin(), text.text.end(), '\n');
  return static_cast<float>(lines * text.fontSize);
}

}  // namespace

void UI_Mail::Show() {
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::open_mail_box);
  ShowMailTab();
}

void UI_Mail::Back() {
  SceneLoadManager::Lobby().CheckMailStatus();
  gameObject()->SetActive(false);
}

void UI_Mail::ShowMailTab() {
  DrawTab(false);
}

void UI_Mail::ShowLogTab() {
  DrawTab(true);
}

void UI_Mail::DrawTab(bool logTab) {
  m_logTabShown = logTab;
  if (logTab) SetActive(claimButton, false);
  RemoveRewardCells();
  // The shown tab's own button is disabled and the other one enabled.
  SetInteractable(mailTabButton, logTab);
  SetInteractable(logTabButton, !logTab);
  SetActive(selectedEmailTabImage, !logTab);
  SetActive(selectedLogTabImage, logTab);

  // The old rows go first, so that the emptiness check below speaks for this tab alone.
  RemoveRows();
  for (MailServer& mail : GameDataManager::Instance()->mails) {
    // Without a row template no rows are made, and the tab reads "No Mails".
    if (InLogTab(mail) != logTab || !mailItemTemplate) continue;
    // A log mail counts as read once listed; the server is not told.
    if (logTab) mail.seen = true;
    engine::GameObject* copy = engine::Instantiate(mailItemTemplate->gameObject(), mailContainer.Get());
    // Named after its mail, so a row can be told from the others ("tap MailList/mail-1001").
    copy->SetName(mail.id);
    copy->SetActive(true);
    auto* row = copy->GetComponent<UI_MailItem>();
    row->Install(mail);
    // An inbox mail with unclaimed rewards keeps its dot even once read.
    if (!logTab && mail.HasRewards()) SetActive(row->redNotice, true);
    // The handler holds a Ref and tests it, so a tap after the popup is gone does nothing.
    const engine::Ref<UI_Mail> self(this);
    row->onClick = [self](const MailServer& tapped) {
      if (self) self->OnSelectMail(tapped);
    };
    mailList.emplace_back(row);
  }

  if (mailList.empty()) {
    // With no selection, ClaimMail returns without calling the server.
    currentMail.reset();
    SetText(titleMail, "No Mails");
    SetText(contentMail, "");
    if (m_fitText) StopRoutine(m_fitText);
    m_fitText = StartRoutine(FitTextArea());
    if (!logTab) SetActive(claimButton, false);
  } else {
    OnSelectMail(mailList.front()->mail);
  }
  SetActive(deleteAllMail, logTab);
}

// The argument may be currentMail itself, as SelectLastShownRow passes it, so currentMail must not
// be reset before the mail has been read.
void UI_Mail::OnSelectMail(const MailServer& mail) {
  currentMail = mail;
  SetText(titleMail, mail.title);
  SetText(contentMail, mail.content);
  // A fit still waiting for an earlier body is stopped, so one routine at a time sets the height.
  if (m_fitText) StopRoutine(m_fitText);
  m_fitText = StartRoutine(FitTextArea());

  RemoveRewardCells();
  if (rewardCellTemplate) {
    for (const MailReward& reward : mail.list_rewards) {
      engine::GameObject* copy = engine::Instantiate(rewardCellTemplate->gameObject(), rewardPanel.Get());
      copy->SetActive(true);
      auto* cell = copy->GetComponent<UI_RewardCell>();
      cell->Install(RewardTypeOf(reward.type), reward.amount, mail.claimed);
      rewardCellList.emplace_back(cell);
    }
  }
  // Shown just for rewards still to be claimed; selecting a mail again after its claim therefore
  // hides the button.
  SetActive(claimButton, mail.HasRewards() && !mail.claimed);
  for (const engine::Ref<UI_MailItem>& row : mailList) {
    if (row) SetActive(row->selecetedLayout, row->mail.id == mail.id);
  }
}

engine::Routine UI_Mail::FitTextArea() {
  // The body is laid out by the end of the frame.
  co_await engine::WaitForEndOfFrame();
  if (ui::RectTransform* area = mailTextRect.Get()) {
    // The line breaks set the height: two lines at font size 30 give 60, plus the margin of 150,
    // so 210.
    if (const ui::Text* body = contentMail.Get()) area->sizeDelta.y = LaidOutHeight(*body) + kTextAreaMargin;
  }
}

void UI_Mail::ClaimMail() {
  if (!currentMail) return;
  // The task gets its own copy, so selecting another mail during the call does not change what is
  // claimed.
  engine::Spawn(RunClaim({*currentMail}), engine::Ref<UI_Mail>(this));
}

void UI_Mail::ClaimAll() {
  std::vector<MailServer> claimable;
  for (const MailServer& mail : GameDataManager::Instance()->mails) {
    if (!mail.claimed && mail.HasRewards()) claimable.push_back(mail);
  }
  // With nothing to claim, no task starts and no overlay appears.
  if (claimable.empty()) return;
  // A claimable mail without a row in the shown tab is claimed all the same.
  for (const MailServer& mail : claimable) HideRowOf(mail.id);
  // The list is moved into the task, so the rows have to be hidden before this.
  engine::Spawn(RunClaim(std::move(claimable)), engine::Ref<UI_Mail>(this));
}

engine::Task<void> UI_Mail::RunClaim(std::vector<MailServer> mails) {
  // The popup may go (its registry ends with a scene) while a call runs: every step after
  // an await checks it; the overlay comes down either way.
  const engine::Ref<UI_Mail> self(this);
  BusyOverlayScope busy;
  if (!BackendConnection::Active()) co_return;
  // Held as a Ref because the connection may be gone by the time the sync below has finished.
  const engine::Ref<BackendConnection> gateway(BackendConnection::Instance());
  try {
    co_await gateway->ClaimMail(mails);
  } catch (const std::exception& e) {
    Log::Info(std::string("ClaimMail failed: ") + e.what());
    // Leaves before any local mail is marked, so a failed claim changes no mail.
    co_return;
  }
  if (!self) co_return;

  for (const MailServer& claimed : mails) {
    // The mail may have left the held list during the call; its row and the selection are still
    // updated.
    if (MailServer* held = HeldMail(claimed.id)) {
      held->claimed = true;
      held->seen = true;
    }
    for (const engine::Ref<UI_MailItem>& row : mailList) {
      if (row && row->mail.id == claimed.id) {
        row->mail.claimed = true;
        row->mail.seen = true;
      }
    }
    if (currentMail && currentMail->id == claimed.id) {
      currentMail->claimed = true;
      currentMail->seen = true;
    }
    HideRowOf(claimed.id);
  }
  // Runs after the loop, when all the claimed rows are hidden, so none of them can be picked.
  SelectLastShownRow();

  // The sync replaces the held list; the tab is drawn again from the list it brings.
  co_await SceneLoadManager::Lobby().SyncData();
  if (!self) co_return;
  if (gateway) co_await gateway->FetchDataHero();
  if (!self) co_return;
  RedrawShownTab();
  SceneLoadManager::Lobby().RefreshInfomationText();
}

void UI_Mail::DeleteAllMail() {
  // Copies, because the held list can change while the deletion is awaited.
  std::vector<MailServer> finished;
  for (const MailServer& mail : GameDataManager::Instance()->mails) {
    if (mail.IsFinished()) finished.push_back(mail);
  }
  Log::Info("Mail delete" + std::to_string(finished.size()));
  engine::Spawn(RunDeleteAllMail(std::move(finished)), engine::Ref<UI_Mail>(this));
}

engine::Task<void> UI_Mail::RunDeleteAllMail(std::vector<MailServer> finished) {
  const engine::Ref<UI_Mail> self(this);
  BusyOverlayScope busy;
  if (!BackendConnection::Active()) co_return;
  const std::vector<std::string> deleted = co_await BackendConnection::Instance()->DeleteAllMails(finished);
  if (!self) co_return;
  std::vector<MailServer>& mails = GameDataManager::Instance()->mails;
  // Removes just the ids the server returned: if three mails were sent and two ids come back, the
  // third stays in the log.
  std::erase_if(mails, [&](const MailServer& mail) {
    return std::find(deleted.begin(), deleted.end(), mail.id) != deleted.end();
  });
  ShowLogTab();
  SceneLoadManager::Lobby().RefreshInfomationText();
}

void UI_Mail::RemoveRows() {
  for (const engine::Ref<UI_MailItem>& row : mailList) {
    // A row may already have been destroyed along with its scene objects.
    if (!row) continue;
    // Gone from the screen now, destroyed at the end of the frame.
    row->gameObject()->SetActive(false);
    engine::Destroy(row->gameObject());
  }
  mailList.clear();
}

void UI_Mail::RemoveRewardCells() {
  for (const engine::Ref<UI_RewardCell>& cell : rewardCellList) {
    if (!cell) continue;
    cell->gameObject()->SetActive(false);
    engine::Destroy(cell->gameObject());
  }
  rewardCellList.clear();
}

void UI_Mail::HideRowOf(const std::string& mailId) {
  for (const engine::Ref<UI_MailItem>& row : mailList) {
    if (row && row->mail.id == mailId) row->gameObject()->SetActive(false);
  }
}

void UI_Mail::SelectLastShownRow() {
  const UI_MailItem* last = nullptr;
  for (const engine::Ref<UI_MailItem>& row : mailList) {
    // No early exit: the last match in list order wins.
    if (row && row->gameObject()->activeSelf()) last = row.Get();
  }
  if (last != nullptr) {
    OnSelectMail(last->mail);
  } else if (currentMail) {
    // Selecting the same mail again redraws its reward cells and claim button with the new claimed
    // state.
    OnSelectMail(*currentMail);
  }
}

void UI_Mail::RedrawShownTab() {
  // Copied first, because DrawTab overwrites currentMail with the first row. A mail just claimed
  // in the inbox now belongs to the log, so it is not found below and the first row keeps the
  // selection.
  const std::optional<MailServer> selected = currentMail;
  DrawTab(m_logTabShown);
  if (!selected) return;
  for (const engine::Ref<UI_MailItem>& row : mailList) {
    if (row && row->mail.id == selected->id) {
      OnSelectMail(row->mail);
      return;
    }
  }
}
