#pragma once
// AndroidBridge: the stand-in of the engine's bridge to the Android runtime, one per engine
// (Engine::Service), reduced to what the game asks of it: the current activity's package
// manager and the launch intent of an installed package. Every request is recorded in order
// and logged ("Android bridge: ..."); the objects it hands out are references that must be
// released, and the bridge counts the ones still held so tests can see that none leak.
//
//   auto& bridge = services::AndroidBridge::Current();
//   services::AndroidBridge::ObjectRef packageManager = bridge.GetPackageManager();
//   services::AndroidBridge::ObjectRef intent = bridge.GetLaunchIntentForPackage(packageManager, "app.x");
//   if (intent) ...   // installed
//
// Nothing is installed until a test (or the app's settings) installs it.
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace services {

// A request the bridge could not carry out (the runtime raised).
class AndroidBridgeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AndroidBridge {
 public:
  // A reference to an object on the Android side; released when the handle goes or by Release.
  class ObjectRef {
   public:
    ObjectRef() = default;
    ObjectRef(const ObjectRef&) = delete;
    ObjectRef& operator=(const ObjectRef&) = delete;
    ObjectRef(ObjectRef&& other) noexcept;
    ObjectRef& operator=(ObjectRef&& other) noexcept;
    ~ObjectRef() { Release(); }

    explicit operator bool() const { return static_cast<bool>(liveCount_); }
    // "PackageManager" or "Intent"; "" for an empty reference.
    const std::string& kind() const { return kind_; }
    void Release();

   private:
    friend class AndroidBridge;
    ObjectRef(std::shared_ptr<int> liveCount, std::string kind);
    std::shared_ptr<int> liveCount_;
    std::string kind_;
  };

  static AndroidBridge& Current();

  // The current activity's package manager ("getPackageManager").
  ObjectRef GetPackageManager();
  // The launch intent of an installed package ("getLaunchIntentForPackage"); an empty
  // reference when the package is not installed. Throws AndroidBridgeError for an empty
  // package manager reference or while the runtime fails.
  ObjectRef GetLaunchIntentForPackage(const ObjectRef& packageManager, std::string_view packageName);

  // Every request so far: "getPackageManager", "getLaunchIntentForPackage app.x".
  const std::vector<std::string>& requests() const { return requests_; }
  // The references handed out and not yet released.
  int liveObjects() const { return *liveCount_; }

  // ---- test controls ----
  void InstallPackage(std::string packageName) { installed_.insert(std::move(packageName)); }
  void UninstallPackage(const std::string& packageName) { installed_.erase(packageName); }
  // From now on every request throws AndroidBridgeError (as on a phone without the runtime).
  void SetRequestsFail(bool fail) { requestsFail_ = fail; }

 private:
  void Record(std::string request);

  std::shared_ptr<int> liveCount_ = std::make_shared<int>(0);
  std::set<std::string, std::less<>> installed_;
  std::vector<std::string> requests_;
  bool requestsFail_ = false;
};

}  // namespace services
