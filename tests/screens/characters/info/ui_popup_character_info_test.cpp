/*
 * Drives the character growth popup, built from its real layout, and checks what it draws, which
 * upgrade effect it plays and when it agrees to close. The fixture owns the models, and the popup
 * reaches them through a callback, so a test edits a model, calls a refresh and then reads the
 * nodes. Effects are judged by the popup's lastEffect and by the clips that the fake sound
 * recorded. Time moves when a test calls Frames or Seconds, which is how the rank-up show and the
 * flashes are stepped through.
 */
#include "screens/characters/info/ui_popup_character_info.h"

#include <gtest/gtest.h>

#include "core/ui/shell_fixture.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "rules/balance_sheets.h"

namespace lumenfort {
namespace {

// The stat row and the held hero carry this full id, while the growth row names the same hero as
// "knight", without the prefix.
constexpr const char* kHero = "character_knight";

// The growth popup from its real layout, over a small cache: a knight of level 3 a hundred points short
// of level 4, with nine small potions.
class CharacterInfoTest : public ShellTest {
 protected:
  CharacterInfoTest() {
    testing::BalanceSheets sheets;
    sheets.growth.CharacterGrowthInfo = {{{.Id = "knight"}}};
    sheets.growth.LevelUpInfo = {{{.C = 0}, {.C = 100}, {.C = 200}, {.C = 300}, {.C = 400}}};
    sheets.growth.StarUpInfo = {{{.MP = 10}, {.MP = 20}}};
    // A row for every rank up to the top one, so that a ranked hero's gear has its next step.
    sheets.growth.UpgradeInfo = {{{.GM = 1}, {.GM = 1.1f}, {.GM = 1.2f}, {.GM = 1.3f}}};
    sheets.character.CharacterStatInfo = {{{.CharacterId = kHero, .HP = 500, .PATK = 40}}};
    tables = sheets.Load();
    user.Level = 10;
    setting.MaxLevel = 5;
    setting.MaxRank = 3;
    hero->CharacterId = kHero;
    hero->GrowthInfo = {.Star = 1, .Level = 3, .Exp = 200};
    // The inventory shares this pointer, so a test that later edits hero edits the held hero too.
    inventory.PurchasedCharacterList.push_back(hero);
    // Nine potions of 10 points give 90, ten short of the hundred that level 4 still needs.
    inventory.SmallExpPotion = 9;
    catalog.PotionList = {{.ItemId = "exp_potion_small", .GivingExp = 10}};
    popup = &Build<UIPopupCharacterInfo>("characters/info.xml", "Character Info Popup");
    popup->skipAnimation = true;
    // The callback hands out pointers to the fixture's own models, so a change made after the
    // popup is built shows on its next redraw.
    popup->links = {.cache = [this] {
      return GrowthCache{.inventory = &inventory,
                         .user = &user,
                         .catalog = &catalog,
                         .setting = &setting,
                         .tables = &tables};
    }};
  }
  // Throws with the path in the message, so that a renamed layout node fails the test by name
  // instead of dereferencing null.
  engine::Node& Find(const std::string& path) {
    engine::Node* node = popup->GetNode().Find("Character Info Panel/" + path);
    if (!node) throw std::runtime_error("no " + path);
    return *node;
  }
  // The path must name a node that carries a button, since the component is dereferenced directly.
  engine::ui::Button& Button(const std::string& path) {
    return *Find(path).GetComponent<engine::ui::Button>();
  }
  // Counts over the whole log of played clips, which is not reset within a test, so expected
  // values add up from one step to the next.
  int Upgrades() const {
    return static_cast<int>(
        std::ranges::count(sound.played, InterfaceSounds().clips[1], &FakeSound::Played::clip));
  }

