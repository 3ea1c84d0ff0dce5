#pragma once
// The "get_lastest_version" reply: the app versions, the per-platform starter-pack switch
// and the environment for older builds. Codec: engine JSON utility (exact keys only).
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <string>

// The values of TestEnviroment.env.
enum class ENV { Mainnet = 0, Testdev = 1, Demo = 2, Dev = 3 };
BOOST_DESCRIBE_ENUM(ENV, Mainnet, Testdev, Demo, Dev)

struct TestEnviroment {  // engine JSON utility
  std::string version;  // a build older than this is to use env
  int env = 0;          // an ENV value
};
BOOST_DESCRIBE_STRUCT(TestEnviroment, (), (version, env))

struct CheckAndroid {  // engine JSON utility
  bool isOpeningStarterPackage = false;
  TestEnviroment testEnvironment;
};
BOOST_DESCRIBE_STRUCT(CheckAndroid, (), (isOpeningStarterPackage, testEnvironment))

struct CheckIOS {  // engine JSON utility
  bool isOpeningStarterPackage = false;
  TestEnviroment testEnvironment;
};
BOOST_DESCRIBE_STRUCT(CheckIOS, (), (isOpeningStarterPackage, testEnvironment))

struct CheckConfig {  // engine JSON utility
  CheckAndroid android;
  CheckIOS ios;
};
BOOST_DESCRIBE_STRUCT(CheckConfig, (), (android, ios))

struct VersionGame {  // engine JSON utility
  std::string android;
  std::string ios;
  std::string webgl;
  CheckConfig config;
};
BOOST_DESCRIBE_STRUCT(VersionGame, (), (android, ios, webgl, config))

struct LastestVersion {  // engine JSON utility
  std::string status;
  std::string messsage;  // the server's spelling, three s
  VersionGame data;
};
BOOST_DESCRIBE_STRUCT(LastestVersion, (), (status, messsage, data))
