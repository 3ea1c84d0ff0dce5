#include <gtest/gtest.h>

#include "app/ScreenPrinter.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using testing_support::EngineTest;

class ScreenPrinter : public EngineTest {
 protected:
  ScreenPrinter() {
    engine().RegisterScene("Game", [](engine::Scene&) {});
    engine().LoadScene("Game");
    Step();
  }
};

TEST_F(ScreenPrinter, EmptySceneSaysSo) { EXPECT_EQ(app::RenderScreen(engine()), "== Game ==\n(nothing on screen)\n"); }

TEST_F(ScreenPrinter, ShowsControlsAsAnIndentedTreeAndSkipsHiddenParts) {
  auto* canvas = GameObject::Create("Canvas");
  auto* login = GameObject::Create("Login", canvas);
  GameObject::Create("Title", login)->AddComponent<ui::Text>()->text = "<b>Welcome</b>\nback";
  auto* guest = GameObject::Create("Guest", login);
  guest->AddComponent<ui::Image>()->sprite.name = "btn_green";
  guest->AddComponent<ui::Button>();
  GameObject::Create("Label", guest)->AddComponent<ui::Text>()->text = "Play";
  auto* email = GameObject::Create("Email", login)->AddComponent<ui::InputField>();
  email->SetTextWithoutNotify("a@b.c");
  auto* password = GameObject::Create("Password", login)->AddComponent<ui::InputField>();
  password->contentType = ui::InputField::ContentType::Password;
  password->SetTextWithoutNotify("secret");
  auto* remember = GameObject::Create("Remember", login)->AddComponent<ui::Toggle>();
  remember->SetIsOnWithoutNotify(true);
  remember->interactable = false;
  GameObject::Create("Empty", login);  // nothing to show: left out
  auto* off = GameObject::Create("Closed", canvas);
  off->AddComponent<ui::Text>()->text = "hidden";
  off->SetActive(false);
  auto* faded = GameObject::Create("Faded", canvas);
  faded->AddComponent<ui::CanvasGroup>()->SetAlpha(0);
  GameObject::Create("Inside", faded)->AddComponent<ui::Text>()->text = "invisible";

  EXPECT_EQ(app::RenderScreen(engine()),
            "== Game ==\n"
            "Canvas\n"
            "  Login\n"
            "    Title  \"<b>Welcome</b>\\nback\"\n"
            "    Guest  image btn_green  [button]\n"
            "      Label  \"Play\"\n"
            "    Email  [input \"a@b.c\"]\n"
            "    Password  [input \"******\", password]\n"
            "    Remember  [toggle on, disabled]\n");
}

}  // namespace
