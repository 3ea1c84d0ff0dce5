/*
 * Checks the locally stored player settings and the choice of backend endpoint. The LocalSettings
 * tests go through the DragonDefine and GameConfig accessors on one side and raw PlayerPrefs keys
 * on the other, so both the defaults and the storage format are pinned. The Environment tests work
 * on the static fields of Constant: LoadEndpointSettings fills the blocks per environment, and
 * ChooseEnvironment then puts one block into the current fields. Since those fields are shared by
 * the whole process, the fixture blanks the current ones before each test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "frame/Constant.h"
#include "frame/DragonDefine.h"
#include "frame/GameConfig.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SavedEndpoints.h"

namespace {
using engine::PlayerPrefs;
using testing_support::EngineTest;

using LocalSettings = EngineTest;

TEST_F(LocalSettings, DefaultsWhenNeverWritten) {
  EXPECT_EQ(DragonDefine::GetSpeedUp(), 1);
  EXPECT_TRUE(DragonDefine::GetBackgroundMusicEnable());
  EXPECT_TRUE(DragonDefine::GetSFXMusicEnable());
  EXPECT_FLOAT_EQ(DragonDefine::GetBackgroundMusicVolume(), 1);
  EXPECT_FLOAT_EQ(DragonDefine::GetSFXMusicVolume(), 1);
  EXPECT_EQ(GameConfig::GetAccountIDLocal(), "");
  EXPECT_EQ(GameConfig::GetIDLocal(), "");
  EXPECT_EQ(GameConfig::GetReferralCodeNoti(), 0);
}

TEST_F(LocalSettings, WritesGoUnderTheirKeys) {
  DragonDefine::SetSpeedUp(4);
  DragonDefine::SetBackgroundMusicVolume(0.25f);
  DragonDefine::SetSFXMusicEnable(false);
  GameConfig::SetAccountIDLocal("1234567890123456");
  GameConfig::SetIDLocal("6543210987654321");
  GameConfig::SetReferralCodeNoti(3);
  // Reads the raw keys instead of the getters, because a key renamed in both setter and getter
  // would still round-trip while values already stored under the old key were lost.
  EXPECT_EQ(PlayerPrefs::GetInt("SpeedUpKey"), 4);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("BackgroundMusicVolume"), 0.25f);
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(PlayerPrefs::GetInt("SFXMusic", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetString("ACCOUNT_ID_LOCAL_222"), "1234567890123456");
  EXPECT_EQ(PlayerPrefs::GetString("ID_KEY_LOCAL_122"), "6543210987654321");
  EXPECT_EQ(PlayerPrefs::GetInt("REFERRAL_NOTI_NUMBER_3"), 3);
}

// The getters compare with 1 and do not test for nonzero, so a stored 2 or -1 reads as off.
TEST_F(LocalSettings, OnlyAStoredOneMeansOn) {
  const struct {
    int stored;
    bool on;
  } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
  for (const auto& c : cases) {
    PlayerPrefs::SetInt("BackgroundMusic", c.stored);
    PlayerPrefs::SetInt("SFXMusic", c.stored);
    EXPECT_EQ(DragonDefine::GetBackgroundMusicEnable(), c.on) << c.stored;
    EXPECT_EQ(DragonDefine::GetSFXMusicEnable(), c.on) << c.stored;
  }
}

class Environment : public EngineTest {
 protected:
  void SetUp() override {
    Constant::backend_scheme = Constant::backend_host = Constant::backend_serverKey = Constant::heroPageURL = "";
    Constant::backend_port = 0;
  }
  // Constructed with the fixture, so it exists before SetUp blanks the fields, and it is destroyed
  // after the test body has run.
  testing_support::SavedEndpoints savedEndpoints;
};

// Later flags stay on in the rows to show precedence: with main off and both test and dev on, the
// test block must win.
TEST_F(Environment, FirstFlagSetInMainTestDevOrderPicksTheBlock) {
  const struct {
    bool main, test, dev;
    const std::string* key;
  } cases[] = {{true, true, true, &Constant::backend_serverKey_mainnet},
               {false, true, true, &Constant::backend_serverKey_test},
               {false, false, true, &Constant::backend_serverKey_dev}};
  for (const auto& c : cases) {
    Constant::ChooseEnvironment(c.main, c.test, c.dev);
    EXPECT_EQ(Constant::backend_serverKey, *c.key);
  }
}

// SetUp has already emptied the fields, so these values hold as long as a call without flags
// copies no block.
TEST_F(Environment, NoFlagLeavesTheCurrentBlockEmpty) {
  Constant::ChooseEnvironment(false, false, false);
  EXPECT_EQ(Constant::backend_scheme, "");
  EXPECT_EQ(Constant::backend_host, "");
  EXPECT_EQ(Constant::backend_port, 0);
  EXPECT_EQ(Constant::backend_serverKey, "");
  EXPECT_EQ(Constant::heroPageURL, "");
}

TEST_F(Environment, BlocksComeFromTheSettingsFileAndABadFileChangesNothing) {
  const std::string keyBefore = Constant::backend_serverKey_test;
  const auto good = dataDir() / "endpoints.json";
  std::ofstream(good) << R"({"mainnet":{"host":"game.example","port":443,"serverKey":"k-from-file"}})";
  ASSERT_TRUE(Constant::LoadEndpointSettings(good));
  // Choosing comes after loading, so that the current fields take the mainnet values just read
  // from the file.
  Constant::ChooseEnvironment(true, false, false);
  EXPECT_EQ(Constant::backend_host, "game.example");
  EXPECT_EQ(Constant::backend_port, 443);
  EXPECT_EQ(Constant::backend_serverKey, "k-from-file");
  EXPECT_EQ(Constant::backend_serverKey_test, keyBefore) << "blocks the file leaves out keep their values";

  const auto bad = dataDir() / "bad.json";
  // The mainnet part is well formed, but the test port is a string and not a number. That one
  // error rejects the whole file, so the mainnet host stays the one from the good file.
  std::ofstream(bad) << R"({"mainnet":{"host":"other.example"},"test":{"port":"443"}})";
  EXPECT_FALSE(Constant::LoadEndpointSettings(bad));
  EXPECT_EQ(Constant::backend_host_mainnet, "game.example") << "nothing is taken from a bad file";
  EXPECT_TRUE(LogContains("test.port must be 1..65535"));
  EXPECT_FALSE(LogContains("k-from-file")) << "server keys are never logged";
}

}  // namespace
