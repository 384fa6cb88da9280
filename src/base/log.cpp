/*
 * Sends the lines of the whole process to one logger and to each living Capture. The logger, its
 * sinks, the list of captures and their texts share one mutex, which each function here takes
 * before touching them.
 */
#include "base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <mutex>
#include <vector>

namespace lumenfort::Log {
namespace {

// With one rotated file beside the current one, about 4 MiB stay on disk.
constexpr std::size_t kFileBytes = 2 << 20;

spdlog::level::level_enum Translate(Level level) {
  // Indexed by Level, so the order must match that enumeration.
  constexpr std::array kLevels = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                  spdlog::level::off};
  return kLevels[static_cast<int>(level)];
}

struct Outputs {
  Outputs() {
    // Lines below a warning reach the file but not the console.
    console->set_level(spdlog::level::warn);
    logger.flush_on(spdlog::level::warn);
  }

  std::mutex mutex;
  // Must stand before logger, which is built from it. The _st sinks do no locking of their own and
  // rely on the mutex.
  spdlog::sink_ptr console = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
  spdlog::logger logger{"", console};
  std::vector<Capture*> captures;
};

Outputs& Shared() {
  static Outputs outputs;
  return outputs;
}

}  // namespace

void Write(Level level, std::string_view line) {
  const std::scoped_lock lock(Shared().mutex);
  Shared().logger.log(Translate(level), line);
  for (Capture* capture : Shared().captures) capture->text_.append(line).append("\n");
}

void AlsoWriteTo(const std::string& path) {
  const std::scoped_lock lock(Shared().mutex);
  // Replaces the whole sink list, so a second call ends writing to the first file.
  Shared().logger.sinks() = {Shared().console,
                             std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kFileBytes, 1)};
}

Capture::Capture() {
  const std::scoped_lock lock(Shared().mutex);
  Shared().captures.push_back(this);
}

Capture::~Capture() {
  const std::scoped_lock lock(Shared().mutex);
  std::erase(Shared().captures, this);
}

std::string Capture::Text() const {
  const std::scoped_lock lock(Shared().mutex);
  return text_;
}

}  // namespace lumenfort::Log
