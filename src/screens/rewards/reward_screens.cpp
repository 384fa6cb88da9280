/*
 * Registers the reward popups as screens that open on made-up data. When a registered entry runs,
 * BuildPopup builds the popup from its layout file, hands it links to the sample data and returns
 * it to be opened. One SampleSave and one SampleMenu, created on first use, serve all of these
 * popups and live until the program ends, so the pointers in a RewardCache stay valid. The sample
 * values are picked to bring out different row states, and changing them changes what the screens
 * show.
 */
#include "screens/rewards/reward_screens.h"

#include "base/files.h"
#include "base/installation.h"
#include "base/json.h"
#include "base/log.h"
#include "core/ui/popup_layout.h"
#include "core/ui/screen_registry.h"
#include "rules/balance/balance_tables.h"
#include "screens/rewards/ui_popup_daily_quest.h"
#include "screens/rewards/ui_popup_daily_reward.h"
#include "screens/rewards/ui_popup_growth_support.h"
#include "screens/rewards/ui_popup_inbox.h"
#include "screens/rewards/ui_popup_supply_box.h"
#include "screens/sample_balance.h"

namespace lumenfort {

namespace {

// Serves both as the menu's clock and as the base of the mail expiry times, so the time left on
// the sample mails does not drift with the real date.
constexpr double kSampleNow = 1'800'000'000;
constexpr double kHour = 3600;

// A player of level 32 with a full mailbox, on the fourth day of the daily rewards with today's ticket, and
// a five-star hero whose pieces are spare.
struct SampleSave {
  SampleSave() {
    user.Level = 32;
    // Together with the ticket below this makes day indices 0 to 2 received, index 3 open and the
    // later ones locked.
    user.DailyRewardCount = 2;
    inventory.DailyRewardTicket = 1;
    auto hero = std::make_shared<CharacterInstanceModel>();
    hero->CharacterId = "character_003";
    // Five stars is the top, so IsMemoryPieceUseful turns this hero's pieces down without looking
    // at how many are held.
    hero->GrowthInfo.Star = 5;
    inventory.PurchasedCharacterList.push_back(hero);

    const auto mail = [&](int id, std::string message, double hoursLeft,
                          std::optional<PostRewardModel> item) {
      post.MailList.push_back({.Id = id,
                               .Message = std::move(message),
                               .AttachedItem = std::move(item),
                               .ExpiredTime = kSampleNow + hoursLeft * kHour});
    };
    // The five mails cover the clock's units: 146 hours read as 6 days, 30 as 1 day, 5 as 5 hours,
    // half an hour as 30 minutes and 480 hours as 20 days. The last one carries no item.
    mail(1, "mail_sample_maintenance", 24 * 6 + 2, PostRewardModel{.ItemId = "gem", .Count = 300});
    mail(2, "mail_sample_arena", 30, PostRewardModel{.ItemId = "gold", .Count = 50000});
    mail(3, "mail_sample_event", 5, PostRewardModel{.ItemId = "booster", .Count = 3});
    mail(4, "mail_sample_feathers", 0.5, PostRewardModel{.ItemId = "feather", .Count = 60});
    mail(5, "mail_sample_welcome", 24 * 20, std::nullopt);

    const std::pair<const char*, int> days[] = {{"gold", 20000}, {"gem", 50},     {"skip", 5},
                                                {"feather", 30}, {"gacha", 1},    {"gold", 40000},
                                                {"gem", 100},    {"feather", 60}, {"skip", 10}};
    for (const auto& [id, count] : days)
      rewards.DailyRewardList.push_back({.ItemId = id, .ItemCount = count});
    // Needs the list filled first, since it inserts at index 6. The hero there is complete, so day
    // 7 is offered as one summon ticket instead of 10 pieces.
    rewards.DailyRewardList.insert(rewards.DailyRewardList.begin() + 6,
                                   {.ItemId = "memoryPiece", .ItemCode = "character_003", .ItemCount = 10});
    // This character is not among the purchased ones, so its pieces stay useful and the last day,
    // the eleventh, shows them unchanged.
    rewards.DailyRewardList.push_back(
        {.ItemId = "memoryPiece", .ItemCode = "character_007", .ItemCount = 10});

    // The columns are id, goal, current value, reward id, reward count and completion. The first
    // quest is claimed, the second is past its goal (7 of 5) and ready to claim, and the rest are
    // under way.
    const std::tuple<const char*, int, int, const char*, int, bool> quests[] = {
        {"quest_001", 10, 10, "gold", 20000, true},    {"quest_002", 5, 7, "skip", 2, false},
        {"quest_003", 3, 1, "gold", 30000, false},     {"quest_004", 3, 0, "skip", 1, false},
        {"quest_005", 5, 2, "arena_token", 50, false}, {"quest_006", 2, 0, "guild_token", 30, false},
        {"quest_007", 3, 0, "guild_token", 40, false}};
    for (const auto& [id, goal, current, reward, count, complete] : quests)
      dailyQuests.push_back(
          {.QuestId = id,
           .GoalValue = goal,
           .Reward = {.ItemId = reward, .ItemCount = count},
           .QuestProgressInfo = {.Id = id, .CurrentValue = current, .IsComplete = complete}});

    // A maximum of 50 gives ten reward levels, 5 to 50. The first package is bought with two
    // rewards taken; the second is not bought.
    setting.MaxGrowthSupportLevel = 50;
    inventory.PurchasedGrowthPackageList = {"bundle_package_growth_1"};
    receivedFirst = {"growth_support_01_05", "growth_support_01_10"};
    growthPackages = {
        {.Id = "bundle_package_growth_1", .GrowthRewardList = {{"gem", 300}}},
        {.Id = "bundle_package_growth_2",
         .GrowthRewardList = {
             {"bundle_exp_potion_03", 1}, {"feather", 60}, {"gold", 50000}, {"token_Gacha", 5}}}};
    // The id has to match the potion reward of the second package above, because the bundle holds
    // the amount that the package entry lacks.
    potionBundles = {{.ItemId = "bundle_exp_potion_03", .GivingAmount = 10}};
  }

