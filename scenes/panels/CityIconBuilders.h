#pragma once
// The templates of the icons the city's buildings copy on their first redraw, each with its
// content hidden: the harvest icon, the warehouse-full icon and the upgrade countdown. They
// look through the map camera and place themselves on the city canvas.
//
//   CollectIcon/Content/CollectButton, Content/ResourceImage, HarvestEffect, AmountEarn/Icon,
//   AmountEarn/Amount ("+N")
//   FullIcon/Content
//   Cooldown/Content/Fill, Content/Time
namespace engine {
class Camera;
class GameObject;
}  // namespace engine
namespace QV::Building {
class UI_CollectIcon;
class UI_FullIcon;
class UI_ProgressionCooldown;
}  // namespace QV::Building

namespace scenes {

QV::Building::UI_CollectIcon* BuildCollectIconTemplate(engine::GameObject* parent, engine::Camera* mapCamera,
                                                       engine::GameObject* canvas);
QV::Building::UI_FullIcon* BuildFullIconTemplate(engine::GameObject* parent, engine::Camera* mapCamera,
                                                 engine::GameObject* canvas);
QV::Building::UI_ProgressionCooldown* BuildCooldownTemplate(engine::GameObject* parent, engine::Camera* mapCamera,
                                                            engine::GameObject* canvas);

}  // namespace scenes
