/*
 * Builds a test scene for PanelController: one titled panel per table row under a shared canvas, a
 * navigation button for each, and a HIDE ALL button. A single loop over the table creates the
 * panel, stores it in the controller's field and wires its button, so panel, field and button come
 * from the same row. After the build, the clicks drive the controller.
 */
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "frame/devtools/PanelController.h"
#include "frame/devtools/PrototypePanel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "scenes/dev/DevSceneBuilders.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes::dev {
namespace {

constexpr kit::ButtonLook kNavButton{"button_background", {200, 64}, "Label"};

using PanelField = engine::Ref<engine::GameObject> PanelController::*;

// The name serves as object name, title and button text: "MainMenu" gives the panel "MainMenu" and
// the button object "GoMainMenu". A new panel needs a row here and a larger array size.
constexpr std::array<std::pair<std::string_view, PanelField>, 6> kPanels{{
    {"MainMenu", &PanelController::m_mainMenu},
    {"RecuitCharacter", &PanelController::m_recuitCharacter},
    {"RecuitDragon", &PanelController::m_recuitDragon},
    {"CharacterStat", &PanelController::m_characterStat},
    {"SelectLevel", &PanelController::m_selectLevel},
    {"MainGame", &PanelController::m_mainGame},
}};

}  // namespace

void BuildPanelControllerScene(engine::Scene& /*scene*/) {
  // Its own root: a second controller destroys its whole object, never the panels.
  auto* controller = engine::GameObject::Create("PanelController")->AddComponent<PanelController>();

  auto* canvas = kit::UiObject("Canvas", nullptr);
  canvas->AddComponent<ui::Canvas>();
  auto* panels = kit::UiObject("Panels", canvas);
  auto* navigation = kit::UiObject("Navigation", canvas);
  for (const auto& [name, field] : kPanels) {
    auto* object = kit::UiObject(name, panels);
    auto* panel = object->AddComponent<PrototypePanel>();
    // Title and visibility belong to this child, so the panel object itself stays active while its
    // content is hidden.
    panel->m_content = kit::UiObject("Content", object);
    kit::AddLabel("Title", panel->m_content.Get(), name);
    // The main menu shows first, as the prototype opened on it.
    panel->m_content->SetActive(field == &PanelController::m_mainMenu);
    controller->*field = object;

    ui::Button* button = kit::AddButton("Go" + std::string(name), navigation, name, kNavButton);
    // The handler holds a Ref to the panel instead of the loop's raw pointer and resolves it at
    // the moment of the click.
    kit::OnClick(button, controller,
                 [target = engine::Ref<engine::GameObject>(object)](PanelController& live) {
                   live.GoToPanel(target.Get());
                 });
  }
  kit::OnClick(kit::AddButton("HideAll", navigation, "HIDE ALL", kNavButton), controller,
               &PanelController::HideAllPanel);
}

}  // namespace scenes::dev
