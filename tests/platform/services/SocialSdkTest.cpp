/*
 * Checks a social SDK whose Init finishes in the next frame and then calls back, whether or not it
 * succeeded. RaiseHide passes its flag straight to the hide callback of the latest Init.
 * Exceptions from either callback are logged and do not reach the caller.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/services/SocialSdk.h"
#include "tests/support/EngineTest.h"

namespace {
using services::SocialSdk;

class SocialSdkTest : public testing_support::EngineTest {
 protected:
  SocialSdk& sdk() { return SocialSdk::Current(); }
  void InitRecording() {
    // Stores what IsInitialized() says during the callback, which shows whether the state was
    // updated before the call.
    sdk().Init([this] { initSawInitialized.push_back(sdk().IsInitialized()); },
               [this](bool isGameShown) { hides.push_back(isGameShown); });
  }
  std::vector<bool> initSawInitialized;
  std::vector<bool> hides;
};

TEST_F(SocialSdkTest, InitCompletesInTheNextFrameBeforeItsCallback) {
  InitRecording();
  EXPECT_FALSE(sdk().IsInitialized());
  EXPECT_TRUE(initSawInitialized.empty());
  Step();
  EXPECT_EQ(initSawInitialized, std::vector<bool>{true});
  EXPECT_TRUE(LogContains("Social SDK: initialised"));
  // A second frame must not bring the callback again.
  Step();
  EXPECT_EQ(initSawInitialized.size(), 1u);
}

TEST_F(SocialSdkTest, FailedInitStillCallsBackWithTheSdkUninitialised) {
  // Set before the step in which initialisation completes. The callback still runs, so callers
  // have to ask IsInitialized() instead of taking the call as success.
  sdk().SetInitFails(true);
  InitRecording();
  Step();
  EXPECT_EQ(initSawInitialized, std::vector<bool>{false});
  EXPECT_TRUE(LogContains("Social SDK: initialisation failed"));
}

TEST_F(SocialSdkTest, AppActivationsAreCountedAndLogged) {
  sdk().ActivateApp();
  sdk().ActivateApp();
  EXPECT_EQ(sdk().appActivations(), 2);
  EXPECT_TRUE(LogContains("Social SDK: app activated"));
}

TEST_F(SocialSdkTest, RaisedHideReachesTheCallbackOfTheLastInit) {
  sdk().RaiseHide(false);  // before any Init: nobody to tell
  InitRecording();
  sdk().RaiseHide(false);
  sdk().RaiseHide(true);
  EXPECT_EQ(hides, (std::vector<bool>{false, true}));
}

TEST_F(SocialSdkTest, ThrowingCallbacksAreLoggedAndLeaveTheSdkInitialised) {
  // Both callbacks throw: the first during Step, the second inside RaiseHide. The SDK stays
  // initialised after both.
  sdk().Init([] { throw std::runtime_error("init broke"); },
             [](bool) { throw std::runtime_error("hide broke"); });
  Step();
  sdk().RaiseHide(false);
  EXPECT_TRUE(sdk().IsInitialized());
  EXPECT_TRUE(LogContains("Social SDK: error in the init callback: init broke"));
  EXPECT_TRUE(LogContains("Social SDK: error in the hide callback: hide broke"));
}

TEST_F(SocialSdkTest, SecondInitIsWarnedAndReplacesTheCallbacks) {
  InitRecording();
  Step();
  int secondInit = 0;
  // The warning is logged by the call itself, before the next frame. The null hide callback also
  // replaces the recording one, so RaiseHide(true) below reaches nobody and hides stays empty.
  sdk().Init([&] { ++secondInit; }, nullptr);
  EXPECT_TRUE(LogContains("Social SDK: Init called again after the SDK was initialised"));
  Step();
  sdk().RaiseHide(true);
  EXPECT_EQ(secondInit, 1);
  // The callback of the first Init is not called again when the second completes.
  EXPECT_EQ(initSawInitialized.size(), 1u);
  EXPECT_TRUE(hides.empty());
  EXPECT_EQ(sdk().initCalls(), 2);
}

}  // namespace
