// The game shows a refused battle start or guild join as the text of its reason under one message
// prefix. Every reason that those scripts' sources can send must therefore have that text, in every
// language; a reason that only the other scripts of the same files send is named as such below.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace lumenfort {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLanguages = 5;

struct Prefix {
  std::string prefix;
  // Sources, under the backend's folder, of the scripts whose reasons the game shows under the prefix.
  std::vector<std::string> sources;
  // Reasons that those files send only from scripts whose refusal the game words otherwise.
  std::set<std::string> elsewhere;
};

const std::vector<Prefix> kPrefixes = {
    {"message_dungeon_start_fail_", {"scripts/dungeon_scripts.cpp"}, {"no_run_started"}},
    {"message_arena_start_fail_",
     {"scripts/arena_rules.cpp", "scripts/arena_scripts.cpp", "scripts/champion_arena_scripts.cpp",
      "scripts/tower_scripts.cpp", "scripts/guild_battle_scripts.cpp", "scripts/guild_raid_scripts.cpp",
      "scripts/mine_scripts.cpp"},
     {"already_answered", "boss_alive", "character_in_mine", "floor_full", "no_cooldown", "no_reward",
      "not_master", "team_already_placed", "team_incomplete", "team_locked", "top_floor"}},
    {"message_guild_apply_failed_",
     {"scripts/guild_scripts.cpp", "guild/guild_store.cpp"},
     {"applicant_in_guild", "exceeded_daily_limit", "guild_has_members", "master_cannot_leave", "name_taken",
      "name_too_short", "not_a_member", "not_an_applicant", "not_in_guild", "not_master"}},
};
// Every script call can be refused for its arguments, and the game names a failure without a reason so.
const std::vector<std::string> kEveryScriptsReasons = {"invalid_argument", "unknown"};

// The project's folder, found upwards from the test program.
std::optional<fs::path> ProjectFolder() {
  for (fs::path folder = fs::read_symlink("/proc/self/exe").parent_path(); folder != folder.root_path();
       folder = folder.parent_path()) {
    if (fs::exists(folder / "src" / "backend") && fs::exists(folder / "assets" / "text")) return folder;
  }
  return std::nullopt;
}

std::string Read(const fs::path& file) {
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

std::set<std::string> ReasonsIn(const fs::path& file) {
  static const std::regex kRefusal(R"re(Refusal\("([a-z0-9_]+)"\))re");
  const std::string text = Read(file);
  std::set<std::string> reasons;
  for (std::sregex_iterator match(text.begin(), text.end(), kRefusal), end; match != end; ++match)
    reasons.insert((*match)[1]);
  return reasons;
}

// Every text id of the game with the number of its languages that have a text.
std::map<std::string, std::size_t> Texts(const fs::path& folder) {
  std::map<std::string, std::size_t> texts;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".tsv") continue;
    std::istringstream lines(Read(entry.path()));
    for (std::string line; std::getline(lines, line);) {
      std::vector<std::string> cells;
      std::istringstream row(line);
      for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
      if (cells.size() < 2) continue;
      std::size_t filled = 0;
      for (std::size_t column = 2; column < cells.size(); ++column) filled += cells[column].empty() ? 0 : 1;
      texts[cells[0]] = filled;
    }
  }
  return texts;
}

TEST(RefusalTexts, EveryReasonOfABattleStartOrAGuildJoinHasItsTextInEveryLanguage) {
  const auto project = ProjectFolder();
  ASSERT_TRUE(project) << "the sources are not above the test program";
  const auto texts = Texts(*project / "assets" / "text");
  for (const Prefix& family : kPrefixes) {
    std::set<std::string> reasons(kEveryScriptsReasons.begin(), kEveryScriptsReasons.end());
    for (const std::string& source : family.sources) {
      const fs::path file = *project / "src" / "backend" / source;
      ASSERT_TRUE(fs::exists(file)) << source;
      reasons.merge(ReasonsIn(file));
    }
    EXPECT_GT(reasons.size(), kEveryScriptsReasons.size()) << family.prefix;
    for (const std::string& reason : family.elsewhere) {
      EXPECT_TRUE(reasons.contains(reason)) << reason << " is no longer sent; drop it from the list";
      reasons.erase(reason);
    }
    for (const std::string& reason : reasons) {
      const auto text = texts.find(family.prefix + reason);
      EXPECT_TRUE(text != texts.end() && text->second == kLanguages)
          << family.prefix + reason << " lacks a text in some language";
    }
  }
}

}  // namespace
}  // namespace lumenfort
