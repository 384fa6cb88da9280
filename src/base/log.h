#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

// The log of the whole process; any thread may write. Patterns are fmt's: Log::Info("level {}", level).
namespace lumenfort::Log {

enum class Level { kInfo, kWarning, kError, kOff };

void Write(Level level, std::string_view line);

// From now on every line also goes to this file, of which a few megabytes are kept.
void AlsoWriteTo(const std::string& path);

template <typename... Arguments>
void Info(fmt::format_string<Arguments...> pattern, Arguments&&... arguments) {
  Write(Level::kInfo, fmt::format(pattern, std::forward<Arguments>(arguments)...));
}

template <typename... Arguments>
void Warning(fmt::format_string<Arguments...> pattern, Arguments&&... arguments) {
  Write(Level::kWarning, fmt::format(pattern, std::forward<Arguments>(arguments)...));
}

template <typename... Arguments>
void Error(fmt::format_string<Arguments...> pattern, Arguments&&... arguments) {
  Write(Level::kError, fmt::format(pattern, std::forward<Arguments>(arguments)...));
}

// Collects every line written while it exists.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  std::string Text() const;

 private:
  friend void Write(Level level, std::string_view line);
  std::string text_;
};

}  // namespace lumenfort::Log
