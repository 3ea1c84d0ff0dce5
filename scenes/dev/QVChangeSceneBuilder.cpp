/*
 * Builds a test scene for QVChangeScene: a stack of titled screens that start hidden, and a row of
 * buttons that each send one name to Click_GoScene. The first table ties screen names to the
 * prototype's fields, the second lists the names the buttons send. The builder never switches
 * screens itself; it fills the references and leaves the choice to the prototype.
 */
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "frame/devtools/QVChangeScene.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "scenes/dev/DevSceneBuilders.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes::dev {
namespace {

constexpr kit::ButtonLook kNavButton{"button_background", {200, 64}, "Label"};

using Screen = engine::Ref<engine::GameObject> QVChangeScene::*;

// The fourteen screens, by the names Click_GoScene takes.
constexpr std::array<std::pair<std::string_view, Screen>, 14> kScreens{{
    {"startScene", &QVChangeScene::startScene},
    {"menuScene", &QVChangeScene::menuScene},
    {"selectDragonScene", &QVChangeScene::selectDragonScene},
    {"DragonDetailScene", &QVChangeScene::DragonDetailScene},
    {"selectEvilScene", &QVChangeScene::selectEvilScene},
    {"EvilDetailScene", &QVChangeScene::EvilDetailScene},
    {"beforePlayScene", &QVChangeScene::beforePlayScene},
    {"winScene", &QVChangeScene::winScene},
    {"loseScene", &QVChangeScene::loseScene},
    {"playSceneNextPhase", &QVChangeScene::playSceneNextPhase},
    {"playerInfoScene", &QVChangeScene::playerInfoScene},
    {"RecruitPlayerScene", &QVChangeScene::RecruitPlayerScene},
    {"ShopScene", &QVChangeScene::ShopScene},
    {"DragonOpenScene", &QVChangeScene::DragonOpenScene},
}};

// Every name Click_GoScene acts on, one button each ("GomenuScene", "GoOpenPopupResult", ...).
constexpr std::array<std::string_view, 17> kDestinations{
    "menuScene",          "selectDragonScene",   "DragonDetailScene",
    "selectEvilScene",    "EvilDetailScene",     "winScene",
    "loseScene",          "playSceneNextPhase",  "playerInfoScene",
    "RecruitPlayerScene", "ShopScene",           "beforePlayScene",
    "showPopupResult",    "OpenDragonOpenScene", "CloseDragonOpenScene",
    "OpenPopupResult",    "ClosePopupResult"};

}  // namespace

void BuildQVChangeScene(engine::Scene& /*scene*/) {
  auto* canvas = kit::UiObject("Canvas", nullptr);
  canvas->AddComponent<ui::Canvas>();
  auto* prototype = canvas->AddComponent<QVChangeScene>();

  // Twelve of the seventeen destinations repeat a screen name from the first table. The other five
  // are popup and open/close commands, and startScene and DragonOpenScene have no button under
  // their plain names.
  auto* screens = kit::UiObject("Screens", canvas);
  for (const auto& [name, field] : kScreens) {
    auto* screen = kit::UiObject(name, screens);
    kit::AddLabel("Title", screen, name);
    // Hidden until the prototype's first frame shows the start screen.
    screen->SetActive(false);
    // Writes through the row's member pointer, so each screen lands in its own field without a
    // line of code per screen.
    prototype->*field = screen;
  }

  auto* navigation = kit::UiObject("Navigation", canvas);
  for (std::string_view destination : kDestinations) {
    // The explicit std::string is needed because a literal and a string_view cannot be joined with
    // +.
    ui::Button* button = kit::AddButton("Go" + std::string(destination), navigation, destination, kNavButton);
    // The view is captured by value. It points at a string literal, which lives as long as the
    // program, so the handler can use it long after this loop has ended.
    kit::OnClick(button, prototype, [destination](QVChangeScene& live) { live.Click_GoScene(destination); });
  }
}

}  // namespace scenes::dev
