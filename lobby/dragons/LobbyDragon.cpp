// LobbyDragon: opening, selection, tabs and the way back to the hub.
#include "lobby/dragons/LobbyDragon.h"

#include <cstddef>
#include <string>
#include <typeinfo>

#include "backend/BackendConnection.h"
#include "frame/analytics/CloudAnalyticsLogEvents.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/sound/SoundsManager.h"
#include "frame/ui/PanelAccess.h"
#include "lobby/LayoutRatio.h"
#include "lobby/LobbyMainMenu.h"
#include "lobby/UI_HUD.h"
#include "lobby/dragons/DragonRecuitItem.h"
#include "lobby/dragons/UI_DragonListPanel.h"
#include "lobby/formation/LobbyFormationSetup.h"
#include "lobby/skills/SkillConfigPanel.h"
#include "lobby/skills/UI_SkillItemPreview.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace {

void PlayButtonSound() {
  SoundsManager::Instance()->PlayButtonSound();
}

// The registry's formation editor of exactly that type: the arena's defence editor is a
// formation editor too, and must not be the one this screen opens. One not registered yet is
// registered on the way, as the registry's own look-up does.
LobbyFormationSetup* PlainFormationEditor() {
  if (!UIHandler::Active()) return nullptr;
  UIHandler* registry = UIHandler::Instance();
  const auto plain = [](UIBase* panel) {
    // typeid of the dereferenced pointer gives the panel's run-time type, so a derived editor
    // fails the test; the null check must come first, since typeid throws on a null polymorphic
    // pointer.
    return panel != nullptr && typeid(*panel) == typeid(LobbyFormationSetup);
  };
  for (const engine::Ref<UIBase>& entry : registry->m_interfaces) {
    if (plain(entry.Get())) return static_cast<LobbyFormationSetup*>(entry.Get());
  }
  // Reached when no registered panel matched. The find is added to m_interfaces, so the second
  // look-up, after the fetch in OpenFormationEditor, meets it in the first loop.
  for (LobbyFormationSetup* found : registry->gameObject()->GetComponentsInChildren<LobbyFormationSetup>()) {
    if (!plain(found)) continue;
    registry->m_interfaces.emplace_back(found);
    return found;
  }
  return nullptr;
}

void ScaleUniformly(engine::GameObject& go, float scale) {
  go.transform().SetLocalScale({scale, scale, scale});
}

}  // namespace

void LobbyDragon::Start() {
  Responsive();
}

// Picks the rig scale that UpdateUI later uses. A 16:9 camera (about 1.78) gets 1.2, 3:2 gets 0.9,
// and 4:3 (about 1.33) gets 0.9 with the info panel shrunk to 0.8 as well.
void LobbyDragon::Responsive() {
  const float aspect = lobby::MainCameraAspect();
  if (aspect >= 1.6f) {
    scaleTemp = 1.2f;
    return;
  }
  scaleTemp = 0.9f;
  if (aspect < 1.5f) {
    if (ui::RectTransform* info = m_infoPanelContent.Get()) ScaleUniformly(*info->gameObject(), 0.8f);
  }
}

bool LobbyDragon::IsOpen() const {
  return m_Content && m_Content->activeSelf();
}

void LobbyDragon::Show() {
  // Owned by the panel: a screen destroyed mid-fetch drops the rest, and the overlay scope
  // takes the overlay down with it.
  engine::Spawn(Open(), engine::Ref<LobbyDragon>(this));
}

