/*
 * Reads the two ids from the settings store on each call and keeps no copy between calls.
 */
#include "platform/services/AttributionAppIds.h"

#include "platform/engine/PlayerPrefs.h"

namespace services {

AttributionAppIds AttributionAppIds::FromSettings() {
  return {engine::PlayerPrefs::GetString(kIosKey, kDefaultIos),
          engine::PlayerPrefs::GetString(kAndroidKey, kDefaultAndroid)};
}

}  // namespace services
