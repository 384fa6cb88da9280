/*
 * Registers the adventure group as a screen that runs on made-up data instead of a server. The
 * sample group fills its models once and hands out pointers to them as the cache, while a menu
 * that does nothing takes the popup's actions.
 */
#include "screens/modes/adventure/adventure_screens.h"

#include "core/ui/popup_layout.h"
#include "core/ui/screen_registry.h"
#include "screens/modes/adventure/ui_popup_adventure_group.h"

namespace lumenfort {

namespace {

// A group of rank 4, ready to rise, over a catalogue of eight heroes: one mastered, one ready for its
// reward, some raised and some not yet found.
struct SampleGroup {
  SampleGroup() {
    // 5200 of 5000 experience makes the rank-up button clickable.
    group = {.Level = 4, .Exp = 5200, .NextExp = 5000, .MasterCharacterIdList = {"character_002"}};
    balance = {.MasterCharacterGemReward = 500,
               .UnlockExpReward = 100,
               .RankUpExpReward = 50,
               .LevelUpExpReward = 10};
    setting.MaxLevel = 60;
    // Id, level, rank, owned. The goal here is 100 + 600 + 450 = 1150: character_003 meets it, as
    // its rank 12 counts as 9, while character_001 stands at 770.
    const std::tuple<const char*, int, int, bool> heroes[] = {
        {"character_001", 42, 5, true}, {"character_002", 60, 9, true}, {"character_003", 60, 12, true},
        {"character_004", 18, 2, true}, {"character_005", 0, 0, false}, {"character_006", 7, 1, true},
        {"character_007", 0, 0, false}, {"character_008", 0, 0, false}};
    for (const auto& [id, level, rank, isOwned] : heroes) {
      auto listed = std::make_shared<CharacterInstanceModel>();
      listed->CharacterId = id;
      catalogue.push_back(listed);
      if (!isOwned) continue;
      // A copy, so that level and rank are set on the owned hero and not on the catalogue's shared
      // entry.
      auto mine = std::make_shared<CharacterInstanceModel>(*listed);
      mine->GrowthInfo.Level = level;
      mine->GrowthInfo.Rank = rank;
      owned.push_back(mine);
    }
  }
  AdventureCache Cache() const {
    return {.adventureGroup = &group,
            .balance = &balance,
            .catalogCharacters = &catalogue,
            .hiddenCharacters = &hidden,
            .ownedCharacters = &owned,
            .setting = &setting};
  }
  AdventureGroupModel group;
  AdventureGroupBalanceModel balance;
  Characters catalogue;
  Characters owned;
  HiddenCharacterModel hidden;
  SettingModel setting;
};

}  // namespace

void AddAdventureScreens(ScreenRegistry& registry) {
  registry.Add("Adventure Group", [](const ScreenStage& stage) {
    // Static, because the popup keeps using the cache function and the menu pointer after this
    // builder has returned.
    static const SampleGroup sample;
    static QuietAdventureMenu menu;
    auto& popup = BuildScreen<UIPopupAdventureGroup>(stage.loader, "modes/adventure_group.xml",
                                                     "Adventure Group Popup", stage.popupCanvas);
    // The links go in before opening, since opening draws the rows from the cache.
    popup.links = {.menu = &menu, .cache = [] { return sample.Cache(); }};
    popup.Open();
  });
}

}  // namespace lumenfort
