/*
 * Checks the actions that raise a hero: gear, potions, skills, stars and unlocking, with the
 * popups around them. The helpers write a richer account straight into the backend's database, and
 * Reload then brings it into the gateway's inventory; without that step the client would go on
 * using the old numbers. Tests run an action, let it settle and compare the exact order of the
 * redraws, because the sequence of closing, effect and home refresh is part of what is promised.
 * Failures are set by request name and must leave the screens untouched.
 */
#include "outgame/growth_actions.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include "net/gateway/inventory_requests.h"
#include "outgame/outgame_fixture.h"

namespace lumenfort {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Indexed by the numeric value of ExpPotionType, so the order here has to follow that enum.
constexpr const char* kPotionNames[] = {"SMALL", "NORMAL", "BIG"};

// The refresh overloads differ only in their arguments, so each writes its own word: Gear, Exp,
// Skill or Star. A record such as "info.Exp SMALL gained" shows both which overload was called and
// with what. Gear slots are written as their enum numbers, so the costume appears as 2.
class FakeInfo final : public FakePopup<CharacterInfoView> {
 public:
  void OpenWithValues(const std::string& id, bool isReOpen) override {
    Record(fmt::format("info.Open {}{}", id, isReOpen ? " again" : ""));
  }
  void RefreshWithEffect(ItemSlotType slot) override {
    Record(fmt::format("info.Gear {}", static_cast<int>(slot)));
  }
  void RefreshWithEffect(ExpPotionType type, bool didGetExp, bool isAutoUse) override {
    Record(fmt::format("info.Exp {} {}{}", kPotionNames[static_cast<int>(type)],
                       didGetExp ? "gained" : "none", isAutoUse ? " auto" : ""));
  }
  void RefreshWithEffect(int skill, bool isAutoUpgrade) override {
    Record(fmt::format("info.Skill {}{}", skill, isAutoUpgrade ? " auto" : ""));
  }
  void RefreshWithEffect() override { Record("info.Star"); }
  // Closes without leaving a record, so this way of closing does not show up in the lists of
  // calls.
  void CloseWithOutAction() override { UIPopup::Close(); }
};

class FakeLocked final : public FakePopup<LockCharacterInfoView> {
 public:
  void OpenWithValues(const std::string& id) override { Record("locked.Open " + id); }
};

// Opens and closes for real besides recording, because the tests ask IsOpen to tell an accepted
// upgrade from a failed one. The recorded close also shows its place before the effect on the info
// popup.
class FakeGear final : public FakePopup<ItemUpgradeInfoView> {
 public:
  void OpenWithValues(const std::string& hero, const std::string& item, ItemSlotType slot,
                      int next) override {
    Record(fmt::format("gear.Open {} {} {} {}", hero, item, static_cast<int>(slot), next));
    OpenUnrecorded();
  }
  bool Close() override {
    Record("gear.Close");
    return UIPopup::Close();
  }
};

class FakeGuide final : public FakePopup<IngredientGuideView> {
 public:
  void OpenWithValues(const std::string& id) override { Record("guide.Open " + id); }
};

// The growth screens as fakes over the real gateway and backend, on an account rich enough to raise its
// first hero in every way.
class GrowthActionsTest : public OutgameTest {
 protected:
  void SetUp() override {
    for (const char* key :
         {"message_item_upgrade_fail", "message_character_upgrade_fail", "message_skill_upgrade_fail",
          "message_star_upgrade_fail", "message_character_upgrade_success"})
      extraTexts.UI.push_back({.Id = key, .English = key});
    // The placeholder is filled with the hero's name, which the next line supplies, so the alert
    // reads "cannot unlock Brann".
    extraTexts.UI.push_back({.Id = "message_check_unlock_character_fail", .English = "cannot unlock {0}"});
    extraTexts.Entity.push_back({.Id = "character_002_name", .English = "Brann"});
    LanguageManager::Instance()->LoadData();
    preferences.SetInt("is_agree_gdpr", 1);
    preferences.SetInt("is_opening_seen", 1);
    Enter();
    ASSERT_TRUE(Pump([&] { return Has("home.ShowMainMenu"); }));
    Drain();
    OutgameViews& views = controller->views;
    views.characterList = &Popup<FakePopup<UIPopup>>("list");
    views.lockCharacterInfo = &Popup<FakeLocked>("locked");
    views.characterInfo = &Popup<FakeInfo>("info");
    views.itemUpgradeInfo = gear = &Popup<FakeGear>("gear");
    views.ingredientGuide = &Popup<FakeGuide>("guide");
    // Read only after the login has finished, since the inventory holds no heroes for the test
    // before that.
    hero = gateway_->Inventory()->PurchasedCharacterList.front()->CharacterId;
    calls.clear();
    ForgetSent();
  }
  GrowthActions& Growth() { return controller->Growth(); }
  // Changes the stored account past the backend, as a shortcut to a richer one.
  void Sql(const std::string& statement, const std::string& value = "") {
    // A second connection to the backend's file. It is opened without the flag that creates a
    // file, so a wrong path throws and does not leave an empty database behind.
    SQLite::Database raw((folder_.Path() / "world.db").string(), SQLite::OPEN_READWRITE);
    SQLite::Statement write(raw, statement);
    // At most one placeholder is supported. An empty value is not bound at all, because binding to
    // a statement without a placeholder would throw.
    if (!value.empty()) write.bind(1, value);
    write.exec();
  }
  void SetReadOnly(const std::string& key, const std::string& value) {
    // Writes the entry for each account, replacing an existing one. SQLite needs the "WHERE true":
    // without a WHERE, the parser could take the ON of the conflict clause for a join condition.
    // The key becomes part of the statement, and only the value is bound.
    Sql("INSERT INTO read_only_data SELECT player_id, '" + key +
            "', ? FROM accounts WHERE true ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value",
        value);
  }
  void SetGold(int amount) {
    // Sets the amount and does not add to it, so the result is the same whatever the account held
    // before.
    Sql("INSERT INTO currencies SELECT player_id, 'GD', " + std::to_string(amount) +
        " FROM accounts WHERE true ON CONFLICT(player_id, code) DO UPDATE SET amount = excluded.amount");
  }
  // Gives the player potions and reads the inventory again.
  void GivePotions(int small) {
    // An update changes existing rows only: an account that has no row for this potion would still
    // have none afterwards.
    Sql("UPDATE items SET uses = " + std::to_string(small) + " WHERE item_id = 'exp_potion_small'");
    SetReadOnly("level", "30");
    Reload();
  }
  void Reload() {
    bool done = false;
    // Both replies end the wait, the failure as well as the success. The records are cleared
    // afterwards so that the reload does not count as part of the test.
    gateway_->Stock().GetInventory(
        false, [&] { done = true; }, [&] { done = true; });
    ASSERT_TRUE(Pump([&] { return done; }));
    calls.clear();
    ForgetSent();
  }
  const CharacterInstanceModel& Hero() const {
    // Looked up by id on each call, so it shows the inventory as it is now. Tests copy the numbers
    // they want to compare later before they run an action.
    return *gateway_->Inventory()->GetPurchasedCharacterInfo(hero);
  }

