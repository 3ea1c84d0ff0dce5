/*
 * Presents queued level-up records one by one. Show takes the oldest record and passes it to
 * ShowWith, which draws it; Hide closes the content and calls Show again, so the queue advances
 * with each dismissal.
 */
#include "city/UI_LevelUp.h"

#include <fmt/format.h>

#include <stdexcept>

#include "city/ElementalUserBuildingData.h"
#include "city/UI_ProgressBar.h"
#include "frame/ui/PanelAccess.h"

namespace QV::Building {

void UI_LevelUp::AddQueue(std::shared_ptr<ElementalUserBuildingData> record) {
  if (record) _queue.push_back(std::move(record));
}

void UI_LevelUp::Show() {
  if (_queue.empty()) return;
  std::shared_ptr<ElementalUserBuildingData> record = std::move(_queue.front());
  // The record leaves the queue before it is drawn, so each queued entry is shown once.
  _queue.pop_front();
  ShowWith(std::any(record));
  SetActive(contentNode, true);
}

void UI_LevelUp::ShowWith(const std::any& argument) {
  const auto* held = std::any_cast<std::shared_ptr<ElementalUserBuildingData>>(&argument);
  if (held == nullptr || !*held) return;
  const ElementalUserBuildingData& record = **held;
  SetText(buildingNameText, record.BuildingName);
  bool iconShown = false;
  for (const auto& icon : listIcon) {
    engine::GameObject* live = icon.Get();
    if (live == nullptr) continue;
    // Only the first icon named by the code is switched on; the others are switched off, and with
    // no match no icon shows.
    const bool match = !iconShown && live->name() == record.BuildingCode;
    live->SetActive(match);
    iconShown = iconShown || match;
  }
  if (UI_ProgressBar* bar = expBar.Get())
    bar->SetFill("Exp:", static_cast<float>(record.BuildingExp), static_cast<float>(record.MaxExp));
  // The record already holds the new level: BuildingLevel 5 reads as Level 4 → Level 5.
  SetText(infoText, fmt::format("Level {} <color=\"green\">→<color=\"white\"> Level {}", record.BuildingLevel - 1,
                                record.BuildingLevel));
}

void UI_LevelUp::Hide() {
  SetActive(contentNode, false);
  Show();
}

void UI_LevelUp::Back() { throw std::logic_error("UI_LevelUp::Back is not implemented"); }
void UI_LevelUp::Next() { throw std::logic_error("UI_LevelUp::Next is not implemented"); }

bool UI_LevelUp::IsShowContent() const {
  const engine::GameObject* content = contentNode.Get();
  return content != nullptr && content->activeInHierarchy();
}

}  // namespace QV::Building
