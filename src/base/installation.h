#pragma once

#include <filesystem>
#include <string_view>

namespace lumenfort {

// The dotted version of this build, such as "1.0.0".
std::string_view AppVersion();

// The built resources: "assets" beside the running program's folder, or the installed copy.
std::filesystem::path AssetFolder();

}  // namespace lumenfort
