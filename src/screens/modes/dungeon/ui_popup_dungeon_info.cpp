/*
 * Drives the popup for a single floor: it gathers player, inventory, balance and event data, shows
 * them, and passes the player's choices on to the menu. OpenWithValues stores which floor is meant
 * and calls Refresh, which redraws everything from the cache and the public fields. The handlers
 * keep little state of their own: the plus and minus buttons change the run count and refresh,
 * while start, skip, shop and booster go through links.menu. Bind has to run first, since it
 * creates the enemy and reward cells and connects the buttons.
 */
#include "screens/modes/dungeon/ui_popup_dungeon_info.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "rules/balance/balance_tables.h"
#include "rules/battle/battle_model.h"
#include "screens/home/button_labels.h"
#include "screens/modes/dungeon/dungeon_texts.h"
#include "screens/modes/dungeon/list_item_dungeon_monster.h"
#include "screens/modes/dungeon/list_item_dungeon_reward.h"

namespace lumenfort {

namespace {

constexpr std::string_view kMonsterCellFile = "modes/dungeon_monster_cell.xml";
constexpr std::string_view kRewardCellFile = "modes/dungeon_reward_cell.xml";
// The shop's tab that sells skip tickets, and the level from which the screen points to it.
constexpr int kTicketShopTab = 2;
constexpr int kTicketShopLevel = 3;

// The timed reward events, with the key of the name each one is called by.
struct HotTimeEvent {
  std::string_view id;
  std::string_view badge;
};
// The order matters: Refresh pairs these entries by position with its own array of badge nodes, so
// a new or moved event has to change in both places. The badge name also serves Bind to find the
// button.
constexpr std::array kHotTimeEvents{HotTimeEvent{"Exp", "Exp Badge"}, HotTimeEvent{"Gold", "Gold Badge"},
                                    HotTimeEvent{"Item", "Item Badge"}};

// An id that is not listed gives an empty name.
std::string HotTimeEventName(std::string_view eventId) {
  if (eventId == "Exp") return "EXP";
  if (eventId == "Gold") return UiText("shop_tab_gold");
  if (eventId == "Item") return UiText("shop_tab_item");
  return {};
}

}  // namespace

void UIPopupDungeonInfo::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  dungeonName_ = layout.Get<engine::ui::Label>("Dungeon Name");
  for (std::size_t i = 0; i < clearStarList_.size(); ++i)
    clearStarList_[i] = &layout.Find("Clear Star " + std::to_string(i + 1));
  hotTimeEventInfo_ = &layout.Find("Hot Time Info");
  expHotTimeBadge_ = &layout.Find("Exp Badge");
  goldHotTimeBadge_ = &layout.Find("Gold Badge");
  itemHotTimeBadge_ = &layout.Find("Item Badge");
  rewardBoosterTicketInfo_ = &layout.Find("Booster Info");
  rewardBoosterTicketCount_ = layout.Get<engine::ui::Label>("Booster Count");
  rewardBoosterUseToggle_ = layout.Get<engine::ui::Toggle>("Booster Toggle");
  for (std::size_t i = 0; i < monsterInfoList_.size(); ++i) {
    engine::Node& cell = layout.Find("Monster " + std::to_string(i + 1));
    auto& monster = cell.AddComponent<ListItemDungeonMonster>();
    // Each cell is bound through a layout of its own, made from the cell file and this node, so
    // the six cells can use the same widget names.
    monster.Bind(engine::ui::Layout(std::string(kMonsterCellFile), cell));
    monsterInfoList_[i] = &monster;
  }
  for (std::size_t i = 0; i < rewardInfoList_.size(); ++i) {
    engine::Node& cell = layout.Find("Reward " + std::to_string(i + 1));
    auto& reward = cell.AddComponent<ListItemDungeonReward>();
    reward.Bind(engine::ui::Layout(std::string(kRewardCellFile), cell));
    rewardInfoList_[i] = &reward;
  }
  starIconList_ = &layout.Find("Reward Stars");
  skipTicketUseCount_ = layout.Get<engine::ui::Label>("Skip Runs");
  skipTicketCount_ = layout.Get<engine::ui::Label>("Skip Tickets");
  useSkipMinusButton_ = layout.Get<engine::ui::Button>("Minus Button");
  useSkipPlusButton_ = layout.Get<engine::ui::Button>("Plus Button");
  skipButton_ = layout.Get<engine::ui::Button>("Skip Button");
  startButton_ = layout.Get<engine::ui::Button>("Start Button");
  featherInfo_ = layout.Get<engine::ui::Label>("Feathers");
  leftTryCount_ = &layout.Find("Entries Left");
  leftTryCountText_ = layout.Get<engine::ui::Label>("Entries Left Text");
  // Kept as a node because Refresh shows and hides it; its click is connected below under the same
  // name.
  skipTicketShopButton_ = &layout.Find("Ticket Shop Button");

