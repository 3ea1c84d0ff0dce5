#pragma once
// AttributionAppIds: the install-attribution SDK's app id per platform. They are settings of
// the build, read from the engine's settings store so that a build or a tester can set them
// without a code change; unset keys fall back to the ids of the store pages.
#include <string>
#include <string_view>

namespace services {

struct AttributionAppIds {
  static constexpr std::string_view kIosKey = "attribution_ios_app_id";
  static constexpr std::string_view kAndroidKey = "attribution_android_app_id";
  static constexpr std::string_view kDefaultIos = "id0000000000";
  static constexpr std::string_view kDefaultAndroid = "example.quorvane";

  std::string ios;
  std::string android;

  // Reads both ids from the current engine's PlayerPrefs.
  static AttributionAppIds FromSettings();
};

}  // namespace services
