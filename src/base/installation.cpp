/*
 * Tells the version set at build time and finds the assets from the running executable.
 */
#include "base/installation.h"

namespace lumenfort {

std::string_view AppVersion() {
  return LUMENFORT_VERSION;
}

std::filesystem::path AssetFolder() {
  // For prefix/bin/game the two parent steps leave prefix.
  const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  const auto installed = prefix / "share" / "lumenfort";
  return std::filesystem::exists(installed) ? installed : prefix / "assets";
}

}  // namespace lumenfort
