#include "platform/engine/Input.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SpriteRenderer.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::Input;
using engine::KeyCode;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;

// What one frame's Update saw.
struct Seen {
  bool tab = false;
  int touches = 0;
  bool rightButton = false;
  Vector2 scroll;
  friend bool operator==(const Seen&, const Seen&) = default;
};

// Records what Input shows each frame, and feeds a Tab press in the Update of one frame.
struct InputProbe : engine::Behaviour {
  std::vector<Seen>* seen;
  int feedInFrame;
  InputProbe(std::vector<Seen>* s, int feedFrame) : seen(s), feedInFrame(feedFrame) {}
  void Update() override {
    seen->push_back({Input::GetKeyDown(KeyCode::Tab), Input::touchCount(), Input::GetMouseButtonDown(1),
                     Input::mouseScrollDelta()});
    if (engine::Time::frameCount() == feedInFrame) Input::FeedKeyDown(KeyCode::Tab);
  }
};

std::vector<bool> TabPerFrame(const std::vector<Seen>& seen) {
  std::vector<bool> out;
  for (const Seen& s : seen) out.push_back(s.tab);
  return out;
}

struct KeyTimingCase {
  const char* name;
  int feedInFrame;      // 0: fed before the first frame
  bool inputUsedEarly;  // Input touched before the first frame, not first inside one
  std::vector<bool> expected;
};
QV_PRINT_CASE(KeyTimingCase, c.name)

class KeyDownTiming : public testing_support::EngineTest, public ::testing::WithParamInterface<KeyTimingCase> {};

TEST_P(KeyDownTiming, KeyIsDownForExactlyTheNextFrame) {
  const KeyTimingCase& c = GetParam();
  std::vector<Seen> seen;
  engine::GameObject::Create("Probe")->AddComponent<InputProbe>(&seen, c.feedInFrame);
  if (c.inputUsedEarly) Input::anyKeyDown();
  if (c.feedInFrame == 0) Input::FeedKeyDown(KeyCode::Tab);
  for (int i = 0; i < 4; ++i) Step();
  EXPECT_EQ(TabPerFrame(seen), c.expected);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Tab));
}

INSTANTIATE_TEST_SUITE_P(
    Input, KeyDownTiming,
    ::testing::Values(KeyTimingCase{"BeforeTheFirstFrame", 0, false, {true, false, false, false}},
                      KeyTimingCase{"DuringTheFrameInputIsFirstUsedIn", 1, false, {false, true, false, false}},
                      KeyTimingCase{"DuringALaterFrame", 2, false, {false, false, true, false}},
                      KeyTimingCase{"DuringAFrameAfterEarlyUse", 2, true, {false, false, true, false}}),
    [](const ::testing::TestParamInfo<KeyTimingCase>& param) { return std::string(param.param.name); });

using InputTest = testing_support::EngineTest;

TEST_F(InputTest, FirstUseInsideAFrameEndHookIsSafeAndKeepsTheTiming) {
  std::vector<bool> tabAtFrameEnd;
  engine().AddFrameEndHook([&tabAtFrameEnd] {
    tabAtFrameEnd.push_back(Input::GetKeyDown(KeyCode::Tab));  // the first use of Input
    if (engine::Time::frameCount() == 1) Input::FeedKeyDown(KeyCode::Tab);
    tabAtFrameEnd.push_back(false);  // touches the hook's own state after Input joined the hooks
  });
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_EQ(tabAtFrameEnd, (std::vector<bool>{false, false, true, false, false, false}));
}

TEST_F(InputTest, TouchesButtonsAndScrollLastOneFrame) {
  std::vector<Seen> seen;
  engine::GameObject::Create("Probe")->AddComponent<InputProbe>(&seen, -1);
  Input::FeedTouch({.fingerId = 3, .position = {10, 20}, .deltaPosition = {}, .phase = TouchPhase::Began, .tapCount = 1});
  Input::FeedMouseButtonDown(1);
  Input::FeedMouseScroll({0, 1});
  Input::FeedMouseScroll({0, 2});
  Step();
  Step();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], (Seen{false, 1, true, {0, 3}}));
  EXPECT_EQ(seen[1], Seen{});
}

