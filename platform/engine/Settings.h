#pragma once
// The player's local settings: a small typed key-value store kept in one JSON file.
// A getter of the wrong type returns its default; a setter of another type replaces the key.
// Changes live in memory until Save(). Main thread only.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Settings {
 public:
  // Loads the file if present. A file that cannot be read or understood is moved aside
  // to "<file>.corrupt-<unix seconds>" and the store starts empty. Temporary files that
  // an interrupted save left in the file's folder are removed first (logged).
  explicit Settings(std::filesystem::path file);

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Replaces the file atomically (mode 0600, missing folders made 0700).
  // Returns false and logs when the file could not be written.
  bool Save();

  const std::filesystem::path& File() const { return file_; }

  // $XDG_DATA_HOME/<app>/settings.json, else $HOME/.local/share/<app>/settings.json.
  static std::filesystem::path DefaultFile(std::string_view appName);

 private:
  using Value = std::variant<int, float, std::string>;

  // A process killed between writing its temporary file and renaming it leaves the file
  // behind; it holds a copy of the settings, so it does not stay. Only regular files of
  // the temporary name, directly in the folder and not of another running process.
  void RemoveLeftoverTemporaryFiles();
  void Load();
  bool MoveCorruptFileAside(std::string_view reason);

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  // Set when a corrupt file could not be moved aside, so Save never overwrites it.
  bool corruptFileInPlace_ = false;
};

}  // namespace engine
