/*
 * Checks which servers a language is offered, how notices are marked and sized, and how the start
 * popups carry the login on. The list and notice tests call plain functions on hand-built
 * settings. The popup tests add a popup to a bare world, press its buttons by calling the handlers
 * directly, and read the result from a menu that counts the login's continuations.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/installation.h"
#include "base/random.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "screens/home/quiet_home_menu.h"
#include "screens/home/start/notice_rules.h"
#include "screens/home/start/server_list.h"
#include "screens/home/start/ui_popup_gdpr.h"
#include "screens/home/start/ui_popup_opening.h"
#include "screens/home/start/ui_popup_server_selection.h"

namespace lumenfort {
namespace {

// Keeps the row numbers in their listed order, so a case can be written as a short list. Numbers
// start at 1: the first entry of the type list is server 1.
std::vector<int> Indices(const std::vector<ServerRowInfo>& rows) {
  std::vector<int> indices;
  indices.reserve(rows.size());
  for (const ServerRowInfo& row : rows) indices.push_back(row.index);
  return indices;
}

// Builds settings whose lists all match the server count. Leaving out avail opens every server,
// and none is marked new.
SettingModel Servers(std::vector<VirtualServerType> types, std::vector<bool> avail = {}) {
  SettingModel setting;
  setting.VirtualServerCount = static_cast<int>(types.size());
  setting.VirtualServerAvailList = avail.empty() ? std::vector<bool>(types.size(), true) : std::move(avail);
  setting.VirtualServerNewList = std::vector<bool>(types.size(), false);
  // Moved last, because the lines above still read its size.
  setting.VirtualServerTypeList = std::move(types);
  return setting;
}

TEST(ServerListTest, EachLanguageSeesItsOwnServers) {
  using T = VirtualServerType;
  using L = LanguageModeType;
  // Both Chinese modes get servers 3 and 4 without the global one. Korean and Japanese get the
  // global server and their own, English the global one alone.
  const SettingModel setting = Servers({T::GLOBAL, T::KOREAN, T::CHINESE, T::CHINESE, T::JAPANESE});
  const struct {
    L language;
    std::vector<int> listed;
  } cases[] = {{L::zh_chs, {3, 4}}, {L::zh_cht, {3, 4}}, {L::ko, {1, 2}}, {L::ja, {1, 5}}, {L::en, {1}}};
  for (const auto& c : cases)
    EXPECT_EQ(Indices(ListedServers(setting, c.language)), c.listed) << static_cast<int>(c.language);
  EXPECT_EQ(ServerNameKey(3), "server_03");
}

// Mended: the popup cannot be closed, so a language that leaves nothing to join must not leave the player
// stuck; and lists shorter than the count read as open, old, global servers.
TEST(ServerListTest, NoJoinableServerForTheLanguageListsEveryServer) {
  using T = VirtualServerType;
  EXPECT_EQ(Indices(ListedServers(Servers({T::GLOBAL, T::KOREAN}), LanguageModeType::zh_chs)),
            (std::vector<int>{1, 2}));
  // The one Chinese server is closed, so nothing can be joined and the whole list comes back, the
  // closed server included.
  EXPECT_EQ(Indices(ListedServers(Servers({T::GLOBAL, T::CHINESE}, {true, false}), LanguageModeType::zh_chs)),
            (std::vector<int>{1, 2}));
  // Two servers but one type: server 2 has no entries and falls back to global, old and open.
  // English therefore sees it, and not the Chinese server 1.
  SettingModel shortLists;
  shortLists.VirtualServerCount = 2;
  shortLists.VirtualServerTypeList = {VirtualServerType::CHINESE};
  EXPECT_EQ(ListedServers(shortLists, LanguageModeType::en),
            (std::vector<ServerRowInfo>{{.index = 2, .isNew = false, .isAvail = true}}));
}

TEST(ServerListTest, NewMarkOnlyOnAJoinableLaterServer) {
  // The first server never carries the mark, even when it is flagged new and open.
  EXPECT_FALSE(ShowsNewMark({.index = 1, .isNew = true, .isAvail = true}));
  EXPECT_FALSE(ShowsNewMark({.index = 2, .isNew = true, .isAvail = false}));
  EXPECT_TRUE(ShowsNewMark({.index = 2, .isNew = true, .isAvail = true}));
}

TEST(NoticeRulesTest, NewForThreeDaysEitherSideAndSizedByItsText) {
  const std::int64_t now = 1'000'000;
  // Three days are 259200 s, and the edge itself still counts as new; one second more does not. A
  // notice dated two days ahead is new as well.
  EXPECT_TRUE(IsNoticeNew(now - 259200, now));
  EXPECT_FALSE(IsNoticeNew(now - 259201, now));
  EXPECT_TRUE(IsNoticeNew(now + 2 * 86400, now));
  // Heights come in steps of 80: 61 letters take three, no text takes none. The last sample is
  // four characters but twelve bytes in UTF-8, and takes one.
  EXPECT_FLOAT_EQ(NoticeContentHeight(std::string(61, 'a')), 240);
  EXPECT_FLOAT_EQ(NoticeContentHeight(""), 0);
  EXPECT_FLOAT_EQ(NoticeContentHeight("灯火要塞"), 80);
}

// Counts the login's continuations.
class LoginMenu final : public QuietHomeMenu {
 public:
  void SetGDPRAgree() override { ++agreed; }
  void SetOpeningSeen() override { ++seen; }
  int agreed = 0;
  int seen = 0;
};

class StartPopupsTest : public ::testing::Test {
 protected:
  // No layout is loaded here, so a widget the test wants to look at has to be attached by hand.
  template <typename T>
  T& Make() {
    T& popup = world_.CreateNode("Popup").AddComponent<T>();
    popup.links.menu = &menu_;
    return popup;
  }
  // The world is built from the clock and the random source, and members are built in this order,
  // so both must stay above it.
  ManualClock clock_;
  Random random_{1};
  engine::World world_{clock_, random_};
  LoginMenu menu_;
};

// Mended: a second tap on OK, or on the story's last page, before the close ends used to start a second
// login.
TEST_F(StartPopupsTest, ConsentAndStoryContinueTheLoginOnce) {
  UIPopupGDPR& consent = Make<UIPopupGDPR>();
  consent.OnOkButtonClicked();
  EXPECT_EQ(menu_.agreed, 0) << "OK works only once the box is ticked";
  consent.OnCheckBoxClicked();
  consent.OnCheckBoxClicked();
  EXPECT_FALSE(consent.isAgree) << "a second tick takes the consent back";
  // The third tick leaves the box ticked. Of the two presses on OK that follow, the first
  // continues the login and the second must do nothing.
  consent.OnCheckBoxClicked();
  consent.OnOkButtonClicked();
  consent.OnOkButtonClicked();
  EXPECT_EQ(menu_.agreed, 1);
  EXPECT_FALSE(consent.Close()) << "only agreeing closes it";

  UIPopupOpening& story = Make<UIPopupOpening>();
  auto& picture = world_.CreateNode("Story Picture").AddComponent<engine::ui::Image>();
  // The popup turns its pages through this handle, so the test can read the picture it chose.
  story.storyPicture = engine::Handle<engine::ui::Image>(&picture);
  story.OnNextButtonClicked();
  EXPECT_EQ(picture.picture, "ui/story/opening_02");
  story.OnNextButtonClicked();
  EXPECT_EQ(picture.picture, "ui/story/opening_03") << "each page turns the picture to its own";
  EXPECT_EQ(menu_.seen, 0) << "two presses add the second and third pages";
  // The third press finishes the story and the fourth comes while it is closing, so seen must stop
  // at 1.
  story.OnNextButtonClicked();
  story.OnNextButtonClicked();
  EXPECT_EQ(menu_.seen, 1);
  EXPECT_EQ(picture.picture, "ui/story/opening_03") << "closing leaves the last page in view";
  // A missing page picture would pass the checks above, which compare names, so the files
  // themselves are looked up.
  for (int page = 1; page <= UIPopupOpening::kPages; ++page)
    EXPECT_TRUE(std::filesystem::exists(AssetFolder() / (OpeningPagePicture(page) + ".png"))) << page;
}

TEST_F(StartPopupsTest, ServerSelectionIgnoresTheBackKey) {
  EXPECT_FALSE(Make<UIPopupServerSelection>().Close());
}

}  // namespace
}  // namespace lumenfort