// Runs in two parts around the fetch: the content is shown at once under the overlay, and the
// lists, selection, slot clicks and first tab follow only when the skills have arrived.
engine::Task<void> LobbyDragon::Open() {
  if (UI_HUD* hud = Panel<UI_HUD>()) hud->Hide();
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::open_dragon_manager);
  SetActive(m_Content, true);
  BusyOverlayScope busy;

  bool fetched = false;
  // Without a gateway fetched stays false, so that case ends like a failed fetch.
  if (BackendConnection* gateway = BackendConnection::Instance())
    fetched = co_await gateway->FetchUserSkill();
  // Ended before the early return and before the redraw, so the overlay covers the wait alone.
  busy.End();
  // A failed fetch keeps the lists and the selection of the last opening.
  if (!fetched) co_return;

  SetActive(m_dragonClassName, true);
  // Both lists are built before the selection, which takes its card from the normal list and
  // clears the highlight in both.
  BuildList(m_DragonListPanel.Get());
  BuildList(m_DragonListPanelExpand.Get());
  DragonRecuitItem* first = nullptr;
  if (UI_DragonListPanel* list = m_DragonListPanel.Get(); list != nullptr && !list->m_List.empty()) {
    first = list->m_List.front().Get();
  }
  if (first != nullptr) {
    OnSelectDragon(*first);
  } else {
    // Nothing to redraw: the notice, not the last dragon's areas, says the collection is empty.
    CheckingIsHaveDragon();
  }
  RedrawOnSkillChange();
  // The slots outlive an opening, so subscribing again would make one click run OnSelectSkillIcon
  // twice.
  if (!isInstall) Install();
  OpenTab(0);
  for (const engine::Ref<UI_DragonListPanel>& list : {m_DragonListPanel, m_DragonListPanelExpand}) {
    if (list) list->ShowDragonInfoButton(false);
  }
}

void LobbyDragon::BuildList(UI_DragonListPanel* list) {
  if (list == nullptr) return;
  list->InitDragonList();
  const engine::Ref<LobbyDragon> self(this);
  for (const engine::Ref<DragonRecuitItem>& card : list->m_List) {
    if (!card) continue;
    card->OnSelectToggleDragonItem.AddListener([self](DragonRecuitItem& clicked) {
      if (self) self->OnSelectDragon(clicked);
    });
  }
}

// Called on every successful opening, so without the clearing a change would redraw the slots once
// for each time the screen was opened.
void LobbyDragon::RedrawOnSkillChange() {
  SkillConfigPanel* panel = tabSkill.Get();
  if (panel == nullptr) return;
  // The one handler of the embedded tab, whichever dragon is selected when a change comes.
  panel->OnChangeSkill.RemoveAllListeners();
  const engine::Ref<LobbyDragon> self(this);
  panel->OnChangeSkill.AddListener([self] {
    if (self && self->m_dragonInfo) self->UpdateSkillUI(*self->m_dragonInfo);
  });
}

void LobbyDragon::Hide() {
  SetActive(m_Content, false);
}

// Besides hiding the content, removes the aura and turns off the rig that UpdateUI set up, then
// hands over to the hub.
void LobbyDragon::Back() {
  if (engine::GameObject* aura = auraObject.Get()) engine::Destroy(aura);
  auraObject = nullptr;
  PlayButtonSound();
  SetActive(m_Content, false);
  SkeletonForUIManager::Instance()->DisableDragonSkeleton();
  if (LobbyMainMenu* hub = Panel<LobbyMainMenu>()) {
    hub->Show();
    engine::Spawn(hub->SyncData());
  }
}

void LobbyDragon::Install() {
  const engine::Ref<LobbyDragon> self(this);
  for (const engine::Ref<UI_SkillItemPreview>& slot : m_UI_SkillItemPreviews) {
    if (!slot) continue;
    slot->onClickSelect.AddListener([self](UI_SkillItemPreview& clicked) {
      if (self) self->OnSelectSkillIcon(clicked);
    });
  }
  isInstall = true;
}

// The order matters: the record is taken before UpdateUI reads it, and both lists are cleared
// before the card is marked, or its own mark would go too.
void LobbyDragon::OnSelectDragon(DragonRecuitItem& card) {
  PlayButtonSound();
  m_dragonInfo = card.DragonInfo();
  for (const engine::Ref<UI_DragonListPanel>& list : {m_DragonListPanel, m_DragonListPanelExpand}) {
    if (list) list->RemoveHighlight();
  }
  card.EnableCheckbox();
  UpdateUI();
}

