#include "app/picture_read_ahead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/render/texture_store.h"
#include "game_fixture.h"

namespace lumenfort {
namespace {

using PictureReadAheadTest = MidgameTest;

bool Holds(const std::vector<std::string>& held, std::string_view picture) {
  return std::ranges::find(held, picture) != held.end();
}

// The home screen that stands alone a moment reads ahead the backdrops of the screens opened from it, which
// take them read; a screen over it holds the moment back until it stands alone again. A dungeon battle asks
// for its result's pictures instead, and what the home screen asked for goes.
TEST_F(PictureReadAheadTest, TheHomeScreenAndABattleReadAheadWhatFollowsThem) {
  Game& game = driver->GetGame();
  const engine::TextureStore& textures = game.Textures();
  ASSERT_EQ(Run("wait 1.5\n"), std::nullopt) << out.str();
  const std::vector<std::string> atHome = textures.HeldAhead();
  EXPECT_TRUE(Holds(atHome, "backdrops/shop"));
  EXPECT_TRUE(Holds(atHome, "backdrops/world_map"));

  ASSERT_EQ(Run("tap \"Shop Button\"\nwait-for \"Shop Popup\"\nwait 2\n"), std::nullopt) << out.str();
  EXPECT_TRUE(textures.IsLoaded("backdrops/shop"));
  EXPECT_FALSE(Holds(textures.HeldAhead(), "backdrops/shop"));
  EXPECT_TRUE(Holds(textures.HeldAhead(), "backdrops/world_map"));

  game.ReadAhead().Ask(ReadAheadMoment::kDungeonBattle);
  EXPECT_EQ(textures.HeldAhead(), (std::vector<std::string>{"ui/battle/result_glow", "ui/battle/banner_win",
                                                            "ui/battle/banner_lose"}));
}

}  // namespace
}  // namespace lumenfort