TEST_F(InputTest, MousePositionStaysUntilMoved) {
  Input::SetMousePosition({100, 200});
  Step();
  Step();
  EXPECT_EQ(Input::mousePosition(), (Vector2{100, 200}));
}

TEST_F(InputTest, TouchOutOfRangeIsACancelledTouchOfNoFingerAndAWarning) {
  const Touch fed{.fingerId = 2, .position = {5, 6}, .deltaPosition = {1, 0}, .phase = TouchPhase::Moved, .tapCount = 1};
  Input::FeedTouch(fed);
  EXPECT_EQ(Input::GetTouch(0), fed);
  for (int index : {1, -1, 1 << 30}) {
    const Touch t = Input::GetTouch(index);
    EXPECT_EQ(t.fingerId, -1);
    EXPECT_EQ(t.phase, TouchPhase::Canceled);
    EXPECT_TRUE(LogContains("Input::GetTouch(" + std::to_string(index) + ") is out of range"));
  }
}

TEST_F(InputTest, UnknownMouseButtonsAreRefused) {
  Input::FeedMouseButtonDown(3);
  EXPECT_TRUE(LogContains("no mouse button 3"));
  EXPECT_FALSE(Input::GetMouseButtonDown(3));
  EXPECT_FALSE(Input::GetMouseButtonDown(-1));
}

TEST(InputKeyCode, NamesReadBothWays) {
  struct Case {
    const char* name;
    std::optional<KeyCode> key;
  };
  const Case cases[] = {
      {"Tab", KeyCode::Tab},
      {"Return", KeyCode::Return},
      {"return", KeyCode::Return},
      {"KeypadEnter", KeyCode::KeypadEnter},
      {"Q", KeyCode::Q},
      {"q", KeyCode::Q},
      {"1", KeyCode::Alpha1},
      {"Alpha1", KeyCode::Alpha1},
      {"0", KeyCode::Alpha0},
      {"Z", KeyCode::Z},
      {"UpArrow", KeyCode::UpArrow},
      {"DownArrow", KeyCode::DownArrow},
      {"LeftArrow", KeyCode::LeftArrow},
      {"RightArrow", KeyCode::RightArrow},
      {"Backspace", KeyCode::Backspace},
      {"Escape", KeyCode::Escape},
      {"Space", KeyCode::Space},
      {"9", KeyCode::Alpha9},
      {"A", KeyCode::A},
      {"", std::nullopt},
      {"None", std::nullopt},
      {"Tabs", std::nullopt},
      {"!", std::nullopt},
      {"\xc3\xa9", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::KeyCodeFromName(c.name), c.key) << c.name;
  for (int k = static_cast<int>(KeyCode::Backspace); k <= static_cast<int>(KeyCode::Z); ++k) {
    const auto key = static_cast<KeyCode>(k);
    EXPECT_EQ(engine::KeyCodeFromName(engine::KeyCodeName(key)), key) << engine::KeyCodeName(key);
  }
  EXPECT_EQ(engine::KeyCodeName(static_cast<KeyCode>(999)), "Unknown");
}

// ---- world clicks ----

struct ClickRecorder : engine::Behaviour {
  std::vector<std::string>* log;
  std::string label;
  ClickRecorder(std::vector<std::string>* l, std::string name) : log(l), label(std::move(name)) {}
  void OnMouseDown() override { log->push_back(label + " down"); }
  void OnMouseUpAsButton() override { log->push_back(label + " up"); }
};

class InputClickWorld : public testing_support::EngineTest {
 protected:
  static constexpr Vector2 kCentre{540, 960};  // world (0, 0) through the camera below

  InputClickWorld() {
    auto* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>();
  }

  // A one-unit box at the origin, drawn at sortingOrder when one is given.
  engine::GameObject* Target(const std::string& name, std::optional<int> sortingOrder) {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<engine::BoxCollider2D>();
    if (sortingOrder) go->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(*sortingOrder);
    go->AddComponent<ClickRecorder>(&log, name);
    return go;
  }

  std::vector<std::string> log;
};

TEST_F(InputClickWorld, HitsTheObjectDrawnOnTop) {
  struct Case {
    const char* name;
    std::vector<std::optional<int>> orders;  // one target each, created in this order
    const char* hit;
  };
  const Case cases[] = {
      {"highest order wins though made first", {7, 2, 5}, "T0"},
      {"highest order wins though made between", {2, 7, 5}, "T1"},
      {"any renderer is above none", {std::nullopt, -100, std::nullopt}, "T1"},
      {"last found wins a tie", {4, 4, 1}, "T1"},
      {"last found wins without renderers", {std::nullopt, std::nullopt}, "T1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<engine::GameObject*> made;
    for (std::size_t i = 0; i < c.orders.size(); ++i) made.push_back(Target("T" + std::to_string(i), c.orders[i]));
    log.clear();
    engine::GameObject* hit = Input::ClickWorld(kCentre);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), c.hit);
    EXPECT_EQ(log, (std::vector<std::string>{std::string(c.hit) + " down", std::string(c.hit) + " up"}));
    for (auto* go : made) engine::DestroyImmediate(go);
  }
}

