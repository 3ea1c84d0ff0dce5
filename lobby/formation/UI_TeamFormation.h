#pragma once
// UI_TeamFormation: the nine-slot grid in which the player places up to five dragons for one of
// the hero's stored teams: a campaign team (1, 2 or 3, by the shared currentTeamIndex) or, while
// the arena flag is set, the arena attack team or, for a grid marked isDefensePVPTeam, the arena
// defence team. Slot id k is index k - 1 of the team's nine dragon ids ("" for an empty slot).
//
// Every placement and removal writes the team in place and keeps the game-data holder's battle
// positions (one {dragon id, slot id} per placed dragon, in placement order) in step with the
// slots, so the battle and the campaign's fight button read exactly what the grid shows. The
// player picks a card in the owning screen's dragon list, then taps a slot.
//
// What it does not trust: slot ids outside 1..9 and teams shorter than nine are logged and never
// indexed past; a stored id the player does not own is skipped (its slot stays empty, the id
// stays in the team); a team holding the same dragon twice or more than five dragons places the
// first ones. A save the server does not take puts the teams back as they were when the grid was
// shown (or last saved), and reloads the grid from them. A save ignores presses while it runs.
//
// Files by aspect: UI_TeamFormation.cpp (loading, placing, removing), UI_TeamFormationSave.cpp
// (the two saves).
#include <string>
#include <vector>

#include "backend/records/TeamFormation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

class DragonRecuitItem;
class UI_DragonListPanel;
class UI_TeamFormationSlot;

namespace ui {
class Button;
class Text;
}  // namespace ui

class UI_TeamFormation : public engine::Behaviour {
 public:
  static constexpr int kMaxDragons = 5;
  static constexpr const char* kFullTitle = "Full Formation";
  static constexpr const char* kFullText =
      "Only <size=60><color=green>5</color></size> dragons can assign into formation!";
  static constexpr const char* kAmountFormat = "<color=green>{0}</color>";

  // The campaign team in use (1, 2 or 3), shared by every grid; 1 when the process starts.
  static inline int currentTeamIndex = 1;
  // Raised after every reset, placement and removal.
  static inline engine::Event<> OnSelectingFinished;

  static int GetCurrentTeamIndex() { return currentTeamIndex; }

  // Attaches the slot handlers (once), zeroes the count and loads the team of the context:
  // the arena team while the arena flag is set, else campaign team 1.
  void Show();
  void LoadFormation(int index);
  void LoadPVPFormation();
  void AssignSlot(UI_TeamFormationSlot& slot);
  void RemoveSlot(UI_TeamFormationSlot& slot);
  void ResetFormation();
  void HighlightEmptySlot();
  void UpdateAmountDragonText();
  // The save buttons' actions; each runs on without the caller waiting.
  void SaveFormation();
  void SaveDefensseFormation();

  bool isEmpty() const { return totalSlotRemain == 0; }
  bool IsSaving() const { return m_saving; }
  const std::vector<engine::Ref<UI_TeamFormationSlot>>& GetSlot() const { return m_slots; }
  void SetDragonList(UI_DragonListPanel* list);
  void SetDragonSelected(DragonRecuitItem* card);

  // The team this grid edits now; padded to nine slots (logged) if it was shorter.
  std::vector<std::string>& EditedTeam() const;

  // Scene-set.
  bool isDefensePVPTeam = false;
  std::vector<engine::Ref<ui::Button>> tabs;  // campaign teams 1, 2, 3
  std::vector<engine::Ref<UI_TeamFormationSlot>> m_slots;
  engine::Ref<ui::Text> dragonAmountText;

  // Set by the owning screen before Show.
  engine::Ref<UI_DragonListPanel> m_dragonList;
  engine::Ref<DragonRecuitItem> selectedDragon;
  int totalSlotRemain = 0;

  // Raised after a team has been loaded.
  engine::Event<> OnChangeFormation;

 private:
  // Places the stored team's dragons, slot by slot, into a grid just reset; an id the player
  // owns no dragon for leaves the stored team.
  void PlaceTeam(std::vector<std::string>& stored);
  engine::Task<void> RunSaveFormation();
  engine::Task<void> RunSaveDefenseFormation();
  // The teams as the server was last known to keep them: at Show and after each accepted save.
  void KeepServerTeams();

  TeamFormation m_serverTeams;
  std::vector<std::string> m_serverDefenseTeam;
  bool m_saving = false;
};
