/*
 * Registers the home screen and the first-start popups with builders that show them on made-up
 * data. One SampleSave and one SampleMenu, created on first use, stand behind all of these screens
 * and reach them through SampleLinks. BuildPopup covers the popups, while the home view is put
 * together by hand on a canvas of its own. Links have to be set before a screen is opened or
 * refreshed, since that is when the cache is read.
 */
#include "screens/home/home_screens.h"

#include <map>

#include "core/ui/popup_layout.h"
#include "core/ui/screen_registry.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "screens/home/main/ui_view_outgame_main.h"
#include "screens/home/quiet_home_menu.h"
#include "screens/home/start/ui_popup_gdpr.h"
#include "screens/home/start/ui_popup_notice.h"
#include "screens/home/start/ui_popup_opening.h"
#include "screens/home/start/ui_popup_select_auth_method.h"
#include "screens/home/start/ui_popup_server_selection.h"

namespace lumenfort {

namespace {

// A day in the life of a player of level 32, for pictures of the screens: some mail, a running refund
// offer, a full team and three notices.
struct SampleSave {
  SampleSave() {
    user.NickName = "Lanternkeeper0421";
    user.Level = 32;
    user.Exp = 1840;
    user.NextExp = 2600;
    user.DungeonSlotInfo = {"character_003", "character_001", "character_007", "character_005"};
    user.IsRefundOfferOn = true;
    // An hour and a half: RefundOfferText turns 5400 into whole hours, 5400 / 3600 = 1.
    user.RefundOfferLeftTime = 5400;
    inventory.Gold = 1234567;
    inventory.Gem = 8450;
    inventory.Feather = 86;
    inventory.MaxFeather = 120;
    inventory.DailyRewardTicket = 1;
    inventory.AdTicket = 3;
    setting.PickUpGachaCharacterId = "character_012";
    setting.PickUpGachaCharacterColor = "#FFD66B";
    setting.PickUpGachaCharacterStar = 3;
    setting.MaxLevel = 60;
    setting.MineMinLevel = 15;
    setting.VirtualServerCount = 3;
    // The three lists run in parallel with one entry per server, so their lengths must match
    // VirtualServerCount.
    setting.VirtualServerTypeList = {VirtualServerType::GLOBAL, VirtualServerType::CHINESE,
                                     VirtualServerType::CHINESE};
    setting.VirtualServerAvailList = {true, false, true};
    setting.VirtualServerNewList = {false, false, true};
    // The expiry lies far beyond kNow, so WaitingMailCount counts all three and the inbox badge
    // reads 3.
    for (int i = 0; i < 3; ++i) post.MailList.push_back({.Id = i, .ExpiredTime = kFarFuture});
    // Newest first, because NoticeDot looks at the front entry alone; the times are set back from
    // kNow by an hour, 6 days and 14 days.
    notices = {{"n3", "2024-05-03", kNow - 3600, "灯火节开幕", "灯火节期间，每日登录可领取灯笼宝箱。"},
               {"n2", "2024-04-28", kNow - 6 * 86400, "维护完成", "服务器维护已完成，感谢耐心等待。"},
               {"n1", "2024-04-20", kNow - 14 * 86400, "欢迎来到灯火要塞", "新手冒险者请先完成教学。"}};
    // Covers the four team members and the pickup hero. A hero left out here would be hidden on
    // the home screen, as the lookup finds no visual for it.
    for (const char* id :
         {"character_001", "character_003", "character_005", "character_007", "character_012"})
      visuals[id] = {.CharacterId = id, .Scale = 1};
  }

  static constexpr int kNow = 1'714'700'000;
  static constexpr double kFarFuture = 4'000'000'000.0;

