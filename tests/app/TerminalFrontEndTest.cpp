#include <gtest/gtest.h>

#include <deque>
#include <sstream>
#include <utility>

#include "app/TerminalFrontEnd.h"
#include "platform/engine/Input.h"
#include "platform/engine/Touch.h"
#include "platform/engine/Application.h"
#include "platform/ui/Text.h"
#include "tests/app/RawControlBytes.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using testing_support::EngineTest;

// Lines as a player types them: each comes in once the engine's unscaled clock, counted
// from the start of the run, reaches its time.
class TypedLines final : public app::CommandSource {
 public:
  struct Line {
    double at;  // seconds
    std::string text;
  };
  TypedLines(engine::Engine& engine, std::vector<Line> lines)
      : engine_(engine), startNs_(engine.unscaledTimeNs()), lines_(lines.begin(), lines.end()) {}
  std::optional<std::string> Next() override {
    if (lines_.empty() || engine_.unscaledTimeNs() - startNs_ < engine::SecondsToNs(lines_.front().at)) {
      return std::nullopt;
    }
    std::string text = std::move(lines_.front().text);
    lines_.pop_front();
    return text;
  }
  bool finished() const override { return lines_.empty(); }

 private:
  engine::Engine& engine_;
  std::int64_t startNs_;
  std::deque<Line> lines_;
};

class TerminalFrontEnd : public EngineTest {
 protected:
  static constexpr double kGiveUpSeconds = 60;

  TerminalFrontEnd() {
    engine().RegisterScene("Game", [](engine::Scene&) {});
    engine().LoadScene("Game");
    Step();
  }

  // Runs a front end on the lines in frames of the wall clock's length, without sleeping;
  // answers the seconds of unscaled time the run took. A run still going after a minute is
  // ended by the game's own quit, so a front end that never reads its quit fails rather
  // than hangs.
  double RunOn(std::vector<TypedLines::Line> lines) {
    const std::int64_t startNs = engine().unscaledTimeNs();
    app::TerminalFrontEnd frontEnd(
        engine(), std::make_unique<TypedLines>(engine(), std::move(lines)), out, [&] {
          engine().StepNs(kWallClockFrameNs);
          if (engine().unscaledTimeNs() - startNs > engine::SecondsToNs(kGiveUpSeconds))
            engine::Application::Quit();
        });
    for (const std::string& line : logLinesToKeep) frontEnd.RememberLogLine(line);
    EXPECT_EQ(frontEnd.Run(), 0);
    return static_cast<double>(engine().unscaledTimeNs() - startNs) / 1e9;
  }

  std::ostringstream out;
  std::vector<std::string> logLinesToKeep;
};

TEST_F(TerminalFrontEnd, AQuitTypedDuringAWaitEndsItAndOtherLinesWaitTheirTurn) {
  struct Case {
    const char* what;
    std::vector<TypedLines::Line> lines;
    double endsAt;  // seconds into the run
  };
  const Case cases[] = {
      {"a quit typed during a long wait ends it", {{0, "wait 3600"}, {1, "quit"}}, 1},
      {"exit does too", {{0, "wait 3600"}, {1, "exit"}}, 1},
      {"a quit typed after other lines during a wait", {{0, "wait 3600"}, {0.5, "screen"}, {1, " quit "}}, 1},
      {"a quit already in when the wait began runs after it", {{0, "wait 2"}, {0, "quit"}}, 2},
      {"a line typed during a wait runs after it", {{0, "wait 2"}, {0.5, "wait 1"}}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double took = RunOn(c.lines);
    EXPECT_GE(took, c.endsAt);
    EXPECT_LT(took, c.endsAt + 0.1);
  }
}

// A drag reaches the game as one finger's touches, one a frame: down, the moves, up, and the
// next command only after them.
TEST_F(TerminalFrontEnd, ADragFeedsItsTouchesOneAFrameBeforeTheNextCommand) {
  struct Finger : engine::Behaviour {
    std::vector<engine::Touch> seen;
    void Update() override {
      if (engine::Input::touchCount() > 0) seen.push_back(engine::Input::GetTouch(0));
    }
  };
  auto* finger = engine::GameObject::Create("Finger")->AddComponent<Finger>();
  RunOn({{0, "drag 100 200 900 600"}, {0, "quit"}});
  ASSERT_EQ(finger->seen.size(), static_cast<std::size_t>(app::CommandInterpreter::kDragFrames));
  EXPECT_EQ(finger->seen.front().phase, engine::TouchPhase::Began);
  EXPECT_EQ(finger->seen.front().position, (engine::Vector2{100, 200}));
  for (std::size_t i = 1; i + 1 < finger->seen.size(); ++i) {
    EXPECT_EQ(finger->seen[i].phase, engine::TouchPhase::Moved) << i;
    EXPECT_FLOAT_EQ(finger->seen[i].deltaPosition.x, 100) << i;
    EXPECT_FLOAT_EQ(finger->seen[i].deltaPosition.y, 50) << i;
  }
  EXPECT_EQ(finger->seen[finger->seen.size() - 2].position, (engine::Vector2{900, 600}));
  EXPECT_EQ(finger->seen.back().phase, engine::TouchPhase::Ended);
  EXPECT_EQ(finger->seen.back().position, (engine::Vector2{900, 600}));
}

// Whatever the front end echoes or passes on (a command it refuses, a link the game opened,
// a log line) shows its control bytes as escapes, as the screen does.
TEST_F(TerminalFrontEnd, EchoesLinksAndLogLinesWithoutARawControlByte) {
  using testing_support::kHostileText;
  GameObject::Create(kHostileText)->AddComponent<ui::Text>()->text = kHostileText;
  engine::Application::OpenURL("https://game.example/profile/" + kHostileText);
  logLinesToKeep = {"Chat from " + kHostileText};
  RunOn({{0, "tap " + kHostileText},
         {0, "type " + kHostileText + " hi"},
         {0, "key " + kHostileText},
         {0, "wait " + kHostileText},
         {0, kHostileText},
         {0, "screen"},
         {0, "log"},
         {0, "quit"}});

  const std::string written = out.str();
  EXPECT_EQ(testing_support::RawControlBytes(written), "");
  const std::string& shown = testing_support::kHostileTextShown;
  for (const std::string& line :
       {"opened URL: https://game.example/profile/" + shown, "tap: " + shown + " has nothing to tap",
        "type: " + shown + " is not an input field", "key: unknown key " + shown,
        "wait: expected a number of seconds, got \"" + shown + "\"",
        "unknown command: " + shown + " (try help)", "Chat from " + shown}) {
    EXPECT_NE(written.find(line + "\n"), std::string::npos) << line;
  }
}

}  // namespace
