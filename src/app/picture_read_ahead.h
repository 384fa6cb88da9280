#pragma once

#include <cstddef>
#include <optional>

namespace lumenfort::engine {
class TextureStore;
class World;
namespace ui {
class LayoutLoader;
}
}  // namespace lumenfort::engine

namespace lumenfort {

// The moments at which the game knows what the player is likely to see next, and waits on them.
enum class ReadAheadMoment {
  kNone,
  // The home screen stands alone: the shop, the dungeons' world map and the summoning hall are the
  // screens most often opened from it, and the ones whose pictures take longest to read.
  kHomeStill,
  // A dungeon battle runs: its result screen follows.
  kDungeonBattle,
};

// Reads ahead the pictures of the screens that follow such a moment, on the texture store's own thread,
// so that the screen the player opens next only puts them on the device. Each moment asks afresh, which
// drops what an earlier one read and nobody took.
class PictureReadAhead {
 public:
  // How long the home screen stands alone before the screens opened from it are read ahead: a player
  // who taps at once gains nothing, one who looks first waits less.
  static constexpr double kStillSeconds = 1;
  // How often the home screen is looked at, to tell whether it stands alone.
  static constexpr double kLookSeconds = 0.25;
  // The most of read pixels held for each moment. The home screen's are held as long as it stands, and
  // count against its memory; a battle holds far more of its own.
  static constexpr std::size_t kHomeBytes = std::size_t{8} << 20;
  static constexpr std::size_t kBattleBytes = std::size_t{18} << 20;

  PictureReadAhead(engine::TextureStore& textures, const engine::ui::LayoutLoader& layouts)
      : textures_(textures), layouts_(layouts) {}

  // Looks at where the game stands once a frame has run, and asks when a moment has come.
  void AfterFrame(const engine::World& world);
  void Ask(ReadAheadMoment moment);

 private:
  engine::TextureStore& textures_;
  const engine::ui::LayoutLoader& layouts_;
  // The real time since which the home screen has stood alone, when it does.
  std::optional<double> aloneSince_;
  double nextLook_ = 0;
  bool inBattle_ = false;
  // What this stretch of the home screen or this battle has asked for already.
  ReadAheadMoment asked_ = ReadAheadMoment::kNone;
};

}  // namespace lumenfort