  // The pointers and the lookup refer to this object, so it must outlive each cache it gives out.
  // Progress 12 is past the VIP button's threshold of 5, and zero seconds left at level 32 make
  // the supply box ready.
  HomeCache Cache() const {
    return {.user = &user,
            .inventory = &inventory,
            .setting = &setting,
            .post = &post,
            .adventureGroup = &adventureGroup,
            .mines = &mines,
            .notices = &notices,
            .dailyQuests = &quests,
            .receivedGrowthFirst = &received,
            .receivedGrowthSecond = &received,
            .summonBenefits = &benefits,
            .characterVisual = [this](std::string_view id) -> const CharacterVisualInfoModel* {
              // The map is keyed by std::string with the default ordering, which cannot search by
              // a string_view, hence the temporary string.
              const auto found = visuals.find(std::string(id));
              return found == visuals.end() ? nullptr : &found->second;
            },
            .tutorialProgress = 12,
            .supplyBoxLeftSecond = 0};
  }

  UserModel user;
  InventoryModel inventory;
  SettingModel setting;
  PostListModel post;
  AdventureGroupModel adventureGroup;
  std::vector<MineModel> mines;
  std::vector<NoticeModel> notices;
  std::vector<DailyQuestModel> quests;
  std::vector<std::string> received;
  SummonLevelBenefitModel benefits;
  std::map<std::string, CharacterVisualInfoModel> visuals;
};

// The sample menu answers the ad catalogue with views left, so the free-gem timer runs as in play.
class SampleMenu final : public QuietHomeMenu {
 public:
  // A fixed clock keeps mail expiry and other time texts the same in each picture.
  double Now() const override { return SampleSave::kNow; }
  // Answers at once, inside the call, so StartUpdateTime has its free-gem timer started by the
  // time it returns.
  void GetAdInfo(std::string_view, std::function<void(int)> onInfo) override { onInfo(kSampleAdViews); }
  static constexpr int kSampleAdViews = 5;
};

HomeLinks SampleLinks() {
  // Both objects live until the program ends, so the menu pointer and the cache's pointers stay
  // valid for any screen built from them. The sample is const; the screens share it and cannot
  // change it through the cache.
  static const SampleSave save;
  static SampleMenu menu;
  return {.menu = &menu, .cache = [] { return save.Cache(); }};
}

template <typename T>
T& BuildPopup(const ScreenStage& stage, std::string_view file, std::string name) {
  T& popup = BuildScreen<T>(stage.loader, file, std::move(name), stage.popupCanvas);
  // Set before the popup is handed back, so that the caller's Open already finds its menu and
  // cache.
  popup.links = SampleLinks();
  return popup;
}

}  // namespace

void AddHomeScreens(ScreenRegistry& registry) {
  registry.Add("Home", [](const ScreenStage& stage) {
    engine::Node& canvas = stage.world.CreateNode("Main Canvas");
    canvas.AddComponent<engine::ui::Canvas>().order = -1;
    engine::Node& holder = stage.world.CreateNode("Outgame Main", &canvas);
    holder.AddComponent<engine::ui::UiRect>(engine::ui::LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
    const engine::ui::Layout layout = stage.loader.Load("home/main.xml", holder);
    UIViewOutgameMain& home = holder.AddComponent<UIViewOutgameMain>();
    home.links = SampleLinks();
    // The order matters: Refresh writes through the widgets that Bind collected and reads the
    // links set above it. The timer starts after the first drawing, and its first tick then
    // decides on the free-gem button.
    home.Bind(layout);
    home.Refresh();
    home.StartUpdateTime();
    home.ShowMainMenu();
  });
  registry.Add("Server Selection", [](const ScreenStage& stage) {
    BuildPopup<UIPopupServerSelection>(stage, "home/server_selection.xml", "Server Selection Popup").Open();
  });
  registry.Add("Select Auth Method", [](const ScreenStage& stage) {
    BuildPopup<UIPopupSelectAuthMethod>(stage, "home/select_auth_method.xml", "Select Auth Method Popup")
        .OpenWithValues(false);
  });
  registry.Add("Notice", [](const ScreenStage& stage) {
    BuildPopup<UIPopupNotice>(stage, "home/notice.xml", "Notice Popup").Open();
  });
  registry.Add("GDPR", [](const ScreenStage& stage) {
    BuildPopup<UIPopupGDPR>(stage, "home/gdpr.xml", "GDPR Popup").Open();
  });
  registry.Add("Opening", [](const ScreenStage& stage) {
    BuildPopup<UIPopupOpening>(stage, "home/opening.xml", "Opening Popup").Open();
  });
}

}  // namespace lumenfort
