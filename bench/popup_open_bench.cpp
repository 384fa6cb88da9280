// The slowest first opening of any screen of the registries, in the running game on the home screen of the
// endgame save: building the screen from its layout and sample data, then the frame that starts it and
// draws it for the first time. Each screen is closed again before the next opens, with whatever of the
// menu it showed, and the home screen then stands alone for the moment that a player looks at it before
// the next tap, so that what the game reads ahead from there is read as for that player. A battle's result
// opens after what the game reads ahead while a battle runs, given less time than a battle's end alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/game.h"
#include "app/picture_read_ahead.h"
#include "base/installation.h"
#include "bench_game.h"
#include "core/ui/screen_registry.h"
#include "core/ui/shell_services.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/theme.h"
#include "screens/characters/character_screens.h"
#include "screens/characters/deploy/deploy_screens.h"
#include "screens/home/home_screens.h"
#include "screens/home/summon/summon_screens.h"
#include "screens/modes/dungeon/dungeon_screens.h"
#include "screens/sample_balance.h"
#include "screens/shop/shop_screens.h"

namespace lumenfort::bench {
namespace {

// A first opening slower than this is named among the figures.
constexpr double kSlowMs = 33;
// Frames a screen is given to settle after it is closed.
constexpr int kCloseFrames = 30;
// A player's look at the home screen before the next tap: the frames in which the home screen's moment
// comes and is seen, then a quarter of a second of real time, as the game's own loop would sleep it.
// Stepped frames take far less time than a player's, and the reading ahead runs by the real clock.
constexpr int kLookFrames = static_cast<int>(
    (PictureReadAhead::kStillSeconds + PictureReadAhead::kLookSeconds) / drive::Driver::kFrameSeconds);
constexpr std::chrono::milliseconds kLookRest{250};
// The screens that open after a dungeon battle, and the real time that the battle gives its read ahead:
// half the second that a battle's end alone waits before it shows its own result page.
const std::set<std::string, std::less<>> kAfterDungeonBattle = {"Dungeon Result", "Dungeon Result Lost"};
constexpr std::chrono::milliseconds kBattleRest{500};

ScreenRegistry PopupScreens() {
  ScreenRegistry registry;
  AddShellScreens(registry);
  AddHomeScreens(registry);
  AddSummonScreens(registry);
  AddCharacterScreens(registry);
  AddDeployScreens(registry);
  AddDungeonScreens(registry);
  AddShopScreens(registry);
  return registry;
}

void FigurePopupOpen(benchmark::State& state) {
  double worstMs = 0;
  std::string worstName;
  for (auto _ : state) {
    BenchGame game(saves::SaveKind::kEndgame);
    game.ReachHome();
    // The sample balance tables that some screens are built with stand for those the game reads as it
    // signs in: read before the home screen shows, as those are, rather than by the first screen to use them.
    SampleBalance();
    engine::World& world = game.GetGame().World();
    // The game's own loader, which gives the screens the look of the game as the scenes build them.
    const engine::ui::LayoutLoader& loader = game.GetGame().Layouts();
    const ScreenRegistry registry = PopupScreens();
    for (const ScreenEntry& screen : registry.Entries()) {
      engine::Node* canvas = world.FindNode(kPopupCanvas);
      if (!canvas) throw std::runtime_error("the menu has no popup canvas");
      const std::vector<engine::Node*> before = canvas->Children();
      const std::set<engine::Node*> kept(before.begin(), before.end());
      std::vector<std::pair<engine::Handle<engine::Node>, bool>> shown;
      shown.reserve(before.size());
      for (engine::Node* child : before)
        shown.emplace_back(engine::Handle<engine::Node>(child), child->IsActiveSelf());
      for (int frame = 0; frame < kLookFrames; ++frame) game.Driver().Step();
      std::this_thread::sleep_for(kLookRest);
      if (kAfterDungeonBattle.contains(screen.name)) {
        game.GetGame().ReadAhead().Ask(ReadAheadMoment::kDungeonBattle);
        std::this_thread::sleep_for(kBattleRest);
      }
      // A screen with an opening show only begins it: the frames of the show are animation, each a frame
      // of its own, not part of the opening.
      const Moment start = Now();
      screen.open(ScreenStage{world, loader, *canvas, /*runsShows=*/false});
      game.Driver().Step();
      const double ms = MillisecondsSince(start);
      if (ms > kSlowMs) state.counters["popup_open_worst_ms." + screen.name] = ms;
      if (ms > worstMs) {
        worstMs = ms;
        worstName = screen.name;
      }
      for (engine::Node* child : canvas->Children())
        if (!kept.contains(child)) child->Destroy();
      for (const auto& [child, active] : shown)
        if (child) child->SetActive(active);
      for (int frame = 0; frame < kCloseFrames; ++frame) game.Driver().Step();
    }
  }
  state.counters["popup_open_worst_ms"] = worstMs;
  state.SetLabel(worstName);
}
BENCHMARK(FigurePopupOpen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumenfort::bench
