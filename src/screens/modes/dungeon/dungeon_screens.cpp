#include "screens/modes/dungeon/dungeon_screens.h"

#include "core/ui/popup_layout.h"
#include "core/ui/screen_registry.h"
#include "screens/modes/dungeon/dungeon_limits.h"
#include "screens/modes/dungeon/ui_popup_dungeon_world_map.h"

namespace lumenfort {

namespace {

// A player of level 32 half-way through the third dungeon: the first two cleared with three stars, some
// hard floors done and two hard entries used today.
struct SampleSave {
  SampleSave() {
    user.Level = 32;
    for (int dungeon = 1; dungeon <= 2; ++dungeon)
      for (int floor = 1; floor <= kNormalFloorCount; ++floor)
        user.DungeonNormalClearInfo.ClearInfoList.push_back({DungeonClearId(dungeon, floor), 3});
    for (int floor = 1; floor <= 7; ++floor)
      user.DungeonNormalClearInfo.ClearInfoList.push_back({DungeonClearId(3, floor), floor % 3 + 1});
    user.DungeonHardClearInfo.ClearInfoList = {{DungeonClearId(1, 1), 3}, {DungeonClearId(1, 2), 2}};
    hardLimits.DailyLimitAndUseCountList = {{HardProgressId(1, 1), 3, 2}, {HardProgressId(1, 2), 3, 0}};
  }

  DungeonCache Cache() const {
    return {.user = &user, .hardDailyLimits = &hardLimits, .specialDailyLimits = &specialLimits};
  }

  UserModel user;
  DailyLimitAndUseCountListModel hardLimits;
  DailyLimitAndUseCountListModel specialLimits;
};

// Beijing time: the day turns at eight in the morning.
class SampleMenu final : public QuietDungeonMenu {
 public:
  int UtcOffsetSeconds() const override { return kBeijingOffset; }
  static constexpr int kBeijingOffset = 8 * 3600;
};

DungeonLinks SampleLinks() {
  static const SampleSave save;
  static SampleMenu menu;
  return {.menu = &menu, .cache = [] { return save.Cache(); }};
}

template <typename T>
T& BuildPopup(const ScreenStage& stage, std::string_view file, std::string name) {
  T& popup = BuildScreen<T>(stage.loader, file, std::move(name), stage.popupCanvas);
  popup.links = SampleLinks();
  return popup;
}

}  // namespace

void AddDungeonScreens(ScreenRegistry& registry) {
  registry.Add("Dungeon World Map", [](const ScreenStage& stage) {
    BuildPopup<UIPopupDungeonWorldMap>(stage, "modes/dungeon_world_map.xml", "Dungeon World Map Popup")
        .OpenWithValues(3, false, false);
  });
  registry.Add("Dungeon World Map Hard", [](const ScreenStage& stage) {
    BuildPopup<UIPopupDungeonWorldMap>(stage, "modes/dungeon_world_map.xml", "Dungeon World Map Popup")
        .OpenWithValues(1, true, false);
  });
}

}  // namespace lumenfort
