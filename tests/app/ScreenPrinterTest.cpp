/*
 * Builds small object trees and compares the text rendered from them with the full expected
 * screen, indentation included. The fixture loads an empty scene, so each expected screen starts
 * with the same header. The tests move from the tree layout and hidden objects to how a label's
 * text is shown, and end with names and texts full of control bytes.
 */
#include <gtest/gtest.h>

#include "app/ScreenPrinter.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/app/RawControlBytes.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using testing_support::EngineTest;

class ScreenPrinter : public EngineTest {
 protected:
  // The scene is registered before it is loaded by name, and a frame is stepped before a test adds
  // its objects.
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
  // The tags vanish and the second line lines up under the first character of the text: 4 columns
  // of indent, 5 for "Title", 2 spaces and the quote make 12.
  GameObject::Create("Title", login)->AddComponent<ui::Text>()->text = "<b>Welcome</b>\nback";
  auto* guest = GameObject::Create("Guest", login);
  guest->AddComponent<ui::Image>()->sprite.name = "btn_green";
  guest->AddComponent<ui::Button>();
  GameObject::Create("Label", guest)->AddComponent<ui::Text>()->text = "Play";
  auto* email = GameObject::Create("Email", login)->AddComponent<ui::InputField>();
  email->SetTextWithoutNotify("a@b.c");
  auto* password = GameObject::Create("Password", login)->AddComponent<ui::InputField>();
  // A password is shown as one asterisk per character, so "secret" gives six and the text itself
  // stays off the screen.
  password->contentType = ui::InputField::ContentType::Password;
  password->SetTextWithoutNotify("secret");
  auto* remember = GameObject::Create("Remember", login)->AddComponent<ui::Toggle>();
  remember->SetIsOnWithoutNotify(true);
  remember->interactable = false;
  GameObject::Create("Empty", login);  // nothing to show: left out
  auto* off = GameObject::Create("Closed", canvas);
  off->AddComponent<ui::Text>()->text = "hidden";
  // An inactive object is left out even though it has text to show.
  off->SetActive(false);
  auto* faded = GameObject::Create("Faded", canvas);
  // An alpha of 0 on the group hides its descendants too: Inside is active and has text, yet
  // neither object is printed.
  faded->AddComponent<ui::CanvasGroup>()->SetAlpha(0);
  GameObject::Create("Inside", faded)->AddComponent<ui::Text>()->text = "invisible";

  EXPECT_EQ(app::RenderScreen(engine()),
            "== Game ==\n"
            "Canvas\n"
            "  Login\n"
            "    Title  \"Welcome\n"
            "            back\"\n"
            "    Guest  image btn_green  [button]\n"
            "      Label  \"Play\"\n"
            "    Email  [input \"a@b.c\"]\n"
            "    Password  [input \"******\", password]\n"
            "    Remember  [toggle on, disabled]\n");
}

// A label is printed as a player reads it; the label itself keeps its tags as written.
TEST_F(ScreenPrinter, LabelsShowTheirTextAsAPlayerReadsIt) {
  struct Case {
    const char* what;
    const char* object;
    std::string text;
    bool richText;
    std::string shown;  // the object's lines under "Canvas"
  };
  // Continuation lines are indented by characters: in the last row 2 of indent, 5 for the name, 2
  // spaces and the quote make 10, although the name takes 6 bytes. A literal backslash and n in a
  // label also breaks the line, and a final break leaves the closing quote on a line of its own.
  const Case cases[] = {
      {"the stamina countdown", "Cooldown", "<size=70%>+1 Stamina In\n<size=100%>28:48", true,
       "  Cooldown  \"+1 Stamina In\n"
       "             28:48\"\n"},
      {"a line break written out", "Mail", "Line one\\nLine two\\n", true,
       "  Mail  \"Line one\n"
       "         Line two\n"
       "         \"\n"},
      {"colour, bold and italic", "Loot", "<color=#ff0000ff>Rare</color> <b>sword</b> <i>+3</i>", true,
       "  Loot  \"Rare sword +3\"\n"},
      {"what is no tag stays as typed", "Chat", "I <3 you, a < b, <hello>, <b", true,
       "  Chat  \"I <3 you, a < b, <hello>, <b\"\n"},
      {"rich text off", "Raw", "<b>raw</b>", false, "  Raw  \"<b>raw</b>\"\n"},
      {"quotes escaped", "Say", "say \"hi\"", true, "  Say  \"say \\\"hi\\\"\"\n"},
      {"indent counts characters, not bytes", "H\xC3\xA9ros", "a\nb", true,
       "  H\xC3\xA9ros  \"a\n"
       "          b\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* canvas = GameObject::Create("Canvas");
    auto* label = GameObject::Create(c.object, canvas)->AddComponent<ui::Text>();
    label->text = c.text;
    label->supportRichText = c.richText;
    EXPECT_EQ(app::RenderScreen(engine()), "== Game ==\nCanvas\n" + c.shown);
    EXPECT_EQ(label->text, c.text) << "the label keeps what was written";
    // The canvas has to go before the next row, or its label would show up in that row's screen as
    // well.
    engine::DestroyImmediate(canvas);
  }
}

// The button is printed after the closing quote, on the last line of the label and not the first.
TEST_F(ScreenPrinter, PartsAfterALabelOfSeveralLinesFollowItsLastLine) {
  auto* go = GameObject::Create("Claim");
  go->AddComponent<ui::Text>()->text = "Claim\nnow";
  go->AddComponent<ui::Button>();
  EXPECT_EQ(app::RenderScreen(engine()),
            "== Game ==\n"
            "Claim  \"Claim\n"
            "        now\"  [button]\n");
}

// Names and texts come from players and the server; none of their control bytes may reach
// the terminal, while the label's own line breaks still do.
TEST_F(ScreenPrinter, HostileNamesAndTextsArePrintedWithoutARawControlByte) {
  using testing_support::kHostileText;
  auto* canvas = GameObject::Create("Canvas");
  auto* player = GameObject::Create(kHostileText, canvas);
  player->AddComponent<ui::Text>()->text = "Hi " + kHostileText + "\nsecond line";
  player->AddComponent<ui::Image>()->sprite.name = kHostileText;
  auto* chat = GameObject::Create("Chat", canvas)->AddComponent<ui::InputField>();
  // A line break in an input field is printed as the escape \n, unlike one in a label, which
  // really starts a new line.
  chat->SetTextWithoutNotify(kHostileText + "\n");

  const std::string screen = app::RenderScreen(engine());
  EXPECT_EQ(testing_support::RawControlBytes(screen), "");
  const std::string& shown = testing_support::kHostileTextShown;
  // The indent is measured on the escaped name, which is 51 characters long: 2 of indent, 51, 2
  // spaces and the quote make 56.
  const std::string underTheLabel(56, ' ');
  EXPECT_EQ(screen, "== Game ==\nCanvas\n"
                    "  " + shown + "  \"Hi " + shown + "\n" +
                    underTheLabel + "second line\"  image " + shown + "\n" +
                    "  Chat  [input \"" + shown + "\\n\"]\n");
}

}  // namespace