TEST_F(InputClickWorld, IgnoresInactiveAndDisabledColliders) {
  Target("Below", 1);
  Target("Inactive", 9)->SetActive(false);
  Target("Disabled", 8)->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(Input::ClickWorld(kCentre)->name(), "Below");
  EXPECT_EQ(log, (std::vector<std::string>{"Below down", "Below up"}));
}

TEST_F(InputClickWorld, DisabledRendererDoesNotLiftItsObject) {
  Target("Below", 1);
  Target("Hidden", 7)->GetComponent<engine::SpriteRenderer>()->SetEnabled(false);
  EXPECT_EQ(Input::ClickWorld(kCentre)->name(), "Below");
}

TEST_F(InputClickWorld, AllDownsComeBeforeAllUpsOnActiveEnabledComponents) {
  auto* go = Target("A", 0);
  go->AddComponent<ClickRecorder>(&log, "A2");
  go->AddComponent<ClickRecorder>(&log, "Off")->SetEnabled(false);
  Input::ClickWorld(kCentre);
  EXPECT_EQ(log, (std::vector<std::string>{"A down", "A2 down", "A up", "A2 up"}));
  EXPECT_EQ(Input::mousePosition(), kCentre);
}

TEST_F(InputClickWorld, MissesAnswerNothing) {
  Target("A", 0);
  EXPECT_EQ(Input::ClickWorld({kCentre.x + 100, kCentre.y}), nullptr);  // the box reaches 96 pixels from the centre
  EXPECT_TRUE(log.empty());
}

TEST_F(InputClickWorld, NoMainCameraMeansNoHitAndAWarning) {
  Target("A", 0);
  engine::FindObjectOfType<engine::Camera>()->SetEnabled(false);
  EXPECT_EQ(Input::ClickWorld(kCentre), nullptr);
  EXPECT_TRUE(LogContains("no main camera"));
  EXPECT_TRUE(log.empty());
}

struct DestroysOnDown : engine::Behaviour {
  void OnMouseDown() override { engine::DestroyImmediate(gameObject()); }
};
struct ThrowsOnDown : engine::Behaviour {
  void OnMouseDown() override { throw std::runtime_error("boom"); }
};

TEST_F(InputClickWorld, HandlersMayDestroyTheObjectOrThrow) {
  auto* thrower = Target("Thrower", 2);
  thrower->AddComponent<ThrowsOnDown>();
  EXPECT_EQ(Input::ClickWorld(kCentre), thrower);
  EXPECT_TRUE(LogContains("Error in OnMouseDown"));
  EXPECT_TRUE(LogContains("boom"));
  EXPECT_EQ(log, (std::vector<std::string>{"Thrower down", "Thrower up"}));

  log.clear();
  auto* doomed = Target("Doomed", 3);
  doomed->AddComponent<DestroysOnDown>();
  doomed->AddComponent<ClickRecorder>(&log, "After");
  EXPECT_EQ(Input::ClickWorld(kCentre), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"Doomed down"}));
}

}  // namespace