  const auto click = [&](std::string_view name, std::function<void()> action) {
    layout.Get<engine::ui::Button>(name).onClick.AddListener(std::move(action));
  };
  click("Minus Button", [this] { OnUseSkipTicketMinusClicked(); });
  click("Plus Button", [this] { OnUseSkipTicketPlusClicked(); });
  click("Skip Button", [this] { OnSkipButtonClicked(); });
  click("Start Button", [this] { OnStartButtonClicked(); });
  click("Close Button", [this] { Close(); });
  click("Ticket Shop Button", [this] {
    // This popup closes before the shop is asked for, and it closes even when there is no menu to
    // open the shop.
    Close();
    // The way into the shop that the home screen's shop button takes.
    if (links.menu) {
      links.menu->LogEvent("Click,store");
      links.menu->ShowShopPopup(kTicketShopTab);
    }
  });
  for (const HotTimeEvent& event : kHotTimeEvents)
    click(event.badge, [this, id = std::string(event.id)] { OnHotTimeEventBadgeClicked(id); });
  // Refresh sets this toggle without notifying, so redrawing the popup does not switch the booster
  // through this listener.
  rewardBoosterUseToggle_->onChanged.AddListener([this](bool isOn) { OnRewardBoosterUseToggle(isOn); });
  for (auto& reward : rewardInfoList_) reward->links = links;
}

// Only logs and does not call the base class, so the popup stays as it was.
void UIPopupDungeonInfo::Open() {
  Log::Warning("UIPopupDungeonInfo shouldn't be open without parameters");
}

// The floor fields are set before Refresh because it reads them all. The run count goes back to 1,
// so a count chosen on another floor does not carry over.
void UIPopupDungeonInfo::OpenWithValues(int dungeon, int floor, bool hard, bool special) {
  UIPopup::Open();
  dungeonIndex = dungeon;
  floorIndex = floor;
  isHard = hard;
  isSpecial = special;
  usedSkipTicketCount = 1;
  // Refresh can return early when data is missing; clearing the stars here keeps those of the
  // previous floor from remaining in that case.
  for (auto& star : clearStarList_) star->SetActive(false);
  Refresh();
}

double UIPopupDungeonInfo::Now() const {
  // Without a menu there is no clock, and time counts as 0.
  return links.menu ? links.menu->Now() : 0;
}

bool UIPopupDungeonInfo::IsOnHotTimeEvent(std::string_view eventId) const {
  if (!links.cache) return false;
  const DungeonCache cache = links.cache();
  return cache.hotTimeEvents && RunningHotTimeEvent(*cache.hotTimeEvents, eventId, Now());
}

StageButtons UIPopupDungeonInfo::Buttons() const {
  return {.minus = useSkipMinusButton_->interactable,
          .plus = useSkipPlusButton_->interactable,
          .skip = skipButton_->interactable,
          .start = startButton_->interactable};
}

