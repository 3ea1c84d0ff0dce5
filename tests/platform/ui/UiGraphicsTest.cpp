/*
 * Builds small object trees and checks how UI values that are set turn into the values read back:
 * image fill, native size, stripped rich text, rectangle geometry and group alpha. Components come
 * from GameObject::Create followed by AddComponent, and geometry cases depend on the parent having
 * its own RectTransform with a known size. The four fixture names alias one class and serve to
 * give the tests separate suite names.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichTextEscape.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using engine::Rect;
using engine::Vector2;

using UiImage = testing_support::EngineTest;
using UiText = testing_support::EngineTest;
using UiRectTransform = testing_support::EngineTest;
using UiCanvasGroup = testing_support::EngineTest;

// NaN compares false with everything, so a clamp built on comparisons can let it through; that is
// why it gets rows of its own.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST_F(UiImage, FillAmountIsClampedAndNaNReadsAsZero) {
  auto* image = GameObject::Create("Cooldown")->AddComponent<ui::Image>();
  EXPECT_EQ(image->fillAmount(), 1) << "starts full";
  struct Case {
    float input, expected;
  };
  // One image serves all rows, so each row overwrites the last. Infinity counts as an ordinary
  // out-of-range value and ends at 1 or 0, while NaN has no nearest end and reads as 0.
  for (const Case& c :
       {Case{0.3f, 0.3f}, Case{-0.5f, 0}, Case{1.5f, 1}, Case{kNaN, 0}, Case{kInf, 1}, Case{-kInf, 0}}) {
    SCOPED_TRACE(c.input);
    image->SetFillAmount(c.input);
    EXPECT_EQ(image->fillAmount(), c.expected);
  }
}

TEST_F(UiImage, SetNativeSizeTakesTheSpriteSizeEvenWhenStretched) {
  auto* parent = GameObject::Create("Panel");
  parent->AddComponent<ui::RectTransform>()->sizeDelta = {400, 300};
  auto* go = GameObject::Create("Icon", parent);
  auto* rect = go->AddComponent<ui::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  auto* image = go->AddComponent<ui::Image>();
  image->sprite = {"icon_gold", {64, 32}};

  // Size is the parent's size times the anchor span plus sizeDelta. With the anchors still at 0 to
  // 1, a sizeDelta of 64 would give a width of 400 + 64 = 464, so reading 64 back shows that the
  // call also removes the stretch.
  EXPECT_TRUE(image->SetNativeSize());
  EXPECT_EQ(rect->sizeDelta, (Vector2{64, 32}));
  EXPECT_EQ(rect->rect().width, 64);
  EXPECT_EQ(rect->rect().height, 32);
}

TEST_F(UiImage, SetNativeSizeNeedsASpriteAndARectTransform) {
  auto* bare = GameObject::Create("Bare")->AddComponent<ui::Image>();
  bare->sprite = {"icon", {10, 10}};
  EXPECT_FALSE(bare->SetNativeSize());

  auto* go = GameObject::Create("NoSprite");
  auto* rect = go->AddComponent<ui::RectTransform>();
  auto* empty = go->AddComponent<ui::Image>();
  EXPECT_FALSE(empty->SetNativeSize());
  EXPECT_EQ(rect->sizeDelta, (Vector2{100, 100})) << "left as it was";
}

TEST_F(UiText, PlainTextStripsTagsButKeepsTheTextAsWritten) {
  struct Case {
    const char* text;
    const char* plain;
  };
  // A tag is removed when its name is known and its value well formed; anything else stays as
  // literal text, such as an empty size value, an unknown name or a line break inside the
  // brackets. Inside noparse, tags survive until the closing tag, or to the end if there is none.
  const Case cases[] = {
      {"<b>Gold</b> x<size=20>5</size>", "Gold x5"},
      {"<color=#ff0000ff>Rare</color>", "Rare"},
      {"HP < 50 and > 10", "HP < 50 and > 10"},
      {"a<3 b>", "a<3 b>"},
      {"unclosed <b", "unclosed <b"},
      {"<i>two\nlines <b</i>", "two\nlines <b"},
      {"<size=70%>+1 Stamina In\n<size=100%>28:48", "+1 Stamina In\n28:48"},
      {"<hello> and <b >", "<hello> and <b >"},
      {"<size=>x</bold>", "<size=>x</bold>"},
      {"<color=red\n>x", "<color=red\n>x"},
      {"<noparse><b>x</b></noparse><i>y</i>", "<b>x</b>y"},
      {"a<noparse><color=#f00>never closed", "a<color=#f00>never closed"},
      {"", ""},
  };
  auto* text = GameObject::Create("Label")->AddComponent<ui::Text>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    text->text = c.text;
    EXPECT_EQ(text->PlainText(), c.plain);
    EXPECT_EQ(text->text, c.text);
  }
  text->text = "<b>raw</b>";
  text->supportRichText = false;
  EXPECT_EQ(text->PlainText(), "<b>raw</b>") << "without rich text the tags are shown";
}

// A player's text put into a rich-text line reads back exactly as typed, whatever tags it holds.
TEST_F(UiText, EscapedTextReadsBackAsTyped) {
  // The third entry would break an escape that merely wrapped the text in noparse: its own closing
  // tag would end the wrapper early and the bold tags after it would be stripped.
  const char* typed[] = {
      "<color=#FF0000>admin</color>", "<size=300>BIG", "</noparse><b>out</b>", "<noparse>", "a < b <3",
      "<link=\"x\">click</link> <sprite=1>", "plain", "",
  };
  auto* text = GameObject::Create("Line")->AddComponent<ui::Text>();
  for (const char* t : typed) {
    SCOPED_TRACE(t);
    text->text = "<color=#FFEB04>" + ui::EscapeRichText(t) + "</color>";
    EXPECT_EQ(text->PlainText(), t);
  }
}

TEST_F(UiRectTransform, RectSizeFollowsSizeDeltaAnchorsAndPivot) {
  auto* canvas = GameObject::Create("Canvas");
  auto* root = canvas->AddComponent<ui::RectTransform>();
  root->sizeDelta = {800, 600};
  EXPECT_EQ(root->rect(), (Rect{-400, -300, 800, 600}));

  auto* bar = GameObject::Create("Bar", canvas)->AddComponent<ui::RectTransform>();
  bar->anchorMin = {0, 1};
  bar->anchorMax = {1, 1};  // stretched across the top
  bar->sizeDelta = {-20, 50};
  bar->pivot = {0, 1};
  // Width is 800 * (1 - 0) - 20 = 780 and height is 600 * 0 + 50 = 50. The rectangle is measured
  // from the pivot, so pivot (0, 1) puts x at 0 and y at -50.
  EXPECT_EQ(bar->rect(), (Rect{0, -50, 780, 50}));

  bar->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Horizontal, 300);
  bar->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, 40);
  EXPECT_EQ(bar->rect().width, 300);
  EXPECT_EQ(bar->rect().height, 40);
  // The setters solve for sizeDelta and leave the anchors alone: 300 - 800 = -500 across, and 40 -
  // 0 = 40 down, where the anchors span nothing.
  EXPECT_EQ(bar->sizeDelta, (Vector2{-500, 40}));
}

TEST_F(UiCanvasGroup, AlphaIsClampedAndNaNReadsAsZero) {
  auto* group = GameObject::Create("Panel")->AddComponent<ui::CanvasGroup>();
  struct Case {
    float input, expected;
  };
  for (const Case& c : {Case{0.5f, 0.5f}, Case{-1, 0}, Case{2, 1}, Case{kNaN, 0}}) {
    SCOPED_TRACE(c.input);
    group->SetAlpha(c.input);
    EXPECT_EQ(group->alpha(), c.expected);
  }
}

}  // namespace
