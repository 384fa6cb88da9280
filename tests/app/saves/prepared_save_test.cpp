#include "app/saves/prepared_save.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "app/drive/driver.h"
#include "app/drive/script.h"
#include "app/game.h"
#include "app/saves/home_start.h"
#include "app/saves/save_session.h"
#include "support/temporary_folder.h"

namespace lumenfort::saves {
namespace {

struct SaveCase {
  SaveKind kind;
  int lowestLevel;
  int highestLevel;
};

void PrintTo(const SaveCase& save, std::ostream* out) {
  *out << PlanOf(save.kind).name;
}

// The level that the home screen's profile shows, read from the printed tree.
std::optional<int> ShownLevel(const std::string& tree) {
  std::smatch match;
  static const std::regex kLevel(R"re(Level Text \[[^\]]*\] "(\d+)")re");
  if (!std::regex_search(tree, match, kLevel)) return std::nullopt;
  return std::stoi(match[1]);
}

class PreparedSaves : public ::testing::TestWithParam<SaveCase> {};

// A prepared save starts on the home screen, with nothing of a newcomer's first start left to pass, and
// the profile shows a level that fits how far it has played.
TEST_P(PreparedSaves, StartOnTheHomeScreenAtTheirLevel) {
  TemporaryFolder folder;
  ASSERT_EQ(PlaceSave(folder.Path(), GetParam().kind, 1, BuildSaveCache()), std::nullopt);

  GameSetup setup{.headless = true, .seed = 1};
  setup.options.dataDir = folder.Path();
  std::ostringstream out;
  drive::Driver driver(setup, out);
  ASSERT_EQ(driver.Run(drive::ParseScript(kReachHome), "start"), std::nullopt);
  const auto fault = driver.Run(drive::ParseScript(R"(expect "Dungeon Button"
expect-gone "GDPR Panel"
expect-gone "Opening"
expect-gone "Server Selection Panel"
expect-gone "Notification"
tree
)"),
                                "home");
  ASSERT_EQ(fault, std::nullopt);
  const std::optional<int> level = ShownLevel(out.str());
  ASSERT_TRUE(level) << out.str();
  EXPECT_GE(*level, GetParam().lowestLevel);
  EXPECT_LE(*level, GetParam().highestLevel);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PreparedSaves,
                         ::testing::Values(SaveCase{SaveKind::kMidgame, 35, 45},
                                           SaveCase{SaveKind::kEndgame, 40, 100}));

// The rivals of the midgame player's guild have been about in the save's last days, as the members of a
// guild that its player looks in on daily: none is shown a week or more away.
TEST(PreparedSave, GuildMembersWereAboutLately) {
  TemporaryFolder folder;
  ASSERT_EQ(PlaceSave(folder.Path(), SaveKind::kMidgame, 1, BuildSaveCache()), std::nullopt);
  GameSetup setup{.headless = true, .seed = 1};
  setup.options.dataDir = folder.Path();
  std::ostringstream out;
  drive::Driver driver(setup, out);
  ASSERT_EQ(driver.Run(drive::ParseScript(kReachHome), "start"), std::nullopt);
  ASSERT_EQ(driver.Run(drive::ParseScript(R"(wait-for "Guild Button"
tap "Guild Button"
wait-for "Guild Popup"
wait 1
tap "Guild Popup/Tabs/Tab 1"
wait 1
tree
)"),
                       "guild"),
            std::nullopt);
  static const std::regex kActive(R"re(Last Active \[[^\]]*\] "([^"]*)")re");
  const std::string tree = out.str();
  int rows = 0;
  for (auto match = std::sregex_iterator(tree.begin(), tree.end(), kActive); match != std::sregex_iterator();
       ++match, ++rows) {
    std::smatch days;
    static const std::regex kDays(R"re((\d+)天前)re");
    const std::string shown = (*match)[1];
    if (std::regex_match(shown, days, kDays)) {
      EXPECT_LT(std::stoi(days[1]), 7) << shown;
    }
  }
  EXPECT_GT(rows, 5);
}

// Every row of every table of a world file, as text by table, but for the tables that hold secrets.
std::map<std::string, std::vector<std::string>> WorldRows(const std::filesystem::path& file) {
  static const std::set<std::string> kSecrets = {"sessions", "login_proofs"};
  SQLite::Database world(file.string(), SQLite::OPEN_READONLY);
  SQLite::Statement tables(world, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
  std::map<std::string, std::vector<std::string>> rows;
  while (tables.executeStep()) {
    const std::string table = tables.getColumn(0).getString();
    if (kSecrets.contains(table)) continue;
    SQLite::Statement select(world, "SELECT * FROM " + table + " ORDER BY rowid");
    std::vector<std::string>& texts = rows[table];
    while (select.executeStep()) {
      std::string& text = texts.emplace_back();
      for (int column = 0; column < select.getColumnCount(); ++column)
        text += select.getColumn(column).getString() + '|';
    }
  }
  return rows;
}

// Making a save again gives the same world: the same ids, balances, heroes, teams and rivals, so that a
// scripted run can count on every amount it finds. The first row that differs is shown.
TEST(PreparedSave, ComesOutTheSameEachTimeItIsMade) {
  TemporaryFolder first, second;
  ASSERT_EQ(PlaceSave(first.Path(), SaveKind::kMidgame, 1, BuildSaveCache()), std::nullopt);
  MakeSave(second.Path(), SaveKind::kMidgame, 1);
  const auto made = WorldRows(first.Path() / std::string(kGameWorldFile));
  const auto again = WorldRows(second.Path() / std::string(kGameWorldFile));
  ASSERT_FALSE(made.at("items").empty());
  for (const auto& [table, rows] : made) {
    const std::vector<std::string>& other = again.at(table);
    EXPECT_EQ(rows.size(), other.size()) << "rows of " << table;
    const auto [mine, theirs] = std::ranges::mismatch(rows, other);
    if (mine != rows.end() && theirs != other.end())
      ADD_FAILURE() << table << ": " << *mine << "\n  against " << *theirs;
  }
}

TEST(PreparedSave, NeverOverwritesASaveAlreadyInTheFolder) {
  TemporaryFolder folder;
  ASSERT_EQ(PlaceSave(folder.Path(), SaveKind::kMidgame, 1, BuildSaveCache()), std::nullopt);
  const auto fault = PlaceSave(folder.Path(), SaveKind::kEndgame, 1, BuildSaveCache());
  ASSERT_TRUE(fault);
  EXPECT_THAT(*fault, ::testing::HasSubstr("already holds a save"));
  EXPECT_THROW(MakeSave(folder.Path(), SaveKind::kEndgame, 1), SaveError);
}

}  // namespace
}  // namespace lumenfort::saves