// Redraws the whole popup from the current cache, so it can be called after any change. It leaves
// everything untouched when there is no cache, no player or inventory data, or when Bind has not
// run yet.
void UIPopupDungeonInfo::Refresh() {
  if (!links.cache || !dungeonName_) return;
  const DungeonCache cache = links.cache();
  if (!cache.user || !cache.inventory) return;
  const UserModel& user = *cache.user;
  const InventoryModel& inventory = *cache.inventory;
  // Copied on every refresh, so links assigned after Bind reach the cells too, and before
  // UpdateEntity reads the inventory through them.
  for (auto& reward : rewardInfoList_) reward->links = links;

  dungeonName_->text = Format("{0} - {1}", EntityText(DungeonNameKey(dungeonIndex, isSpecial)), floorIndex);

  const std::array<engine::Handle<engine::Node>, 3> badges = {expHotTimeBadge_, goldHotTimeBadge_,
                                                              itemHotTimeBadge_};
  bool anyEvent = false;
  for (std::size_t i = 0; i < badges.size(); ++i) {
    const bool running = IsOnHotTimeEvent(kHotTimeEvents[i].id);
    badges[i]->SetActive(running);
    anyEvent = anyEvent || running;
  }
  hotTimeEventInfo_->SetActive(anyEvent);
  // The booster row gives way to a running event, and a special dungeon never shows it.
  rewardBoosterTicketInfo_->SetActive(!anyEvent && !isSpecial);

  const int boosterTickets = inventory.BoosterTicket.Count;
  rewardBoosterTicketCount_->text =
      Format(UiText("skip_ticket_count"), boosterTickets * 10 - cache.usedSubRewardBoosterTicket);
  rewardBoosterUseToggle_->interactable = boosterTickets > 0;
  // With no ticket left the toggle shows off, even if the cache still has the booster switched on.
  rewardBoosterUseToggle_->SetIsOnWithoutNotify(boosterTickets > 0 && cache.isUseRewardBoosterTicket);

  std::vector<MonsterCellState> enemies;
  if (cache.balance) {
    BattleModel battle;
    // A throwaway battle, filled with just enough to identify the floor, so that the enemies shown
    // come from the same builder a BattleModel uses.
    battle.DungeonIndex = dungeonIndex;
    battle.FloorIndex = floorIndex;
    battle.IsHard = isHard;
    battle.IsSpecial = isSpecial;
    // A balance error is logged and does not end the refresh: the enemies are taken from whatever
    // the list holds by then, and the rewards and buttons are still drawn.
    try {
      battle.BuildEnemyLists(*cache.balance);
    } catch (const BalanceError& error) {
      Log::Error("UIPopupDungeonInfo.Refresh: {}", error.what());
    }
    enemies = DistinctEnemies(battle.EnemyList, monsterInfoList_.size());
  }
  for (std::size_t i = 0; i < monsterInfoList_.size(); ++i) {
    // Cells beyond the list are emptied explicitly, or they would keep the enemies of an earlier
    // floor: with 4 enemies, the last two cells turn empty.
    if (i < enemies.size())
      monsterInfoList_[i]->UpdateEntity(enemies[i].id, enemies[i].level, enemies[i].rank, enemies[i].star,
                                        false);
    else
      monsterInfoList_[i]->UpdateEntity("", 0, 0, 0, true);
  }

  // Special is tested before hard, so it wins if both flags are set.
  const int stars = isSpecial ? user.GetDungeonStarSpecial(dungeonIndex, floorIndex)
                    : isHard  ? user.GetDungeonStarHard(dungeonIndex, floorIndex)
                              : user.GetDungeonStarNormal(dungeonIndex, floorIndex);
  // Two stars light indexes 0 and 1 and switch index 2 off.
  for (std::size_t i = 0; i < clearStarList_.size(); ++i)
    clearStarList_[i]->SetActive(static_cast<int>(i) < stars);

  // Without cached rewards the record is null, and StageRewards is still asked, so the cells are
  // set either way.
  const DungeonRewardCacheModel* record =
      cache.dungeonRewards
          ? FindRewardRecord(*cache.dungeonRewards, dungeonIndex, floorIndex, isHard, isSpecial)
          : nullptr;
  const auto rewards = StageRewards(record, stars, isSpecial);
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    // A hidden cell is not updated and keeps its earlier content, so its getters describe this
    // floor only while it is shown.
    rewardInfoList_[i]->GetNode().SetActive(rewards[i].shown);
    if (rewards[i].shown)
      rewardInfoList_[i]->UpdateEntity(rewards[i].id, rewards[i].count, rewards[i].received, rewards[i].aura);
  }
  starIconList_->SetActive(!isSpecial);

  // Everything the cost and the buttons depend on is collected in this one state, so the feather
  // line and the four buttons are worked out from the same numbers.
  StageState state{.stars = stars,
                   .runs = usedSkipTicketCount,
                   .feathers = inventory.Feather,
                   .skipTickets = inventory.SkipTicket.Count,
                   .isHard = isHard,
                   .isSpecial = isSpecial};
  if (cache.balance) {
    // If the lookup fails, featherPerRun keeps its default and the popup is still completed.
    try {
      state.featherPerRun = isSpecial ? cache.balance->GetDungeonSpecialTicketRewardInfo(dungeonIndex).RT
                                      : cache.balance->GetDungeonMainTicketRewardInfo(dungeonIndex).RT;
    } catch (const BalanceError& error) {
      Log::Error("UIPopupDungeonInfo.Refresh: {}", error.what());
    }
  }
  // Hard entries are looked up by dungeon and floor, special ones by dungeon alone, so all floors
  // of a special dungeon show the same entries. Normal floors look nothing up, and their entry
  // counter is hidden below.
  if (isHard && cache.hardDailyLimits)
    state.entries = FindDailyEntries(*cache.hardDailyLimits, HardProgressId(dungeonIndex, floorIndex),
                                     kHardDefaultAllowance);
  else if (isSpecial && cache.specialDailyLimits)
    state.entries = FindDailyEntries(*cache.specialDailyLimits, SpecialProgressId(dungeonIndex),
                                     kSpecialDefaultAllowance);
  leftTryCount_->SetActive(isHard || isSpecial);
  leftTryCountText_->text = Format(UiText("left_try_count"), state.entries.left, state.entries.allowed);

  skipTicketUseCount_->text = std::to_string(usedSkipTicketCount);
  skipTicketCount_->text = Format(UiText("skip_ticket_count"), state.skipTickets);
  // Both conditions must hold: a level 3 player with no ticket sees the button, a level 2 player
  // does not, nor does anyone with a ticket left.
  skipTicketShopButton_->SetActive(state.skipTickets <= 0 && user.Level >= kTicketShopLevel);
  // Feathers now, then what would remain after the chosen runs; with 50 held and a cost of 12 it
  // reads "50 ▶ 38".
  featherInfo_->text = Format("{0} ▶ {1}", state.feathers, state.feathers - FeatherCost(state));

  const StageButtons buttons = ButtonsOf(state);
  useSkipMinusButton_->interactable = buttons.minus;
  useSkipPlusButton_->interactable = buttons.plus;
  skipButton_->interactable = buttons.skip;
  startButton_->interactable = buttons.start;
}

