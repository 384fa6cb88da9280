/*
 * Checks by geometry that a long battle list opens scrolled to its end, in two popups that show
 * the same team. The fixture gives team 1 twenty battles, Open wires each popup to that data
 * before opening it, and one shared helper compares the box of the last row with the box of the
 * view.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ui/screen_stage.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/ui_rect.h"
#include "rules/models/inventory_model.h"
#include "rules/models/setting_model.h"
#include "rules/models/user_model.h"
#include "screens/modes/mine/ui_popup_mine.h"
#include "screens/modes/mine/ui_popup_mine_detail.h"
#include "screens/sample_balance.h"

namespace lumenfort {
namespace {

// A team's battle list, on its row and in the detail popup, opens on its latest battles: the last rows
// stand at the foot of the view however many battles there were.
class MineBattleListTest : public ::testing::Test {
 protected:
  static constexpr int kBattles = 20;

  MineBattleListTest() {
    mines_.resize(4);
    mines_[0] = {.IsDeployed = true, .Floor = 3, .MinutesLeft = 300, .RewardRate = 4};
    // Stamps rise with the index, so the newest battle, stamp 20, is the last one in the log.
    for (int i = 1; i <= kBattles; ++i)
      mines_[0].BattleLog.push_back(
          {.Name = i % 2 ? "Brann0000" : "", .Win = i % 3 == 0, .Floor = 3, .TimeStamp = i});
  }

  template <typename Popup>
  Popup& Open(std::string_view file, const std::function<void(Popup&)>& open) {
    return rig_.Open<Popup>(file, [&](Popup& popup) {
      // The links are set inside the rig's callback because the popup needs its data by the time
      // open runs.
      popup.links = {.menu = &menu_, .cache = [this] {
                       return MineCache{.user = &user_,
                                        .inventory = &inventory_,
                                        .balance = &SampleBalance(),
                                        .setting = &setting_,
                                        .mines = &mines_};
                     }};
      open(popup);
    });
  }

  // The layout passed in must hold one battle list with its rows, so the caller narrows it to a
  // single team's row or to the detail popup.
  static void ExpectLatestAtTheFoot(const engine::ui::Layout& list) {
    const engine::ui::Box shown = list.Find("Battle List").GetComponent<engine::ui::UiRect>()->ShownBox();
    const std::vector<engine::Node*> rows = list.Find("Battle Rows").Children();
    // Stops here on a wrong count, which also keeps rows.back() from running on an empty list.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kBattles));
    const engine::ui::Box last = rows.back()->GetComponent<engine::ui::UiRect>()->ShownBox();
    constexpr float kSlack = 2;
    // A box's y is its lower edge and grows upwards. With a view whose foot is at 100 and rows 30
    // high, the last row may stand from 98 to 130; a list left at its top would put it far below
    // 98.
    EXPECT_GE(last.y, shown.y - kSlack) << "the latest battle is below the view";
    EXPECT_LE(last.y, shown.y + last.height)
        << list.Root().Name() << ": the latest battle stands at the foot (" << last.y << " in " << shown.y
        << ")";
  }

  PopupRig rig_{{1280, 720}};
  QuietMineMenu menu_;
  UserModel user_;
  InventoryModel inventory_;
  SettingModel setting_;
  std::vector<MineModel> mines_;
};

TEST_F(MineBattleListTest, TheTeamRowAndTheDetailOpenOnTheLatestBattles) {
  UIPopupMine& mine = Open<UIPopupMine>("modes/mine.xml", [](UIPopupMine& popup) { popup.Open(); });
  ExpectLatestAtTheFoot(engine::ui::Layout(
      "row", *engine::ui::Layout("mine", mine.GetNode()).Find("List Item Mine").Find("Battle Log")));
  UIPopupMineDetail& detail = Open<UIPopupMineDetail>(
      "modes/mine_detail.xml", [](UIPopupMineDetail& popup) { popup.OpenWithValues(1); });
  ExpectLatestAtTheFoot(engine::ui::Layout("detail", detail.GetNode()));
}

}  // namespace
}  // namespace lumenfort
