#pragma once
// PlayerPrefs: the current engine's local settings store, as the system reads and writes it.
// The app points it at the settings file under the user's data folder; tests at a
// temporary folder. Until a file is set it keeps values in memory only.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Settings;

class PlayerPrefs {
 public:
  // Replaces the store with the one kept in file (loaded now).
  static void UseFile(const std::filesystem::path& file);
  static Settings& Store();

  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes the file; answers false (logged) when it could not. In-memory stores just answer true.
  static bool Save();
};

}  // namespace engine