// At the limit the count stays put and a toast names the limit. Below it, Refresh follows the
// change, because the feather line and the buttons depend on the run count.
void UIPopupDungeonInfo::OnUseSkipTicketPlusClicked() {
  if (usedSkipTicketCount >= kMaxSkipRuns) {
    if (links.menu)
      links.menu->ShowToast(Format(UiText("message_info_limit_feather_using"), kMaxSkipRuns), true);
    return;
  }
  ++usedSkipTicketCount;
  Refresh();
}

void UIPopupDungeonInfo::OnUseSkipTicketMinusClicked() {
  --usedSkipTicketCount;
  Refresh();
}

void UIPopupDungeonInfo::OnSkipButtonClicked() {
  if (usedSkipTicketCount <= 0 || !links.menu) return;
  // The callback holds a handle instead of a bare pointer and tests it first, since the popup may
  // be gone by the time the skip is done.
  links.menu->DungeonSkip(dungeonIndex, floorIndex, isHard, isSpecial, usedSkipTicketCount,
                          [self = engine::Handle<UIPopupDungeonInfo>(this)] {
                            if (!self) return;
                            // Tested again because the callback may run later than the check at
                            // the top of this method.
                            if (self->links.menu) {
                              self->links.menu->RefreshHome();
                              self->links.menu->RefreshAfterSkip();
                            }
                            // Reads the cache afresh, so the ticket, feather and entry numbers
                            // reflect the skip as far as the cache does.
                            self->Refresh();
                          });
}

void UIPopupDungeonInfo::OnStartButtonClicked() {
  if (!links.menu) return;
  // Hands over the floor exactly as it is shown here; the skip run count plays no part in a normal
  // start.
  DeployTarget target{.dungeonIndex = dungeonIndex, .floorIndex = floorIndex};
  target.additionalInfo = {.MinLevel = 0, .IsHard = isHard, .IsSpecial = isSpecial, .IsDefence = false};
  links.menu->ShowCharacterDeploy(target);
}

void UIPopupDungeonInfo::OnRewardBoosterUseToggle(bool isOn) {
  if (links.menu) links.menu->SetRewardBooster(isOn);
}

void UIPopupDungeonInfo::OnHotTimeEventBadgeClicked(const std::string& eventId) {
  if (!links.cache || !links.menu) return;
  const DungeonCache cache = links.cache();
  const HotTimeEventInfoModel* event =
      cache.hotTimeEvents ? RunningHotTimeEvent(*cache.hotTimeEvents, eventId, Now()) : nullptr;
  // Looked up again at the tap, because the event may have ended since the badge was drawn; then
  // no toast appears.
  if (!event) return;
  // For a gold event of weight 2 this gives the shop's gold tab name, "x2" and the word for an
  // event.
  const std::string title =
      Format("{0} x{1} {2}", HotTimeEventName(eventId), event->Weight, UiText("event_name"));
  // The cast drops the fraction, so 90.7 left becomes 90.
  const auto left = static_cast<long long>(event->EndTimeStamp - Now());
  links.menu->ShowToast(Format("{0} {1}", title, TimeLeftText(left)), true);
}

}  // namespace lumenfort
