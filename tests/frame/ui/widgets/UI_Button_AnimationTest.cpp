/*
 * Checks that pressing a button logs one line and kicks its scale up and down until it rests at
 * one again. The fixture puts the bounce on a button, and the count of logged lines tells whether
 * a press was heard. The bounce listens only from its first frame, so a step has to come before a
 * press that should count.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/ui/widgets/UI_Button_Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using engine::Vector3;

class ButtonBounce : public testing_support::EngineTest {
 protected:
  ButtonBounce() {
    go_->AddComponent<ui::Button>();
    bounce_ = go_->AddComponent<UI_Button_Animation>();
  }
  bool Press() { return go_->GetComponent<ui::Button>()->Press(); }
  float ScaleX() const { return go_->transform().localScale().x; }
  // Lines add up over a whole test, so the expected counts are totals and not per press.
  int PlayLines() const {
    return static_cast<int>(std::count_if(logLines().begin(), logLines().end(),
                                          [](const auto& l) { return l.text == "Play animation"; }));
  }

  // This initializer runs before the constructor's body, which already adds components to the
  // object.
  GameObject* go_ = GameObject::Create("Button");
  UI_Button_Animation* bounce_ = nullptr;
};

TEST_F(ButtonBounce, EachPressFromTheFirstFrameOnLogsAndPunchesTheScale) {
  Press();
  EXPECT_EQ(PlayLines(), 0) << "not listening before its first frame";
  Step();
  Press();
  EXPECT_EQ(PlayLines(), 1);
  Step(0.025);  // the top of the first of 5 swings of 0.05 s
  EXPECT_NEAR(ScaleX(), 1.1f, 1e-5f);
  Step(0.05);  // the bottom of the second: as deep as the kick goes high, times 4/5
  EXPECT_NEAR(ScaleX(), 0.92f, 1e-5f);
  // The steps add up to 0.025 + 0.05 + 0.175 = 0.25 s, the length of all 5 swings.
  Step(0.175);
  EXPECT_EQ(go_->transform().localScale(), Vector3::one());

  Press();
  EXPECT_EQ(PlayLines(), 2);
  StepFrames(FramesToReach(250'000'000, kStepFrameNs), kStepFrameNs);
  EXPECT_EQ(go_->transform().localScale(), Vector3::one()) << "at 60 fps too, back where it was";
}

TEST_F(ButtonBounce, PressDuringABounceStartsAgainFromTheRestingScale) {
  Step();
  Press();
  Step(0.025);
  EXPECT_NEAR(ScaleX(), 1.1f, 1e-5f);
  Press();
  // No frame has passed since the press, so the press itself must have put the scale back.
  EXPECT_EQ(go_->transform().localScale(), Vector3::one()) << "the first bounce run to its end";
  Step(0.025);
  EXPECT_NEAR(ScaleX(), 1.1f, 1e-5f) << "a whole kick from the resting scale";
  Step(0.225);
  EXPECT_EQ(go_->transform().localScale(), Vector3::one());
  EXPECT_EQ(PlayLines(), 2);
}

TEST_F(ButtonBounce, CopiedButtonBouncesOnItsOwn) {
  Step();
  Press();
  Step(0.025);
  auto* copy = engine::Instantiate(go_);
  // The copy is made in mid-bounce, so it is given a resting scale of its own before its first
  // frame.
  copy->transform().SetLocalScale(Vector3::one());
  Step();
  copy->GetComponent<ui::Button>()->Press();
  EXPECT_NE(go_->transform().localScale(), Vector3::one()) << "the original's bounce runs on";
  EXPECT_EQ(PlayLines(), 2) << "one bounce a press";
  Step(0.25);
  EXPECT_EQ(go_->transform().localScale(), Vector3::one());
  EXPECT_EQ(copy->transform().localScale(), Vector3::one());
}

TEST_F(ButtonBounce, RemovedBouncePressesNothingAndTheButtonStillWorks) {
  Step();
  bool clicked = false;
  go_->GetComponent<ui::Button>()->onClick.AddListener([&] { clicked = true; });
  // The bounce is already listening by now, so its removal has to take the listener off the button
  // too.
  engine::DestroyImmediate(bounce_);
  EXPECT_TRUE(Press());
  EXPECT_TRUE(clicked);
  EXPECT_EQ(PlayLines(), 0);
  Step(0.1);
  EXPECT_EQ(go_->transform().localScale(), Vector3::one());
}

TEST_F(ButtonBounce, WithoutAButtonThereIsNothingToListenTo) {
  auto* bare = GameObject::Create("Label");
  bare->AddComponent<UI_Button_Animation>();
  Step();
  EXPECT_EQ(PlayLines(), 0);
  EXPECT_EQ(bare->transform().localScale(), Vector3::one());
}

}  // namespace
