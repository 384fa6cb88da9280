/*
 * Checks the cells that show a hero in lists and team places, built from their real layouts. Cell
 * loads a layout, binds the component and links it to the fixture's recording menu, its inventory
 * and the sample balance tables. A test then sets the cell's state with UpdateEntity, taps it and
 * compares what the menu recorded. The menu is shared by the cells of one test and keeps its calls
 * until they are cleared, so one comparison at the end can also show that a tap did nothing.
 */
#include <gtest/gtest.h>

#include "core/ui/layout_test.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_loader.h"
#include "rules/balance/balance_tables.h"
#include "rules/models/inventory_model.h"
#include "screens/characters/cells/list_item_character.h"
#include "screens/characters/cells/list_item_character_simple.h"
#include "screens/characters/cells/list_item_slot.h"
#include "screens/sample_balance.h"

namespace lumenfort {
namespace {

// Records what the cells ask of the menu; a question is answered yes.
class RecordingMenu final : public CharacterCellMenu {
 public:
  void PutSlot(const std::string& id, SlotType) override { calls.push_back("put " + id); }
  void RemoveSlot(const std::string& id, SlotType) override { calls.push_back("remove " + id); }
  void ShowHeroInfo(const std::string& id) override { calls.push_back("info " + id); }
  void ShowLockCharacterInfoPopup(const std::string& id) override { calls.push_back("sheet " + id); }
  void UnlockCharacter(const std::string& id) override { calls.push_back("unlock " + id); }
  // The answer comes within the same call, so an accepted question leaves "ask" first and whatever
  // the cell does on yes after it.
  void AskYesNo(const std::string&, Action onYes) override {
    calls.push_back("ask");
    onYes();
  }
  std::vector<std::string> calls;
};

class CharacterCellsTest : public LayoutTest {
 protected:
  // Each call makes a new holder node, so a test can have several cells of the same layout side by
  // side. The links have to be set before UpdateEntity, since the cell reads inventory and balance
  // through them.
  template <typename T>
  T& Cell(std::string_view file) {
    engine::Node& holder = world_.CreateNode("Cell");
    loader_.Load(file, holder);
    engine::Node& root = *holder.Children().front();
    T& cell = root.AddComponent<T>();
    cell.Bind(engine::ui::Layout(std::string(file), root));
    cell.links = {.menu = &menu_, .inventory = &inventory_, .balance = &SampleBalance()};
    return cell;
  }