  BalanceTables tables;
  UserModel user;
  SettingModel setting;
  InventoryModel inventory;
  CatalogModel catalog;
  CharacterPtr hero = std::make_shared<CharacterInstanceModel>();
  UIPopupCharacterInfo* popup = nullptr;
};

TEST_F(CharacterInfoTest, OpensOnlyWithAHeroAndDrawsItsPotionButtonsFromTheCache) {
  popup->Open();
  EXPECT_FALSE(popup->IsOpen());

  popup->OpenWithValues(kHero, false);
  Frames(2);
  ASSERT_TRUE(popup->IsOpen());
  EXPECT_TRUE(Find("Tab Panel 0").IsActiveSelf()) << "every opening starts on the gear tab";
  EXPECT_FALSE(Find("Tab Panel 1").IsActiveSelf());
  popup->OnTabButtonClicked(1);
  EXPECT_EQ(Find("Hero Panel/Level And Power/Character Level/Value").GetComponent<engine::ui::Label>()->text,
            "3");
  EXPECT_TRUE(Button("Tab Panel 1/Potion Rows/Small Potion/Buttons/Use 5 Button").interactable);
  EXPECT_FALSE(Button("Tab Panel 1/Potion Rows/Small Potion/Buttons/Use 10 Button").interactable)
      << "nine held";
  EXPECT_FALSE(Button("Tab Panel 1/Potion Rows/Big Potion/Buttons/Use Button").interactable);
  EXPECT_TRUE(Button("Tab Panel 1/Auto Potion Use Button").interactable);

  // The backend took all nine potions: the redraw follows the cache.
  inventory.SmallExpPotion = 0;
  popup->RefreshWithEffect(ExpPotionType::SMALL, true, false);
  EXPECT_FALSE(Button("Tab Panel 1/Potion Rows/Small Potion/Buttons/Use Button").interactable);
  EXPECT_FALSE(Button("Tab Panel 1/Auto Potion Use Button").interactable);
  EXPECT_EQ(popup->lastEffect.blinkRow, BlinkRow::Exp);
  EXPECT_EQ(Upgrades(), 1);
}

TEST_F(CharacterInfoTest, TabsSwitchTheirPanelAndAnswersWithoutGainOrHeroShowNothing) {
  popup->OpenWithValues(kHero, true);
  popup->OnTabButtonClicked(2);
  EXPECT_EQ(popup->currentTabId, 2);
  EXPECT_TRUE(Find("Tab Panel 2").IsActiveSelf());
  EXPECT_FALSE(Find("Tab Panel 1").IsActiveSelf());
  EXPECT_FALSE(Button("Tab Buttons/Tab 2").interactable) << "the current tab stands pressed";

  // The second argument tells whether experience was taken; with false the effect stays empty and
  // no clip plays.
  popup->RefreshWithEffect(ExpPotionType::BIG, false, false);
  EXPECT_EQ(popup->lastEffect, UpgradeEffect{});
  EXPECT_EQ(Upgrades(), 0);

  inventory.PurchasedCharacterList.clear();
  popup->RefreshWithEffect(ItemSlotType::Relic);
  EXPECT_EQ(popup->lastEffect, UpgradeEffect{}) << "a hero no longer held plays no gear effect";
  EXPECT_EQ(Upgrades(), 0);
  // The overload without arguments is the star effect. It does not look the hero up, so it plays
  // even with the inventory empty.
  popup->RefreshWithEffect();
  EXPECT_EQ(popup->lastEffect.flash, UpgradeType::STAR_UP);
  EXPECT_EQ(Upgrades(), 1);
}

TEST_F(CharacterInfoTest, TheSixthGearOfARankPlaysTheShowWhichCloseEndsAndASecondCloseLeaves) {
  hero->GrowthInfo.Rank = 1;
  // All six places stand at the hero's rank of 1, which marks the rank as just completed, so a
  // gear refresh plays the show instead of a flash.
  hero->SlotInfo = {.Slot1 = 1, .Slot2 = 1, .Slot3 = 1, .Slot4 = 1, .Slot5 = 1, .Slot6 = 1};
  popup->OpenWithValues(kHero, true);
  Frames(2);
  popup->RefreshWithEffect(ItemSlotType::Helmet);
  Frames(1);
  ASSERT_TRUE(popup->isShowing);
  EXPECT_TRUE(Find("Rank Up Show").IsActiveSelf());
  EXPECT_EQ(Upgrades(), 1);

  EXPECT_FALSE(popup->Close()) << "the back key during the show only ends it";
  EXPECT_TRUE(popup->IsOpen());
  // The skip does not end the show at once; a little over a second covers its way out.
  Seconds(1.1f);
  EXPECT_FALSE(popup->isShowing);
  EXPECT_FALSE(popup->isSkipAsked);
  EXPECT_FALSE(Find("Rank Up Show").IsActiveSelf());
  EXPECT_TRUE(popup->Close());

  // Without a skip the show holds for five seconds after its first.
  popup->OpenWithValues(kHero, true);
  Frames(2);
  popup->RefreshWithEffect(ItemSlotType::Relic);
  // One second plus the five of holding makes six: at 5.5 the show still runs, and 0.6 later, at
  // 6.1, it is over.
  Seconds(5.5f);
  EXPECT_TRUE(popup->isShowing);
  Seconds(0.6f);
  EXPECT_FALSE(popup->isShowing);

  // A screen opened over the popup ends a running show with it, so that the popup can close again.
  popup->RefreshWithEffect(ItemSlotType::Relic);
  Frames(1);
  popup->CloseWithOutAction();
  EXPECT_FALSE(popup->isShowing);
  Frames(10);
  EXPECT_FALSE(popup->IsOpen());
  // Opening again proves that the interrupted show left nothing behind; a show flag still set
  // would make this Close return false.
  popup->OpenWithValues(kHero, true);
  Frames(2);
  EXPECT_TRUE(popup->Close());
}

TEST_F(CharacterInfoTest, ASecondFlashCutsTheFirstShortAndEveryFlashEndsDark) {
  popup->OpenWithValues(kHero, true);
  auto& glow = *Find("Hero Panel/Character Background").GetComponent<engine::ui::Image>();
  EXPECT_FALSE(glow.IsEnabled());
  popup->ShowUpgradeEffect(UpgradeType::EXP_UP, 2);
  Seconds(0.2f);
  EXPECT_GT(glow.tint.a, 150);
  // The first flash stands above 150 here, so an alpha below 60 one frame later can only come from
  // a restart.
  popup->ShowUpgradeEffect(UpgradeType::STAR_UP, 0);
  Frames(1);
  EXPECT_LT(glow.tint.a, 60) << "the new flash starts from dark";
  Seconds(0.8f);
  // A finished flash leaves the image enabled and merely transparent, so darkness is read from the
  // alpha.
  EXPECT_TRUE(glow.IsEnabled());
  EXPECT_EQ(glow.tint.a, 0);
}

}  // namespace
}  // namespace lumenfort