  // Hands out pointers into this object, not copies, so the save must outlive every cache made
  // from it. The mailbox is chosen at the time of the call.
  RewardCache Cache() const {
    return {.user = &user,
            .inventory = &inventory,
            .setting = &setting,
            .balance = &SampleBalance(),
            .post = withMail ? &post : &emptyPost,
            .dailyRewardTable = &rewards,
            .dailyQuests = &dailyQuests,
            .growthPackages = &growthPackages,
            .expPotionBundles = &potionBundles,
            .receivedGrowthSupportFirst = &receivedFirst,
            .receivedGrowthSupportSecond = &receivedSecond};
  }

  UserModel user;
  InventoryModel inventory;
  SettingModel setting;
  PostListModel post;
  PostListModel emptyPost;
  DailyRewardListModel rewards;
  std::vector<DailyQuestModel> dailyQuests;
  std::vector<GrowthPackageModel> growthPackages;
  std::vector<GoodsBundleModel> potionBundles;
  std::vector<std::string> receivedFirst;
  std::vector<std::string> receivedSecond;
  bool withMail = true;
};

// Fixes the clock and the time zone and inherits the empty actions, so a click in a sample popup
// requests nothing. The offset of 8 hours makes the quest reset read "08:00:00".
class SampleMenu final : public QuietRewardMenu {
 public:
  double Now() const override { return kSampleNow; }
  int UtcOffsetSeconds() const override { return kBeijingOffset; }
  static constexpr int kBeijingOffset = 8 * 3600;
};

RewardLinks SampleLinks(bool withMail = true) {
  static SampleSave save;
  static SampleMenu menu;
  return {.menu = &menu, .cache = [withMail] {
            // The save is shared, so the mailbox choice is set anew on each call. Were it set once
            // when the links are made, the last popup built would decide for all the others.
            save.withMail = withMail;
            return save.Cache();
          }};
}

template <typename T>
T& BuildPopup(const ScreenStage& stage, std::string_view file, std::string name, bool withMail = true) {
  T& popup = BuildScreen<T>(stage.loader, file, std::move(name), stage.popupCanvas);
  // The links must be in place before the caller opens the popup, as a refresh without a cache
  // source returns without drawing.
  popup.links = SampleLinks(withMail);
  return popup;
}

}  // namespace

void AddRewardScreens(ScreenRegistry& registry) {
  registry.Add("Inbox", [](const ScreenStage& stage) {
    BuildPopup<UIPopupInbox>(stage, "rewards/inbox.xml", "Inbox Popup").Open();
  });
  registry.Add("Inbox Empty", [](const ScreenStage& stage) {
    BuildPopup<UIPopupInbox>(stage, "rewards/inbox.xml", "Inbox Popup", false).Open();
  });
  registry.Add("Daily Reward", [](const ScreenStage& stage) {
    BuildPopup<UIPopupDailyReward>(stage, "rewards/daily_reward.xml", "Daily Reward Popup").Open();
  });
  registry.Add("Daily Quest", [](const ScreenStage& stage) {
    BuildPopup<UIPopupDailyQuest>(stage, "rewards/daily_quest.xml", "Daily Quest Popup").Open();
  });
  registry.Add("Growth Support", [](const ScreenStage& stage) {
    BuildPopup<UIPopupGrowthSupport>(stage, "rewards/growth_support.xml", "Growth Support Popup").Open();
  });
  registry.Add("Supply Box", [](const ScreenStage& stage) {
    BuildPopup<UIPopupSupplyBox>(stage, "rewards/supply_box.xml", "Supply Box Popup").Open();
  });
}

}  // namespace lumenfort
