#pragma once
// UI_DetailPopup: the current state of one building, changing nothing: its level, capacity and
// stock, its production with a running production clock, and for an elemental building its
// attack bonus, Vyre storage and experience. The building menu opens it for the building the
// player tapped. The city camera is frozen while it shows.
//
// The production clock counts up the seconds of the current production period already past
// (the period's length less the whole seconds to the record's next spawn, on the device's
// clock); a full building shows a full bar and no clock. The warehouse's rows use the player's
// totals, not the warehouse's own stock.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "frame/ui/UIBase.h"
#include "platform/engine/Culture.h"
#include "platform/engine/Ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
namespace ui {
class Image;
class Text;
}  // namespace ui

namespace QV::Building {

class BuildingController;
class ElementalBuildingController;
class UI_ProgressBar;
class UI_ProgressItem;
struct StorageUserBuildingData;

class UI_DetailPopup : public UIBase {
 public:
  // The length a full production row shows, with no clock.
  static constexpr float kFullRow = 3600;

  void Show() override;
  void Hide() override;
  void Back() override;  // not implemented
  void Next() override;  // not implemented
  // An IBuilding*: shown and filled by its kind; anything else only shows the popup.
  void ShowWith(const std::any& argument) override;

  void SetBuildingData(const BuildingController& building);
  void SetStorageInfo(const StorageUserBuildingData& record);
  void SetElementalBuildingData(const ElementalBuildingController& building);

  engine::Ref<engine::GameObject> contentNode;
  engine::Ref<ui::Text> titlePopup;
  std::vector<engine::Ref<UI_ProgressItem>> progressItems;  // rows 0, 1, 2
  engine::Ref<ui::Image> buildingIcon;
  engine::Ref<ui::Text> buildingdescription;
  engine::Ref<UI_ProgressBar> progressLevel;
  engine::Ref<engine::Camera> _mainCamera;
  // The device's local clock, against which the next spawn is read; tests replace it.
  std::function<engine::LocalDateTime()> localNow = &engine::LocalDateTime::Now;

 private:
  UI_ProgressItem* Row(std::size_t index) const;
  void ShowRows(std::size_t count);
  // A production row: full, or the clock of a period of `hours` ending at nextSpawn.
  void SetProductionRow(std::size_t index, const std::string& text, bool full, int hours,
                        const engine::LocalDateTime& nextSpawn);
};

}  // namespace QV::Building
