#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/saves/save_plan.h"

namespace lumenfort::saves {

// A data folder that starts where a player a month or three into the game stands, made by code: a new
// guest signs in to the embedded backend through the game's own calls, agrees, watches the opening,
// joins a server, finishes the tutorial and plays forward to the save's plan (play_forward.h). The
// game's side of the folder, the signed-in guest and what the menu has already shown, is written through
// the game's own stores. The same kind and seed give the same save.
//
// Making one takes a while, so a made save is kept in a cache folder, under a name that carries the
// kind, the seed and a fingerprint of the title data, and copied from there.

// Makes the save in `folder`, which must hold no save yet. Throws SaveError when a call was refused, and
// std::exception when the folder cannot be written.
void MakeSave(const std::filesystem::path& folder, SaveKind kind, std::uint64_t seed);

// Puts the save in `folder`: copied from `cache` when it holds one for this kind, seed and title, and
// made and kept there first otherwise (when `cache` cannot be written, the save is only not kept). Gives
// the reason when `folder` already holds a save, which is never overwritten.
std::optional<std::string> PlaceSave(const std::filesystem::path& folder, SaveKind kind, std::uint64_t seed,
                                     const std::filesystem::path& cache);

// The cache of the build: "saves" beside its assets.
std::filesystem::path BuildSaveCache();

}  // namespace lumenfort::saves
