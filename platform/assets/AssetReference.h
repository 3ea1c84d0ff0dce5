#pragma once
// AssetReference: what a scene lists to name a remote asset. It is only a key into the
// authored content registered with RemoteAssets; no code is ever downloaded.
#include <string>

namespace assets {

struct AssetReference {
  std::string key;
  friend bool operator==(const AssetReference&, const AssetReference&) = default;
};

}  // namespace assets