  FakeGear* gear = nullptr;
  std::string hero;
};

TEST_F(GrowthActionsTest, EachCharacterScreenOpensWithItsValuesAndIsRememberedForTheWayBack) {
  ReOpenModel& reopen = InterSceneManager::Instance()->ReOpenData;
  Growth().ShowCharacterListPopup();
  Growth().ShowLockCharacterInfoPopup("character_9");
  EXPECT_EQ(reopen.CheckingCharacterId, "character_9");
  Growth().ShowCharacterInfoPopup(hero, true);
  EXPECT_EQ(reopen.CheckingCharacterId, hero);
  // The record ends in "3 3": the first is the number of the helmet slot, the second the next
  // level.
  Growth().ShowItemUpgradeInfoPopup(hero, "sword_01", ItemSlotType::Helmet, 3);
  Growth().ShowIngredientGuidePopup("ingredient_ore_02");
  // Opening the gear popup again, while it shows, still overwrites what was remembered.
  Growth().ShowItemUpgradeInfoPopup("character_2", "ring_02", ItemSlotType::Relic, 4);
  EXPECT_THAT(calls, ElementsAre("list.Open", "locked.Open character_9", "info.Open " + hero + " again",
                                 "gear.Open " + hero + " sword_01 3 3", "guide.Open ingredient_ore_02",
                                 "gear.Open character_2 ring_02 5 4"));
  // Each popup overwrites only what it shows. The last gear popup replaced the hero and the item,
  // while the ingredient from the guide opened before it is still remembered.
  EXPECT_EQ(reopen.CheckingCharacterId, "character_2");
  EXPECT_EQ(reopen.CheckingItemId, "ring_02");
  EXPECT_EQ(reopen.CheckingItemSlotType, ItemSlotType::Relic);
  EXPECT_EQ(reopen.CheckingItemNextLevel, 4);
  EXPECT_EQ(reopen.CheckingIngredientId, "ingredient_ore_02");
  EXPECT_THAT(SentNames(), IsEmpty());
}

TEST_F(GrowthActionsTest, PotionsRedrawWithTheirEffectAndOnlyALevelGainedBringsTheToast) {
  // This is a working toast popup and not a fake, so that the text it puts into its label can be
  // read.
  engine::Node& node = world_.CreateNode("toast", popupCanvas_);
  node.AddComponent<engine::ui::UiRect>();
  auto& toast = node.AddComponent<UIPopupToast>();
  auto& toastText = world_.CreateNode("toast text", &node).AddComponent<engine::ui::Label>();
  toast.toastText = &toastText;
  controller->views.toast = &toast;
  GivePotions(500);
  // Copied as a number before the potions are used, because the hero's level changes with the
  // answer.
  const int level = Hero().CharacterLevel();
  Growth().UsePotion(hero, ExpPotionType::SMALL, 100);
  EXPECT_TRUE(Covered());
  Settle();
  EXPECT_GT(Hero().CharacterLevel(), level);
  EXPECT_EQ(toastText.text, "message_character_upgrade_success");
  EXPECT_THAT(Screens(), ElementsAre("info.Exp SMALL gained")) << "the home screen is not redrawn";

  // Cleared so that the message of the first use cannot be taken for one from the second.
  toastText.text.clear();
  const int potionExp =
      std::ranges::find(gateway_->Catalog()->PotionList, "exp_potion_small", &PotionModel::ItemId)->GivingExp;
  // Guards the setup: the hero must still lack more than one potion gives, or the single potion
  // below would bring a level and with it the toast.
  ASSERT_GT(
      gateway_->Services().Balance().GetLevelUpInfo(Hero().CharacterLevel() + 1).C - Hero().CharacterExp(),
      potionExp);
  calls.clear();
  Growth().UsePotion(hero, ExpPotionType::SMALL, 1);
  Settle();
  // The redraw says "gained" although no level was reached, so that word stands for experience and
  // not for a level.
  EXPECT_THAT(Screens(), ElementsAre("info.Exp SMALL gained"));
  EXPECT_EQ(toastText.text, "");

  calls.clear();
  Growth().AutoUsePotion(hero);
  Settle();
  // No potion type is passed to the automatic use, and the redraw comes with BIG.
  EXPECT_THAT(Screens(), ElementsAre("info.Exp BIG gained auto"));
}

TEST_F(GrowthActionsTest, AGearLevelClosesTheGearPopupBeforeTheGrowthPopupShowsItAndAFailureLeavesItOpen) {
  // Enough ingredients and gold for the costume's first level.
  const BalanceTables& tables = gateway_->Services().Balance();
  const std::string costume = tables.GetCharacterGrowth(hero)->SlotCostume();
  const GearIngredientInfoModel& kinds = *tables.GetGearIngredient(costume);
  const UpgradeInfoModel& row = tables.GetUpgradeInfo(1);
  IngredientListModel ingredients;
  // The id is made from the kind and a tier padded to two digits, so kind "ore" with tier 2 gives
  // "ingredient_ore_02". Fifty of each are stored.
  for (const auto& [kind, tier] : {std::pair(kinds.I1, row.T1), {kinds.I2, row.T2}, {kinds.I3, row.T3}})
    ingredients.IngredientList.push_back({.Id = fmt::format("ingredient_{}_{:02}", kind, tier), .Count = 50});
  // Ingredients and gold are both written before the single Reload, so the client sees them
  // together.
  SetReadOnly("owned_ingredient_list", ingredients.ToJson());
  SetGold(1'000'000);
  Reload();
  // The action takes the item without its "gear_" prefix, so the first five characters are cut
  // off.
  const std::string item = costume.substr(std::string("gear_").size());

  Growth().ShowItemUpgradeInfoPopup(hero, item, ItemSlotType::Costume, 1);
  calls.clear();
  Growth().UpgradeGear(hero, ItemSlotType::Costume, item, 1);
  Settle();
  // The gear popup closes first, as the info popup below it plays the effect for slot 2, the
  // costume. The home screen comes last.
  EXPECT_THAT(Screens(), ElementsAre("gear.Close", "info.Gear 2", "home.Refresh"));
  EXPECT_FALSE(gear->IsOpen());
  EXPECT_EQ(Hero().SlotCostumeUpgrade(), 1);

  Growth().ShowItemUpgradeInfoPopup(hero, item, ItemSlotType::Costume, 2);
  calls.clear();
  // The second upgrade is failed on purpose. The gear popup stays open, nothing is redrawn and the
  // costume keeps level 1.
  faults_.FailNext("upgradeGear");
  Growth().UpgradeGear(hero, ItemSlotType::Costume, item, 2);
  Settle();
  EXPECT_THAT(Screens(), IsEmpty());
  EXPECT_TRUE(gear->IsOpen());
  EXPECT_THAT(Alerts(), ElementsAre("message_item_upgrade_fail"));
  EXPECT_EQ(Hero().SlotCostumeUpgrade(), 1);
}

TEST_F(GrowthActionsTest, EveryRefusedUpgradeUncoversAndShowsItsOwnAlertOnly) {
  // The lambdas below capture this by reference, so it has to live as long as the list of cases.
  const std::string heroId = hero;
  struct Case {
    std::string script;
    std::function<void(GrowthActions&)> act;
    std::string alert;
  };
  const std::vector<Case> cases = {
      {"upgradeGear", [&](GrowthActions& g) { g.UpgradeGear(heroId, ItemSlotType::Relic, "x", 1); },
       "message_item_upgrade_fail"},
      {"usePotion", [&](GrowthActions& g) { g.UsePotion(heroId, ExpPotionType::BIG, 5); },
       "message_character_upgrade_fail"},
      {"autoUsePotion", [&](GrowthActions& g) { g.AutoUsePotion(heroId); }, "message_character_upgrade_fail"},
      {"upgradeSkill", [&](GrowthActions& g) { g.SkillUpgrade(heroId, 2, 10); },
       "message_skill_upgrade_fail"},
      {"autoUpgradeSkill", [&](GrowthActions& g) { g.AutoSkillUpgrade(heroId); },
       "message_skill_upgrade_fail"},
      {"upgradeStar", [&](GrowthActions& g) { g.StarUpgrade(heroId); }, "message_star_upgrade_fail"},
      {"unlockCharacter", [&](GrowthActions& g) { g.UnlockCharcter(heroId); }, "cannot unlock Brann"},
  };
  for (const Case& c : cases) {
    calls.clear();
    // The alert of the previous case is accepted first, since the check below allows exactly one.
    // Alerts that are already closed are skipped.
    for (UIPopupAlert* alert : world_.FindComponents<UIPopupAlert>())
      if (alert->IsOpen()) alert->OnAcceptButton();
    world_.RunFrame(0.5f);
    // The fault hits the request by its name whatever it carries, so made-up arguments such as the
    // item "x" do no harm.
    faults_.FailNext(c.script);
    c.act(Growth());
    Settle();
    EXPECT_THAT(Screens(), IsEmpty()) << c.script;
    EXPECT_THAT(Alerts(), ElementsAre(c.alert)) << c.script;
  }
}

TEST_F(GrowthActionsTest, SkillsStarsAndUnlocksRedrawTheirScreens) {
  // The skill requests and the unlock get fixed answers, while the star upgrade is judged by the
  // backend. That is why memory pieces and gold are stored in the account and read back before it
  // runs.
  CannedScript("upgradeSkill", R"({"skillLevel": 2})");
  CannedScript("autoUpgradeSkill", R"({})");
  const int star = Hero().CharacterStar();
  MemoryPieceListModel pieces;
  pieces.MemoryPieceList.push_back(
      {.Id = hero, .Count = gateway_->Services().Balance().GetStarUpInfo(star + 1).MP});
  SetReadOnly("owned_memory_piece_list", pieces.ToJson());
  SetGold(10'000'000);
  Reload();
  CannedScript("unlockCharacter", R"({})");
  Growth().SkillUpgrade(hero, 3, 1);
  Settle();
  Growth().AutoSkillUpgrade(hero);
  Settle();
  Growth().StarUpgrade(hero);
  Settle();
  Growth().UnlockCharcter("character_anything");
  Settle();
  // Here the home screen is redrawn before the effect, the reverse of a gear upgrade. The
  // automatic skill upgrade reports skill 0, as it is not tied to one skill, and an unlock redraws
  // only the character list.
  EXPECT_THAT(Screens(), ElementsAre("home.Refresh", "info.Skill 3", "home.Refresh", "info.Skill 0 auto",
                                     "home.Refresh", "info.Star", "list.Refresh"));
  EXPECT_EQ(Hero().CharacterStar(), star + 1);
}

}  // namespace
}  // namespace lumenfort