void LobbyDragon::OnShowFormation() {
  // The flag is set while OpenFormationEditor waits, so a second press cannot start a second
  // fetch.
  if (m_formationOpening) return;
  PlayButtonSound();
  if (PlainFormationEditor() == nullptr) {
    SetActive(m_dragonClassName, false);
    SkeletonForUIManager::Instance()->DisableDragonSkeleton();
    engine::Log::Info("OnShowFormation: no LobbyFormationSetup panel in this scene");
    return;
  }
  // Owned by the screen: a screen destroyed mid-fetch opens nothing, and the overlay comes down.
  engine::Spawn(OpenFormationEditor(), engine::Ref<LobbyDragon>(this));
}

engine::Task<void> LobbyDragon::OpenFormationEditor() {
  m_formationOpening = true;
  BusyOverlayScope busy;
  bool fetched = false;
  if (BackendConnection* gateway = BackendConnection::Instance()) fetched = co_await gateway->FetchDataFormation();
  busy.End();
  m_formationOpening = false;
  // Looked up again because the panel found before the wait may be gone by now.
  LobbyFormationSetup* editor = PlainFormationEditor();
  if (!fetched || editor == nullptr) {
    // Saving teams the client never read would overwrite the server's with what it holds.
    engine::Log::Warning("OnShowFormation: the campaign teams could not be read; the formation editor stays closed");
    co_return;
  }
  SetActive(m_dragonClassName, false);
  SkeletonForUIManager::Instance()->DisableDragonSkeleton();
  editor->Show();
  const engine::Ref<LobbyDragon> self(this);
  // Show starts a full opening, so coming back fetches the skills again and, when that succeeds,
  // selects the first card.
  editor->SetCallback([self] {
    if (self) self->Show();
  });
}

// The panel is installed only with a dragon selected, but the mark moves in any case; the slots
// are cleared first so that one stays marked.
void LobbyDragon::OnSelectSkillIcon(UI_SkillItemPreview& slot) {
  if (SkillConfigPanel* panel = tabSkill.Get(); panel != nullptr && m_dragonInfo) {
    panel->Install(m_dragonInfo, slot);
  }
  for (const engine::Ref<UI_SkillItemPreview>& each : m_UI_SkillItemPreviews) {
    if (each) each->ShowSelected(false);
  }
  slot.ShowSelected(true);
}

// Shows the tab at index id and disables its button, so the open tab cannot be pressed again: id 1
// disables button 1, enables the others and shows tabs[1] alone.
void LobbyDragon::OpenTab(int id) {
  if (id == kSkillTab) {
    if (m_dragonInfo) UpdateSkillUI(*m_dragonInfo);
    if (!m_UI_SkillItemPreviews.empty()) {
      if (UI_SkillItemPreview* first = m_UI_SkillItemPreviews.front().Get()) OnSelectSkillIcon(*first);
    }
  }
  for (std::size_t i = 0; i < tabButtons.size(); ++i) {
    if (ui::Button* button = tabButtons[i].Get()) button->interactable = static_cast<int>(i) != id;
  }
  for (std::size_t i = 0; i < tabs.size(); ++i) SetActive(tabs[i], static_cast<int>(i) == id);
}

const std::vector<engine::Ref<DragonRecuitItem>>& LobbyDragon::GetDragonListItem() const {
  // A static empty list, since the method returns a reference that must outlive the call when no
  // list panel is set.
  static const std::vector<engine::Ref<DragonRecuitItem>> none;
  const UI_DragonListPanel* list = m_DragonListPanel.Get();
  return list != nullptr ? list->m_List : none;
}

SkillConfigPanel* LobbyDragon::GetSkillConfig() const {
  return tabSkill.Get();
}

ui::RectTransform* LobbyDragon::GetTabSkillButton() const {
  // With kSkillTab at 1 this needs at least two buttons; fewer give null instead of an index past
  // the end.
  if (tabButtons.size() <= static_cast<std::size_t>(kSkillTab)) return nullptr;
  ui::Button* button = tabButtons[kSkillTab].Get();
  return button != nullptr ? button->gameObject()->GetComponent<ui::RectTransform>() : nullptr;
}
