/*
 * Registers two sample screens, the temple and its prayer question, each built from its layout
 * file and opened at once. Both draw from one shared sample through links to a menu that does
 * nothing. The links are set before opening, because opening reads the cache.
 */
#include "screens/modes/temple/temple_screens.h"

#include "core/ui/popup_layout.h"
#include "core/ui/screen_registry.h"
#include "screens/modes/temple/ui_popup_temple.h"

namespace lumenfort {

namespace {

// Five statues at different heights, one at the top and one after two failed prayers.
struct SampleTemple {
  SampleTemple() {
    balance.TempleMaxLevel = 10;
    balance.RequireGem = 200;
    // The chance tables run one entry past the top level because PrayChanceOf reads level + 1: the
    // statue at level 10 reads entry 11, which is 10000 - 10 * 850 = 1500.
    for (int level = 0; level <= balance.TempleMaxLevel + 1; ++level) {
      balance.ProbabilityTable.push_back(level == 0 ? 0 : 10000 - (level - 1) * 850);
      balance.ProbabilityBonusTable.push_back(level == 0 ? 0 : 100 + level * 25);
    }
    // Buffs are read at the level itself, so this table ends at the top level; level 7 gives 14.
    for (int level = 0; level <= balance.TempleMaxLevel; ++level) balance.BuffValueTable.push_back(level * 2);
    const std::tuple<const char*, int, int> statues[] = {{"temple_patk", 3, 0},
                                                         {"temple_matk", 0, 0},
                                                         {"temple_pdef", 7, 2},
                                                         {"temple_mdef", 10, 0},
                                                         {"temple_hp", 2, 1}};
    // Types are numbered 0 to 4 in list order, which has to match the order of the stat keys and
    // looks.
    int type = 0;
    for (const auto& [id, level, tries] : statues)
      temple.TempleList.push_back(
          {.TempleId = id, .TempleTypeIndex = type++, .Level = level, .TryCount = tries});
  }
  TempleListModel temple;
  TempleBalanceModel balance;
};

TempleLinks SampleLinks() {
  // Static, because the links carry pointers to both objects and outlive this call.
  static SampleTemple sample;
  static QuietTempleMenu menu;
  return {.menu = &menu,
          .cache = [] { return TempleCache{.temple = &sample.temple, .balance = &sample.balance}; }};
}

}  // namespace

void AddTempleScreens(ScreenRegistry& registry) {
  registry.Add("Temple", [](const ScreenStage& stage) {
    auto& temple =
        BuildScreen<UIPopupTemple>(stage.loader, "modes/temple.xml", "Temple Popup", stage.popupCanvas);
    temple.links = SampleLinks();
    temple.Open();
  });
  registry.Add("Temple Prayer", [](const ScreenStage& stage) {
    auto& confirm = BuildScreen<UIPopupPrayConfirm>(stage.loader, "modes/temple_pray_confirm.xml",
                                                    "Pray Confirm Popup", stage.popupCanvas);
    confirm.links = SampleLinks();
    // The null callback becomes an empty PrayResult, which the quiet menu does not call.
    confirm.OpenWithValues(1500, 1700, "temple_pdef", nullptr);
  });
}

}  // namespace lumenfort
