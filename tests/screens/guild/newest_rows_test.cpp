/*
 * Opens the guild chat and the raid tab of the guild popup on a test stage and checks where their
 * rows land on screen. The fixture fills one guild with rows in time order, Open hands a popup its
 * links and then lets the test open it, and the tests compare the boxes the laid-out nodes show.
 * The popups reach the fixture's own models through pointers, so those models must be filled
 * before a popup opens.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ui/screen_stage.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/ui_rect.h"
#include "screens/guild/ui_popup_guild.h"
#include "screens/guild/ui_popup_guild_chat.h"

namespace lumenfort {
namespace {

// The chat and the raid log are read from the bottom: both open on their newest row, at the foot of the
// view, however long the list behind it.
class NewestRowsTest : public ::testing::Test {
 protected:
  // Both row lists must end up with exactly this many children, one for each message or log entry.
  static constexpr int kRows = 30;

  NewestRowsTest() {
    user_.BackendId = "me";
    guild_.GuildId = "guild_one";
    guild_.GuildMasterId = "me";
    // Oldest first: i is also the time stamp, so entry 30 is the newest and stands last in both
    // lists.
    for (int i = 1; i <= kRows; ++i) {
      guild_.GuildMessageList.push_back(
          {.Id = "other", .Name = "Brann0000", .Message = "line " + std::to_string(i), .TimeStamp = i});
      guild_.GuildRaidData.GuildRaidLogList.push_back({.Name = "Brann0000", .Damage = i, .TimeStamp = i});
    }
    guild_.GuildRaidData.BossId = "boss_001";
    guild_.GuildRaidData.BossHP = guild_.GuildRaidData.BossMaxHP = 1000;
  }

  template <typename Popup>
  Popup& Open(std::string_view file, const std::function<void(Popup&)>& open) {
    return rig_.Open<Popup>(file, [&](Popup& popup) {
      // The links go in before open runs, so the popup has its menu and cache by the time it
      // opens.
      popup.links = {.menu = &menu_, .cache = [this] {
                       return GuildCache{.guild = &guild_, .setting = &setting_, .user = &user_};
                     }};
      open(popup);
    });
  }

  // Whether the list's last row stands whole inside its view, at the view's foot.
  static void ExpectNewestAtTheFoot(engine::Node& popup, std::string_view view, std::string_view rows) {
    const engine::ui::Layout layout("list", popup);
    const engine::ui::Box shown = layout.Find(view).GetComponent<engine::ui::UiRect>()->ShownBox();
    const std::vector<engine::Node*> children = layout.Find(rows).Children();
    // A wrong count ends this helper, which keeps back() off an empty list; the calling test still
    // goes on.
    ASSERT_EQ(children.size(), static_cast<std::size_t>(kRows));
    const engine::ui::Box last = children.back()->GetComponent<engine::ui::UiRect>()->ShownBox();
    constexpr float kSlack = 2;
    // Here y is the lower edge and grows upward. For a view at y 100, 300 high, and a row 40 high,
    // last.y must lie from 98 to 140: two checks keep the row inside, the third rules out one
    // resting higher up.
    EXPECT_GE(last.y, shown.y - kSlack) << view << ": the newest row is below the view";
    EXPECT_LE(last.y + last.height, shown.y + shown.height + kSlack) << view;
    EXPECT_LE(last.y, shown.y + last.height) << view << ": the newest row stands at the foot";
  }

  PopupRig rig_{{1280, 720}};
  QuietGuildMenu menu_;
  UserModel user_;
  GuildModel guild_;
  SettingModel setting_;
};

TEST_F(NewestRowsTest, TheChatAndTheRaidLogOpenOnTheirNewestRow) {
  UIPopupGuildChat& chat =
      Open<UIPopupGuildChat>("guild/chat.xml", [](UIPopupGuildChat& popup) { popup.Open(); });
  ExpectNewestAtTheFoot(chat.GetNode(), "Message List", "Message Rows");

  UIPopupGuild& hall = Open<UIPopupGuild>(
      "guild/guild.xml", [](UIPopupGuild& popup) { popup.OpenWithValues(GuildPopupView::kRaidTab); });
  ExpectNewestAtTheFoot(hall.GetNode(), "Raid Log", "Raid Log Rows");
}

// The striker's name and the swords beside the damage share a narrow row; the name ends before them.
TEST_F(NewestRowsTest, ARaidLogRowKeepsTheNameClearOfTheSwords) {
  UIPopupGuild& hall = Open<UIPopupGuild>(
      "guild/guild.xml", [](UIPopupGuild& popup) { popup.OpenWithValues(GuildPopupView::kRaidTab); });
  const engine::ui::Layout layout("list", hall.GetNode());
  engine::Node& row = *layout.Find("Raid Log Rows").Children().back();
  const engine::ui::Layout cells("row", row);
  const engine::ui::Box name = cells.Find("Name").GetComponent<engine::ui::UiRect>()->ShownBox();
  const engine::ui::Box swords = cells.Find("Swords").GetComponent<engine::ui::UiRect>()->ShownBox();
  // A name squeezed to no width would pass the next check, so the width is tested first.
  EXPECT_GT(name.width, 0);
  EXPECT_LE(name.x + name.width, swords.x);
}

}  // namespace
}  // namespace lumenfort
