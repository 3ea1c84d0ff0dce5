/*
 * Forwards preference calls to a Settings store held as a service of the current engine. Calls
 * reach it through Store and Holder, which creates a store with an empty path on first use.
 * UseFile swaps in one backed by a file, and Save checks inMemory to tell the two apart.
 */
#include "platform/engine/PlayerPrefs.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Settings.h"

namespace engine {
namespace {

struct PrefsHolder {
  std::unique_ptr<Settings> store;
  bool inMemory = true;
};

PrefsHolder& Holder() {
  auto& holder = Engine::Current().Service<PrefsHolder>();
  if (!holder.store) holder.store = std::make_unique<Settings>(std::filesystem::path());
  return holder;
}

}  // namespace

void PlayerPrefs::UseFile(const std::filesystem::path& file) {
  // Asks for the service directly, since Holder would first build an in-memory store only for it
  // to be replaced.
  auto& holder = Engine::Current().Service<PrefsHolder>();
  // The earlier store is destroyed here, so a reference taken from Store() before this call must
  // not be used after it.
  holder.store = std::make_unique<Settings>(file);
  holder.inMemory = false;
}

Settings& PlayerPrefs::Store() { return *Holder().store; }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
bool PlayerPrefs::Save() {
  auto& holder = Holder();
  return holder.inMemory ? true : holder.store->Save();
}

}  // namespace engine
