/*
 * Builds the balance tables, player, inventory and catalogue in memory, then lets tests open real
 * popup layouts over them and read back what the controls show. The constructor fills the sheets,
 * loads them into tables and puts the hero into the inventory. Open builds a popup and gives it
 * links whose cache points back at the fixture's own members. A test can therefore change the hero
 * or the gold directly, but has to open or refresh the popup before it checks the result. Popup
 * voices end up in a list instead of being played.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "core/ui/shell_fixture.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "rules/balance_sheets.h"
#include "screens/characters/growth_cache.h"

namespace lumenfort::testing {

// A small world for the growth screens, over real layouts: a knight of level 3 and rank 1 whose main
// weapon "blade" has two stats and whose shield "plank" has one; each gear level costs two of "ore" and
// one of "wood" (and a third "gem" from level 3) and 100 gold times the level; skills cost 10 gold per
// level; each star 10 pieces and 100 gold per star. The player is of level 10 with 1000 gold.
class GrowthTest : public ShellTest {
 protected:
  static constexpr const char* kHero = "character_knight";

  GrowthTest() {
    BalanceSheets sheets;
    sheets.growth.CharacterGrowthInfo = {{{.Id = "knight",
                                           .S1 = "blade",
                                           .S2 = "plank",
                                           .S3 = "blade",
                                           .S4 = "blade",
                                           .S5 = "blade",
                                           .S6 = "blade"}}};
    sheets.growth.GearStatInfo = {
        {{.Id = "blade", .HP = 50, .PATK = 10, .CRI = 3}, {.Id = "plank", .PDEF = 8}}};
    sheets.growth.GearIngredientInfo = {{{.Id = "blade", .I1 = "ore", .I2 = "wood", .I3 = "gem"},
                                         {.Id = "plank", .I1 = "ore", .I2 = "wood", .I3 = "gem"}}};
    // The sheet's list is optional and starts out unset, so it has to be created before rows can
    // be pushed through it. The same goes for the star and upgrade lists below.
    sheets.growth.LevelUpInfo.emplace();
    // The row for level n sits at index n - 1 and prices the step up to n: a skill at level 3 pays
    // the fourth row's 40 gold.
    for (int level = 1; level <= 6; ++level)
      sheets.growth.LevelUpInfo->push_back({.C = 100, .S = 10 * level});
    sheets.growth.StarUpInfo.emplace();
    for (int star = 1; star <= 5; ++star)
      sheets.growth.StarUpInfo->push_back({.MP = 10 * star, .GP = 100 * star});
    sheets.growth.UpgradeInfo.emplace();
    // Here the index is the gear level itself, starting at 0, and GM multiplies the base stat. The
    // blade's PATK of 10 becomes 10 x 3 = 30 at level 2. Level 3 is the last row and so the top
    // gear level in these tests.
    for (int level = 0; level <= 3; ++level)
      sheets.growth.UpgradeInfo->push_back({.T1 = 1,
                                            .C1 = 2,
                                            .T2 = 1,
                                            .C2 = 1,
                                            .T3 = 1,
                                            .C3 = level >= 3 ? 1 : 0,
                                            .GM = 1.0f + level,
                                            .GP = 100 * level});
    sheets.character.CharacterStatInfo = {{{.CharacterId = kHero,
                                            .HP = 500,
                                            .PATK = 40,
                                            .Skill1 = "skill_a",
                                            .Skill2 = "skill_b",
                                            .Skill3 = "skill_c"}}};
    sheets.skill.SkillInfo = {{{.SkillId = "skill_a", .SP = 1, .Cooldown = 4.5f, .Type = "Attack"},
                               {.SkillId = "skill_b", .SP = 2, .Type = "Attack"},
                               {.SkillId = "skill_c", .SP = 3, .Type = "Attack"}}};
    sheets.character.CharacterVisualInfo = {{{.CharacterId = kHero, .KeyVoice = 2}}};
    // Loading comes after every sheet is filled, because the popups read the loaded tables and not
    // the local sheets.
    tables = sheets.Load();
    user.Level = 10;
    setting.MaxLevel = 5;
    setting.MaxRank = 3;
    hero->CharacterId = kHero;
    hero->GrowthInfo = {.Star = 1, .Rank = 1, .Level = 3, .Exp = 0};
    hero->SkillGrowthInfo = {1, 1, 1};
    inventory.PurchasedCharacterList.push_back(hero);
    inventory.Gold = 1000;
    // The catalogue gets an instance of its own under the same id, so changes to the owned hero do
    // not reach it.
    auto locked = std::make_shared<CharacterInstanceModel>();
    locked->CharacterId = kHero;
    catalog.CharacterList.push_back(locked);
  }

  // The cache is a function that gathers pointers anew at each call, so what it hands out refers
  // to the fixture's live members. The lambdas capture this, which means the links must not be
  // used after the fixture is gone.
  GrowthLinks Links() {
    return {.cache =
                [this] {
                  return GrowthCache{.inventory = &inventory,
                                     .user = &user,
                                     .catalog = &catalog,
                                     .setting = &setting,
                                     .tables = &tables,
                                     .dungeonRewards = &dungeonRewards};
                },
            .playVoice = [this](const std::string& clip) { voices.push_back(clip); },
            .stopVoice = [this] { voices.push_back("stop"); }};
  }
  // Leaves the popup built but not yet opened: the test calls OpenWithValues itself, once the
  // links are in place and its own data is set.
  template <typename Popup>
  Popup& Open(std::string_view file) {
    Popup& popup = Build<Popup>(file, "Popup");
    popup.skipAnimation = true;
    popup.links = Links();
    return popup;
  }
  // Paths start below the popup's first child, not at the popup node. A wrong path throws with its
  // name, so the test reports which node is missing instead of following a null pointer.
  engine::Node& Find(UIPopup& popup, const std::string& path) {
    engine::Node* node = popup.GetNode().Child(0).Find(path);
    if (!node) throw std::runtime_error("no " + path);
    return *node;
  }
  // The path must lead to the node that carries the Label itself, not to a parent of it.
  std::string Text(UIPopup& popup, const std::string& path) {
    return Find(popup, path).GetComponent<engine::ui::Label>()->text;
  }
  bool Enabled(UIPopup& popup, const std::string& path) {
    return Find(popup, path).GetComponent<engine::ui::Button>()->interactable;
  }
  bool Shown(UIPopup& popup, const std::string& path) { return Find(popup, path).IsActiveSelf(); }

  BalanceTables tables;
  UserModel user;
  SettingModel setting;
  InventoryModel inventory;
  CatalogModel catalog;
  std::vector<DungeonRewardCacheModel> dungeonRewards;
  // What the screens said, and "stop" where they silenced it.
  std::vector<std::string> voices;
  // Shared with the inventory's list, so a test that edits hero edits the owned character the
  // popups see.
  CharacterPtr hero = std::make_shared<CharacterInstanceModel>();
};

}  // namespace lumenfort::testing
