#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

// Turns a resource path such as "Currency/gold.png" into the file that holds it, or nothing.
namespace lumenfort::engine {

using ResolvePath = std::function<std::optional<std::filesystem::path>(std::string_view resourcePath)>;

// The file under `root` with exactly that relative name, when it exists. Paths that would leave `root` find
// nothing.
ResolvePath JoinUnder(std::filesystem::path root);

}  // namespace lumenfort::engine
