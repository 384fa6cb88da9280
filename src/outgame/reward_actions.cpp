/*
 * Carries out what the mailbox, daily reward, quest, adventure group, temple, growth support and
 * supply box screens ask for. The usual path copies the arguments into a lambda, sends one gateway
 * call through OutgameShell::Request, and on success redraws what changed and tells the player the
 * result. The inbox and the supply box instead raise the cover themselves and lower it through
 * Covered. The quest guides lead from a quest id to the screen where it is played, and small free
 * functions turn ids and counts into text keys and displayed amounts.
 */
#include "outgame/reward_actions.h"

#include <algorithm>

#include "base/format.h"
#include "core/managers/language_manager.h"
#include "core/ui/shell_services.h"
#include "core/ui/ui_manager.h"
#include "engine/device/preferences.h"
#include "net/gateway/adventure_requests.h"
#include "net/gateway/daily_requests.h"
#include "net/gateway/mail_requests.h"
#include "net/gateway/server_network_manager.h"
#include "outgame/arena_actions.h"
#include "outgame/dungeon_actions.h"
#include "outgame/guild_battle_actions.h"
#include "outgame/outgame_controller.h"

namespace lumenfort {

namespace {

constexpr std::string_view kMailGetFail = "message_mail_get_fail";
constexpr std::string_view kMailFeatherLimit = "message_mail_get_feather_limit";
constexpr std::string_view kQuestFailed = "message_daily_quest_complete_failed";
constexpr std::string_view kQuestSuccess = "message_daily_quest_complete_success";
constexpr std::string_view kNoAd = "message_no_ad_avail";
constexpr std::string_view kSupplyBoxAdEvent = "ads_supply_box";
constexpr std::string_view kRecentNormalDungeon = "recent_normal_dungeon";
constexpr std::string_view kRecentHardDungeon = "recent_hard_dungeon";
// The raid quest counts a boss beaten; the popup reports it once the boss is down.
constexpr std::string_view kRaidQuest = "quest_007";
constexpr int kBoosterMultiple = 10;

struct RewardName {
  std::string_view itemId;
  std::string_view key;
};
constexpr RewardName kQuestRewardNames[] = {
    {"gold", "item_gold"},
    {"gem", "item_gem"},
    {"skip", "item_skip"},
    {"guild_token", "button_tab_guild_token"},
    {"arena_token", "button_tab_arena_token"},
};

void AlertText(const std::string& text) {
  if (const UIManager* ui = UIManager::Instance()) ui->ShowAlert(text);
}

void RefreshHome(OutgameController& root) {
  Redraw(root.views.home, [](HomeView& home) { home.Refresh(); });
}

void RefreshPopup(const engine::Handle<UIPopup>& popup) {
  Redraw(popup, [](UIPopup& shown) { shown.Refresh(); });
}

void OpenPopup(const engine::Handle<UIPopup>& popup) {
  Redraw(popup, [](UIPopup& shown) { shown.Open(); });
}

void ClosePopup(const engine::Handle<UIPopup>& popup) {
  Redraw(popup, [](UIPopup& shown) { shown.Close(); });
}

// A full-screen popup covers the home screen's menu; its wallet bar stays.
void OpenOverHome(OutgameController& root, const engine::Handle<UIPopup>& popup) {
  OpenPopup(popup);
  Redraw(root.views.home, [](HomeView& home) { home.HideMainMenu(false); });
}

// A guild object can exist without a membership, so only a non-empty GuildId counts. The pointer
// is tested first because it may be null.
bool IsInGuild(const ServerNetworkManager& gateway) {
  return gateway.guild && !gateway.guild->GuildId.empty();
}

// The dungeon the player went to last, or the highest one open.
int RecentDungeon(OutgameController& root, bool isHard) {
  // A stored index wins even when a higher dungeon is open. Without one the highest open dungeon
  // is used, or 1 when no user is loaded.
  const std::string_view key = isHard ? kRecentHardDungeon : kRecentNormalDungeon;
  const engine::Preferences* preferences = root.Services().preferences;
  if (preferences && preferences->Has(key)) return static_cast<int>(preferences->GetInt(key));
  const ServerNetworkManager& gateway = root.Gateway();
  return gateway.user ? gateway.user->GetHighestAvailDungeonIndex(isHard) : 1;
}

// The guild quests need a guild; without one they say so.
void GuideToGuild(OutgameController& root, void (GuildBattleActions::*show)()) {
  if (!IsInGuild(root.Gateway())) {
    root.Shell().Alert("message_do_not_have_guild");
    return;
  }
  (root.GuildBattles().*show)();
}

void GuideToSpecialDungeon(OutgameController& root, int dungeonIndex) {
  // The map opens only once the init call has answered. Alive is needed because the menu may be
  // gone by then, and the callback works on the controller it is handed instead of capturing
  // `root`, which could dangle.
  root.Dungeons().InitForDungeonSpecial(root.Shell().Alive([dungeonIndex](OutgameController& alive) {
    alive.Dungeons().ShowDungeonWorldMapPopup(dungeonIndex, false, true);
  }),
                                        {});
}

// Where each quest is played, by its id.
struct QuestGuide {
  std::string_view questId;
  void (*open)(OutgameController& root);
};
// The entries are lambdas without captures, since only those convert to the plain function pointer
// in QuestGuide. Whatever an entry needs must therefore come through `root`.
constexpr QuestGuide kQuestGuides[] = {
    {"quest_001",
     [](OutgameController& root) {
       root.Dungeons().ShowDungeonWorldMapPopup(RecentDungeon(root, false), false, false);
     }},
    {"quest_002",
     [](OutgameController& root) {
       // RecentDungeon is called inside the answer, so it sees the state after the hard dungeon
       // init and not the state at the tap.
       root.Dungeons().InitForDungeonHard(root.Shell().Alive([](OutgameController& alive) {
         alive.Dungeons().ShowDungeonWorldMapPopup(RecentDungeon(alive, true), true, false);
       }),
                                          {});
     }},
    {"quest_003", [](OutgameController& root) { GuideToSpecialDungeon(root, 1); }},
    {"quest_004", [](OutgameController& root) { GuideToSpecialDungeon(root, 2); }},
    {"quest_005",
     [](OutgameController& root) {
       root.Arena().ShowArenaPopup(ArenaActions::kStartingRating, ArenaActions::kStartingRating, 0);
     }},
    {"quest_006",
     [](OutgameController& root) { GuideToGuild(root, &GuildBattleActions::ShowGuildPopupBattle); }},
    {"quest_007",
     [](OutgameController& root) { GuideToGuild(root, &GuildBattleActions::ShowGuildPopupRaid); }},
};

}  // namespace

// The factor applies to the number shown: 3 boosters read as 30, while 3 of another item read as
// 3.
int MailCountShown(std::string_view itemId, int count) {
  return itemId == "booster" ? count * kBoosterMultiple : count;
}

// Gives an empty view for an unlisted id, which QuestRewarded tests for before looking up a text.
// A new kind of quest reward needs a row in the table to be named in the toast.
std::string_view QuestRewardNameKey(std::string_view itemId) {
  const auto found = std::ranges::find(kQuestRewardNames, itemId, &RewardName::itemId);
  return found == std::end(kQuestRewardNames) ? std::string_view() : found->key;
}

// Levels up to 9 are padded to two digits: package 1 at level 5 gives growth_support_01_05, and
// package 2 at level 30 gives growth_support_02_30. The 0 before the package number is fixed text,
// which suits the packages 1 and 2 that RequestGrowthSupportPackageReward lets through.
std::string GrowthSupportRewardId(int packageNumber, int targetLevel) {
  const std::string level = targetLevel <= 9 ? Format("0{0}", targetLevel) : std::to_string(targetLevel);
  return Format("growth_support_0{0}_{1}", packageNumber, level);
}

// The cover is raised by hand because UpdateMailList does not touch it; both answers are wrapped
// in Covered, so either one lowers it. The popup opens only after the list has arrived and stays
// closed on failure.
void RewardActions::ShowInboxPopup() {
  root_.Shell().ShowLoading();
  UpdateMailList(root_.Shell().Covered([this] { OpenOverHome(root_, root_.views.inbox); }),
                 root_.Shell().Covered(
                     [] { AlertText(UiText("message_etc") + " (Failed to update user inbox data.)"); }));
}

void RewardActions::UpdateMailList(Action onSuccess, Action onFailure) {
  root_.Gateway().Mail().GetUserMailList(std::move(onSuccess), std::move(onFailure));
}

// Reaching the feather limit is a successful answer with a text of its own, so the inbox and the
// home screen are redrawn in that case too. Otherwise the item is named by the key item_ plus its
// id, and the count goes through MailCountShown: 2 boosters are reported as 20.
void RewardActions::RequestAttachedItem(int mailId) {
  ServerNetworkManager& gateway = root_.Gateway();
  root_.Shell().Request(
      [&gateway, mailId](auto ok, auto failed) {
        gateway.Mail().RequestAttachedItem(mailId, std::move(ok), std::move(failed));
      },
      [this](const bool& isFeatherLimit, const std::string& itemId, const int& count) {
        if (isFeatherLimit)
          root_.Shell().Alert(kMailFeatherLimit);
        else
          AlertText(Format(UiText("message_mail_get_success"), UiText("item_" + itemId),
                           MailCountShown(itemId, count)));
        RefreshPopup(root_.views.inbox);
        RefreshHome(root_);
      },
      ClaimFailed());
}

void RewardActions::RequestAttachedItemAll() {
  ServerNetworkManager& gateway = root_.Gateway();
  root_.Shell().Request(
      [&gateway](auto ok, auto failed) {
        gateway.Mail().RequestAttachedItemAll(std::move(ok), std::move(failed));
      },
      [this](const bool& isFeatherLimit, const PostRewardListModel& receivedInfo) {
        // There are three outcomes: the limit alert when the limit was hit and nothing came, the
        // item list when anything came, with the limit flag passed along, and the failure alert
        // when nothing came without a limit. Testing the limit alone would hide items that did
        // arrive.
        const bool receivedAny = !receivedInfo.ItemList.empty();
        if (isFeatherLimit && !receivedAny)
          root_.Shell().Alert(kMailFeatherLimit);
        else if (receivedAny)
          Redraw(root_.views.receivedItem,
                 [&](ReceivedItemView& view) { view.OpenWithValues(isFeatherLimit, receivedInfo); });
        else
          root_.Shell().Alert(kMailGetFail);
        RefreshPopup(root_.views.inbox);
        RefreshHome(root_);
      },
      ClaimFailed());
}

// A claim can fail after its answer came, when a reload that follows it fails: the mirrored amounts are then
// in the cache already, so the wallet is redrawn before the failure is told.
std::function<void()> RewardActions::ClaimFailed() {
  return [this] {
    RefreshHome(root_);
    root_.Shell().Alert(kMailGetFail);
  };
}

// The failure argument is a text key here, so the Request overload with a single alert is chosen;
// the claims above pass the callable from ClaimFailed and get the other one.
void RewardActions::RequestDeleteMail(int mailId) {
  ServerNetworkManager& gateway = root_.Gateway();
  root_.Shell().Request(
      [&gateway, mailId](auto ok, auto failed) {
        gateway.Mail().RequestDeleteMail(mailId, std::move(ok), std::move(failed));
      },
      [this] { RefreshPopup(root_.views.inbox); }, "message_mail_delete_fail");
}

void RewardActions::ShowDailyRewardPopup() {
  ServerNetworkManager& gateway = root_.Gateway();
  root_.Shell().Request(
      [&gateway](auto ok, auto failed) {
        gateway.Daily().GetDailyRewardInfo(std::move(ok), std::move(failed));
      },
      [this] { OpenPopup(root_.views.dailyReward); });
}

// Only the limit flag of the answer is used, to pick the text; the reward itself is not shown
// here. The popup closes in either case.
void RewardActions::RequestDailyReward(bool isMemoryPieceFull) {
  ServerNetworkManager& gateway = root_.Gateway();
  root_.Shell().Request(
      [&gateway, isMemoryPieceFull](auto ok, auto failed) {
        gateway.Daily().RequestDailyReward(isMemoryPieceFull, std::move(ok), std::move(failed));
      },
      [this](const bool& isFeatherLimit, const DailyRewardModel&) {
        ClosePopup(root_.views.dailyReward);
        RefreshHome(root_);
        root_.Shell().Alert(isFeatherLimit ? "message_daily_reward_feather_limit"
                                           : "message_get_daily_reward");
      });
}

void RewardActions::ShowDailyQuestPopup() {
  ServerNetworkManager& gateway = root_.Gateway();
  // Zero hit points alone are not enough, since without a BossId there is no boss to have beaten.
  // A named boss at 0 counts as down, at 1 it does not.
  const bool isRaidBossDown = gateway.guild && !gateway.guild->GuildRaidData.BossId.empty() &&
                              gateway.guild->GuildRaidData.BossHP == 0;
  root_.Shell().Request(
      [&gateway, isRaidBossDown](auto ok, auto failed) {
        // Both calls take the same two answers, so reporting the raid and opening the popup need
        // one request, not two.
        if (isRaidBossDown)
          gateway.Daily().UpdateDailyQuestProgress(std::string(kRaidQuest), 1, std::move(ok),
                                                   std::move(failed));
        else
          gateway.Daily().GetDailyQuestProgress(std::move(ok), std::move(failed));
      },
      [this] { OpenPopup(root_.views.dailyQuest); });
}

// The quest popup closes before the guide opens the next screen. An id without a guide still
// closes the popup and opens nothing.
void RewardActions::GuideDailyQuest(const std::string& questId) {
  ClosePopup(root_.views.dailyQuest);
  const auto guide = std::ranges::find(kQuestGuides, questId, &QuestGuide::questId);
  if (guide != std::end(kQuestGuides)) guide->open(root_);
}

// Common ending of the two single-quest claims. A reward of 500 gold fills the toast with the text
// of item_gold and 500; an unlisted item leaves the name empty, but the amount is still passed.
void RewardActions::QuestRewarded(const std::string& itemId, int itemCount) {
  RefreshPopup(root_.views.dailyQuest);
  RefreshHome(root_);
  const std::string_view nameKey = QuestRewardNameKey(itemId);
  const std::string name = nameKey.empty() ? std::string() : UiText(nameKey);
  root_.ShowToast(Format(UiText(kQuestSuccess), name, itemCount), true);
}

// The failure key is wrapped in std::string because a string_view does not convert to one
// implicitly, and Request takes the key as a string.
void RewardActions::RequestDailyQuestComplete(const std::string& questId) {
  ServerNetworkManager& gateway = root_.Gateway();
  root_.Shell().Request(
      [&gateway, questId](auto ok, auto failed) {
        gateway.Daily().RequestDailyQuestReward(questId, std::move(ok), std::move(failed));
      },
      [this](const DailyQuestRewardModel& reward) { QuestRewarded(reward.ItemId, reward.ItemCount); },
      std::string(kQuestFailed));
}

// Differs from RequestDailyQuestComplete only in the gateway call, so a change to how a reward is
// shown belongs in QuestRewarded, which both use.
void RewardActions::VantoricMissionReward(const std::string& questId) {
  ServerNetworkManager& gateway = root_.Gateway();
  root_.Shell().Request(
      [&gateway, questId](auto ok, auto failed) {
        gateway.Daily().MissionReward(questId, std::move(ok), std::move(failed));
      },
      [this](const DailyQuestRewardModel& reward) { QuestRewarded(reward.ItemId, reward.ItemCount); },
      std::string(kQuestFailed));
}

void RewardActions::RequestDailyQuestCompleteAll() {
  ServerNetworkManager& gateway = root_.Gateway();
  root_.Shell().Request(
      [&gateway](auto ok, auto failed) {
        gateway.Daily().RequestDailyQuestRewardAll(std::move(ok), std::move(failed));
      },
      [this](const std::vector<DailyQuestRewardModel>&) {
        RefreshPopup(root_.views.dailyQuest);
        RefreshHome(root_);
        root_.ShowToast(UiText("message_daily_quest_complete_all_success"), true);
      },
      std::string(kQuestFailed));
}

// Runs without cover, redraw or callbacks, so the player sees neither its success nor its failure
// from here.
void RewardActions::UpdateDailyQuestProgress(const std::string& questId, int count) {
  root_.Gateway().Daily().UpdateDailyQuestProgress(questId, count);
}

// The popup opens from the success of the refresh, so on failure only the alert of
// RefreshAdventureGroup appears.
void RewardActions::ShowAdventureGroupPopup() {
  RefreshAdventureGroup([this] { OpenOverHome(root_, root_.views.adventureGroup); });
}

// The callback is tested inside a small lambda because calling an empty std::function throws;
// callers may therefore pass none.
void RewardActions::RefreshAdventureGroup(Action onSuccess) {
  ServerNetworkManager& gateway = root_.Gateway();
  root_.Shell().Request(
      [&gateway](auto ok, auto failed) {
        gateway.Adventure().RefreshAdventureGroupData(std::move(ok), std::move(failed));
      },
      [onSuccess = std::move(onSuccess)] {
        if (onSuccess) onSuccess();
      },
      "message_get_adventure_group_data_failed");
}

void RewardActions::RequestAdventureGroupLevelUp(Action onSuccess) {
  ServerNetworkManager& gateway = root_.Gateway();
  root_.Shell().Request(
      [&gateway](auto ok, auto failed) {
        gateway.Adventure().RequestAdventureGroupLevelUp(std::move(ok), std::move(failed));
      },
      [onSuccess = std::move(onSuccess)] {
        if (onSuccess) onSuccess();
      },
      "message_adventure_group_upgrade_failed");
}

void RewardActions::RequestMasterCharacterReward(const std::string& characterId) {
  ServerNetworkManager& gateway = root_.Gateway();
  root_.Shell().Request(
      [&gateway, characterId](auto ok, auto failed) {
        gateway.Adventure().RequestMasterCharacterReward(characterId, std::move(ok), std::move(failed));
      },
      [this] {
        // The answer carries no values, so the gem amount is taken from the balance data the
        // gateway holds.
        AlertText(Format(UiText("message_get_master_character_reward_success"),
                         root_.Gateway().AdventureGroupBalanceData().MasterCharacterGemReward));
        RefreshPopup(root_.views.adventureGroup);
        RefreshHome(root_);
      },
      "message_get_master_character_reward_failed");
}

void RewardActions::ShowTemplePopup() {
  OpenOverHome(root_, root_.views.temple);
}

// Sends nothing itself. Moving `onSuccess` inside the lambda works because Redraw runs it at most
// once; without the view the callback is dropped.
void RewardActions::ShowPrayConfirmPopup(int originalProbability, int probability,
                                         const std::string& templeId, PrayResult onSuccess) {
  Redraw(root_.views.prayConfirm, [&](PrayConfirmView& confirm) {
    confirm.OpenWithValues(originalProbability, probability, templeId, std::move(onSuccess));
  });
}

// A missing inventory counts as 0 gems. A success answer does not by itself mean a new level:
// `isLevelUp` tells that and is handed on, while the home screen is redrawn either way.
void RewardActions::RequestTempleLevelUp(const std::string& templeId, PrayResult onSuccess) {
  ServerNetworkManager& gateway = root_.Gateway();
  const Cost cost{gateway.inventory ? gateway.inventory->Gem : 0, gateway.TempleBalanceInfo().RequireGem,
                  "message_not_enough_gem"};
  root_.Shell().Request(
      [&gateway, templeId](auto ok, auto failed) {
        gateway.Adventure().RequestTempleLevelUp(templeId, std::move(ok), std::move(failed));
      },
      [this, onSuccess = std::move(onSuccess)](const int& level, const bool& isMaxLevel,
                                               const bool& isLevelUp) {
        RefreshHome(root_);
        if (onSuccess) onSuccess(level, isMaxLevel, isLevelUp);
      },
      std::string(OutgameShell::kFailureKey), cost);
}

void RewardActions::ShowGrowthSupportPopup() {
  OpenPopup(root_.views.growthSupport);
}

void RewardActions::RequestGrowthSupportPackageReward(int packageNumber, int targetLevel) {
  // Other package numbers are dropped without an alert, because the branch below sends everything
  // that is not 1 to the second package's call.
  if (packageNumber != 1 && packageNumber != 2) return;
  ServerNetworkManager& gateway = root_.Gateway();
  const std::string id = GrowthSupportRewardId(packageNumber, targetLevel);
  root_.Shell().Request(
      [&gateway, packageNumber, id](auto ok, auto failed) {
        if (packageNumber == 1)
          gateway.Adventure().RequestGrowthSupportFristReward(id, std::move(ok), std::move(failed));
        else
          gateway.Adventure().RequestGrowthSupportSecondReward(id, std::move(ok), std::move(failed));
      },
      [this, targetLevel] {
        RefreshHome(root_);
        RefreshPopup(root_.views.growthSupport);
        // The text gets the plain level, 5 and not the padded 05 of the id.
        AlertText(Format(UiText("message_growth_support_reward_success"), targetLevel));
      });
}

void RewardActions::ShowSupplyBoxButtonClicked() {
  OpenPopup(root_.views.supplyBox);
}

// The cover goes up before the branch and stays up through the ad, so a single cover spans both
// the ad and the request. SendSupplyBox relies on this, since it does not raise the cover itself.
void RewardActions::RequestSupplyBoxReward(bool isAds, bool isGold, bool isFeather) {
  OutgameShell& shell = root_.Shell();
  shell.ShowLoading();
  if (!isAds) return SendSupplyBox(false, isGold, isFeather);
  // An ad that is not watched to the end, or no ads at all, takes the cover away with one alert.
  const auto notWatched = [&shell] {
    shell.HideLoading();
    shell.Alert(kNoAd);
  };
  if (!showAd) return notWatched();
  // Wrapped in Alive and not in Covered, because a finished ad must leave the cover up for the
  // request that follows; the unfinished branch lowers it by hand.
  showAd(std::string(kSupplyBoxAdEvent),
         shell.Alive([isGold, isFeather](OutgameController& root, bool finished) {
           if (!finished) {
             root.Shell().HideLoading();
             root.Shell().Alert(kNoAd);
             return;
           }
           root.Rewards().SendSupplyBox(true, isGold, isFeather);
         }));
}

// Expects the cover to be up already; either answer lowers it. The amount comes from the answer,
// but its name follows the `isGold` that was sent: when that is false the text names feathers,
// whatever `isFeather` holds.
void RewardActions::SendSupplyBox(bool isAds, bool isGold, bool isFeather) {
  const OutgameShell& shell = root_.Shell();
  root_.Gateway().Adventure().RequestSupplyBox(
      isAds, isGold, isFeather, shell.Covered([this, isGold](const int& amount) {
        RefreshHome(root_);
        ClosePopup(root_.views.supplyBox);
        AlertText(Format(UiText(kQuestSuccess), UiText(isGold ? "item_gold" : "item_feather"), amount));
      }),
      shell.Covered(shell.AlertOnFailure()));
}

}  // namespace lumenfort
