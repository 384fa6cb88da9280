/*
 * Holds the preferences in a map that is filled from a JSON file on construction and written back
 * by Save, which the destructor also calls. The typed getters and setters go through Get and Set,
 * and Set and Delete raise the changed flag that Save looks at. Load decides whether the store may
 * write at all: when a damaged file cannot be moved aside, the store works in memory only.
 */
#include "engine/device/preferences.h"

#include <fmt/format.h>

#include <system_error>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"

namespace lumenfort::engine {
namespace {

constexpr std::string_view kDeviceIdKey = "device_id";
constexpr int kMaxSetAsideNames = 100;

// Tries "prefs.json.damaged", then "prefs.json.damaged-2" and so on up to "-100", so that an
// earlier rescued file is not replaced. An empty path means that all the names are taken.
std::filesystem::path FreeSetAsideName(const std::filesystem::path& file) {
  std::error_code ignored;
  for (int attempt = 1; attempt <= kMaxSetAsideNames; ++attempt) {
    std::filesystem::path candidate = file;
    candidate += attempt == 1 ? std::string(".damaged") : fmt::format(".damaged-{}", attempt);
    if (!std::filesystem::exists(candidate, ignored)) return candidate;
  }
  return {};
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
  Load();
}

Preferences::~Preferences() {
  // An exception that leaves a destructor ends the program, so a failed write is only logged here.
  try {
    Save();
  } catch (const std::exception& error) {
    Log::Error("The preferences were not saved: {}", error.what());
  }
}

void Preferences::Load() {
  std::error_code ignored;
  if (!std::filesystem::exists(file_, ignored)) return;
  bool isReadable = false;
  if (const std::optional<std::string> content = ReadFile(file_)) {
    try {
      const Json stored = ParseJson(*content);
      if (stored.is_object()) {
        // Entries gather in a local map first: one value of another kind, such as a boolean or a
        // nested object, makes the whole file count as damaged, and the store is not left half
        // filled. An empty object is readable.
        std::map<std::string, Value, std::less<>> values;
        isReadable = true;
        for (const auto& [key, value] : stored.items()) {
          if (value.is_number_integer())
            values[key] = value.get<std::int64_t>();
          else if (value.is_number_float())
            values[key] = value.get<float>();
          else if (value.is_string())
            values[key] = value.get<std::string>();
          else
            isReadable = false;
        }
        if (isReadable) values_ = std::move(values);
      }
    } catch (const JsonError&) {
    }
  }
  if (isReadable) return;
  // Keep what is there for whoever wants to rescue it, and start afresh beside it.
  setAside_ = FreeSetAsideName(file_);
  std::error_code failure;
  if (!setAside_.empty()) std::filesystem::rename(file_, setAside_, failure);
  if (setAside_.empty() || failure) {
    Log::Error("The preferences file {} cannot be read or moved aside; changes will not be saved",
               file_.string());
    setAside_.clear();
    // From here on Save does nothing, so the damaged file still in place is not overwritten.
    isWritable_ = false;
    return;
  }
  Log::Warning("The preferences file could not be read and was moved to {}", setAside_.string());
}

template <typename T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  // The kind must match exactly: a stored whole number 5 asked for as a float gives the fallback,
  // not 5.0.
  const T* value = std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

std::int64_t Preferences::GetInt(std::string_view key, std::int64_t fallback) const {
  return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  return Get(key, fallback);
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  // Variants are equal only when both kind and value agree, so replacing the whole number 1 with
  // the float 1.0 still counts as a change.
  if (found != values_.end() && found->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  isChanged_ = true;
}

void Preferences::SetInt(std::string_view key, std::int64_t value) {
  Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
  Set(key, value);
}

void Preferences::SetText(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

bool Preferences::Has(std::string_view key) const {
  return values_.contains(key);
}

void Preferences::Delete(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  isChanged_ = true;
}

void Preferences::Save() {
  if (!isChanged_ || !isWritable_) return;
  Json stored = Json::object();
  for (const auto& entry : values_)
    std::visit([&](const auto& held) { stored[entry.first] = held; }, entry.second);
  std::error_code ignored;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ignored);
  WriteFileAtomically(file_, DumpJson(stored));
  // Reached only when the write did not throw; after a failure the flag stays up and the next
  // Save, or the destructor, tries again.
  isChanged_ = false;
}

std::string DeviceId(Preferences& preferences, const std::function<std::uint64_t()>& bits) {
  std::string id = preferences.GetText(kDeviceIdKey);
  if (id.empty()) {
    // Drawn in its own statement because the order in which function arguments are evaluated is
    // not fixed. Each draw is padded to 16 digits, so 255 becomes "00000000000000ff" and the
    // length stays 32.
    const std::uint64_t high = bits();
    id = fmt::format("{:016x}{:016x}", high, bits());
    preferences.SetText(kDeviceIdKey, id);
  }
  return id;
}

}  // namespace lumenfort::engine
