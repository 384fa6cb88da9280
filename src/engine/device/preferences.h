#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "base/random.h"

namespace lumenfort::engine {

// The device's small key-value store: whole numbers, floats and texts by key, kept in one file of the data
// folder. Changes are held in memory until Save, which replaces the file in one step. A file that cannot
// be read is renamed aside and left alone; the store then starts empty.
//
// A key holds one kind of value; asking for another kind gives the fallback.
class Preferences {
 public:
  explicit Preferences(std::filesystem::path file);
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetText(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, std::int64_t value);
  void SetFloat(std::string_view key, float value);
  void SetText(std::string_view key, std::string_view value);
  bool Has(std::string_view key) const;
  void Delete(std::string_view key);

  // Writes the file when something changed since it was read or last written. Throws std::system_error
  // when the data folder cannot be written. The destructor saves too, quietly.
  void Save();

  // Where a damaged file was moved to when this store was opened, or empty.
  const std::filesystem::path& SetAside() const { return setAside_; }

 private:
  using Value = std::variant<std::int64_t, float, std::string>;
  template <typename T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);
  void Load();

  std::filesystem::path file_;
  std::filesystem::path setAside_;
  std::map<std::string, Value, std::less<>> values_;
  bool isChanged_ = false;
  bool isWritable_ = true;  // false when a damaged file could not be moved aside
};

// This installation's identifier: 32 hexadecimal digits, from two draws of `bits`, made once and kept in
// the store. A guest signs in with it alone, so the game draws it from the system's generator.
std::string DeviceId(Preferences& preferences, const std::function<std::uint64_t()>& bits);

}  // namespace lumenfort::engine
