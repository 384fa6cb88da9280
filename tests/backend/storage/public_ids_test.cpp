#include "backend/storage/public_ids.h"

#include <gmock/gmock.h>

#include "backend/storage/accounts.h"
#include "backend/storage/database.h"
#include "backend/storage/player_store.h"
#include "support/temporary_folder.h"

namespace lumenfort::backend {
namespace {

using ::testing::Each;
using ::testing::MatchesRegex;

// The ids that a new world hands out first: three accounts, an item of the first and a name tail.
std::vector<std::string> FirstIds(const std::filesystem::path& file, PublicIds ids) {
  Database world(file, ids);
  std::vector<std::string> made;
  world.Transact([&] {
    Accounts accounts(world.Connection());
    for (int n = 0; n < 3; ++n) made.push_back(accounts.Create(0));
    made.push_back(PlayerStore(world.Connection(), made.front()).AddItem({.itemId = "gear_1"}).instanceId);
  });
  made.push_back(std::string(1, NewTailCharacter(world.Connection())));
  return made;
}

TEST(PublicIds, ASeedRepeatsAWorldsIdsWhileALiveWorldsCannotBeForetold) {
  TemporaryFolder folder;
  const auto seeded = FirstIds(folder.Path() / "a.db", PublicIds::Seeded(7));
  EXPECT_EQ(seeded, FirstIds(folder.Path() / "b.db", PublicIds::Seeded(7)));
  EXPECT_NE(seeded, FirstIds(folder.Path() / "c.db", PublicIds::Seeded(8)));

  auto live = FirstIds(folder.Path() / "d.db", {});
  const auto again = FirstIds(folder.Path() / "e.db", {});
  live.pop_back();  // a single tail character may well come up twice
  EXPECT_THAT(live, Each(MatchesRegex("[0-9A-F]{16}")));
  for (std::size_t n = 0; n < live.size(); ++n) EXPECT_NE(live[n], again[n]);
}

}  // namespace
}  // namespace lumenfort::backend