  RecordingMenu menu_;
  InventoryModel inventory_;
};

TEST_F(CharacterCellsTest, ALockedHeroUnlocksOnlyWithEnoughPieces) {
  ASSERT_TRUE(SampleBalance().IsLoaded()) << "the title data is not built";
  // A locked hero of star 1 is measured against the row of star 2, the next one up.
  const int needed = SampleBalance().GetStarUpInfo(2).MP;
  auto& cell = Cell<ListItemCharacter>("characters/character_cell.xml");
  // Integer division rounds down, so the expected progress is worked out from this number and not
  // written as 0.3: with 25 needed, 7 are owned and the progress is 0.28.
  const int someOwned = needed * 3 / 10;
  const struct {
    int owned;
    float progress;
    const char* asked;
  } cases[] = {{someOwned, static_cast<float>(someOwned) / static_cast<float>(needed), "sheet"},
               {needed + 2, 1.0f, "ask"},
               {-1, 0.0f, "sheet"}};
  for (const auto& c : cases) {
    inventory_.OwnedMemoryPieceInfo.MemoryPieceList.clear();
    // A count of -1 means that the inventory has no entry at all for the hero; the cell has to
    // show that as 0. With two pieces too many the text gives the real count, while the bar stops
    // at 1.
    if (c.owned >= 0) inventory_.OwnedMemoryPieceInfo.MemoryPieceList = {{"character_005", c.owned}};
    menu_.calls.clear();
    cell.UpdateEntity("character_005", 1, 0, 1, false, true);
    EXPECT_EQ(cell.MemoryPieceText(), std::to_string(std::max(c.owned, 0)) + "/" + std::to_string(needed));
    EXPECT_FLOAT_EQ(cell.MemoryPieceProgress(), c.progress);
    cell.OnUnlockButtonClicked();
    ASSERT_FALSE(menu_.calls.empty());
    // Only the beginning of the first call is compared, because "sheet" is followed by the hero's
    // id and a question by further calls.
    EXPECT_EQ(menu_.calls.front().substr(0, std::string(c.asked).size()), c.asked) << c.owned;
  }
  EXPECT_EQ(menu_.calls.back(), "sheet character_005");
  // A tap on the locked cell itself shows the hero's sheet, never an empty growth screen.
  menu_.calls.clear();
  cell.OnCharaterButtonClicked();
  EXPECT_EQ(menu_.calls, std::vector<std::string>{"sheet character_005"});
  // The last argument marks the hero as locked. Without it the same tap opens the hero's info
  // instead of the sheet.
  cell.UpdateEntity("character_005", 1, 0, 1, false, false);
  menu_.calls.clear();
  cell.OnCharaterButtonClicked();
  EXPECT_EQ(menu_.calls, std::vector<std::string>{"info character_005"});
}

// Mended: a locked hero already at the top star read a star-up row past the table.
TEST_F(CharacterCellsTest, ALockedHeroAtTheTopStarCountsAgainstTheLastRow) {
  // The tables give no row count here, so the loop asks for the next row until the lookup throws.
  // If row 6 is the last, asking for 7 throws and last stays 6. A hero of that star has no next
  // row, so the cell falls back to the row of its own star.
  int last = 1;
  while (true) {
    try {
      SampleBalance().GetStarUpInfo(last + 1);
      ++last;
    } catch (const BalanceError&) {
      break;
    }
  }
  auto& cell = Cell<ListItemCharacter>("characters/character_cell.xml");
  cell.UpdateEntity("character_005", 60, 5, last, false, true);
  EXPECT_EQ(cell.MemoryPieceText(), "0/" + std::to_string(SampleBalance().GetStarUpInfo(last).MP));
}

TEST_F(CharacterCellsTest, CandidatesBelowTheLevelLimitCannotBePicked) {
  auto& young = Cell<ListItemCharacterSimple>("characters/character_simple_cell.xml");
  // Level 29 against a limit of 30 is too low, and the tap leaves no call. The second cell is at
  // exactly 30 and may be picked, so the limit itself is included.
  young.UpdateEntity(SlotType::TOWER, "character_003", 29, 0, 0, 1, false, 30);
  EXPECT_TRUE(young.IsLevelLimited());
  young.OnCharaterButtonClicked();
  auto& grown = Cell<ListItemCharacterSimple>("characters/character_simple_cell.xml");
  grown.UpdateEntity(SlotType::TOWER, "character_004", 30, 2, 3, 2, false, 30);
  EXPECT_TRUE(grown.CanBePicked());
  grown.OnCharaterButtonClicked();
  // Now the hero is marked as already chosen, and the same tap takes it out instead of putting it
  // in.
  grown.UpdateEntity(SlotType::TOWER, "character_004", 30, 2, 3, 2, true, 30);
  grown.OnCharaterButtonClicked();
  EXPECT_EQ(menu_.calls, (std::vector<std::string>{"put character_004", "remove character_004"}));
}

TEST_F(CharacterCellsTest, OnlyAFilledPlaceOfAnEditedTeamTakesItsHeroOut) {
  auto& place = Cell<ListItemSlot>("characters/slot_cell.xml");
  place.UpdateEntity("", 0, 0, 0, 0, true, SlotType::DUNGEON);
  place.OnCharaterButtonClicked();
  EXPECT_TRUE(place.IsEmpty());
  EXPECT_EQ(place.Face().background->picture, "ui/rank_frame_stone");
  // SlotType::NONE stands for a team that is only shown, so the tap on this filled place records
  // nothing.
  place.UpdateEntity("character_008", 40, 7, 4, false, SlotType::NONE);
  place.OnCharaterButtonClicked();
  EXPECT_EQ(place.DeployText(), "") << "a team that is only shown has no rows";
  EXPECT_FALSE(place.ShowsRowPlate()) << "nor a blank plate where the row would stand";
  EXPECT_EQ(place.Face().ShownStars(), 4);
  // The same cell goes from 4 stars to 2, which shows that the stars left over from before are
  // cleared.
  place.UpdateEntity("character_008", 40, 1, 7, 2, false, SlotType::DUNGEON);
  EXPECT_TRUE(place.ShowsRowPlate());
  EXPECT_EQ(place.Face().ShownStars(), 2) << "stars of the last hero are hidden first";
  place.OnCharaterButtonClicked();
  // Of the three taps only the last one counts: the first place was empty and the second belonged
  // to no editable team.
  EXPECT_EQ(menu_.calls, (std::vector<std::string>{"remove character_008"}));
}

}  // namespace
}  // namespace lumenfort
