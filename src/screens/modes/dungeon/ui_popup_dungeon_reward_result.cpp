/*
 * Shows a cleared floor's rewards and decides what follows: leaving, a retry by tap or a timed
 * retry. Refresh rebuilds the cells, stars, cost and buttons from the stored outcome and the
 * current cache, and Stage animates them afterwards. The automatic retry lives in three places
 * that have to agree: the saved option, the toggle and the running routine marked by isRetrying_.
 * The toggle's state also decides whether Close is allowed.
 */
#include "screens/modes/dungeon/ui_popup_dungeon_reward_result.h"

#include "base/log.h"
#include "core/managers/option_manager.h"
#include "engine/animation/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "rules/models/inventory_model.h"
#include "rules/models/user_model.h"
#include "screens/home/button_labels.h"
#include "screens/modes/dungeon/dungeon_texts.h"
#include "screens/modes/dungeon/list_item_dungeon_reward.h"
#include "screens/modes/dungeon/ui_popup_dungeon_result_rules.h"

namespace lumenfort {

namespace {

constexpr std::string_view kCellFile = "modes/dungeon_reward_cell.xml";
constexpr std::string_view kStarClip = "Audio/Interface/upgrade";
constexpr std::string_view kRewardClip = "Audio/Reward/coin";
constexpr std::string_view kNoFeathersAlert = "message_dungeon_start_fail_not_enough_feather";
constexpr float kBannerSeconds = 0.4f;
constexpr float kStarStartScale = 2.4f;
constexpr float kRewardPopSeconds = 0.3f;

bool IsAutoRetryOn() {
  const OptionManager* options = OptionManager::Instance();
  return options && options->IsAutoRetry;
}

// Writes the shared option that the battle result popup also reads, so a change here decides
// whether that popup closes itself after the next battle.
void SetAutoRetryOption(bool isOn) {
  if (OptionManager* options = OptionManager::Instance()) options->IsAutoRetry = isOn;
}

void Pop(engine::Node& node, float from, float seconds) {
  node.SetLocalScale({from, from, 1});
  engine::ScaleTo(node, {1, 1, 1}, {.seconds = seconds, .ease = engine::Ease::kOutBack});
}

}  // namespace

void UIPopupDungeonRewardResult::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  rewardItemListParentTransform_ = &layout.Find("Rewards");
  listItemRewardItemTemplate_ = &layout.Find("Reward Template");
  listItemRewardItemTemplate_->SetActive(false);
  banner_ = &layout.Find("Banner");
  resultText_ = layout.Get<engine::ui::Label>("Banner/Result");
  // The nodes are numbered from 1 and the array from 0, so stars_[0] holds "Stars/Star 1/Lit".
  // Only the lit part is switched.
  for (std::size_t i = 0; i < stars_.size(); ++i)
    stars_[i] = &layout.Find("Stars/Star " + std::to_string(i + 1) + "/Lit");
  retryButton_ = layout.Get<engine::ui::Button>("Retry Button");
  exitButton_ = layout.Get<engine::ui::Button>("Exit Button");
  featherCostText_ = layout.Get<engine::ui::Label>("Retry Button/Cost/Feathers");
  autoRetryObject_ = &layout.Find("Auto Retry");
  autoRetryToggle_ = layout.Get<engine::ui::Toggle>("Auto Retry/Toggle");
  cellMenu_.menu = links.menu;
  // The listeners capture this popup, so it has to live as long as the controls can fire.
  retryButton_->onClick.AddListener([this] { OnRetryButtonClicked(); });
  exitButton_->onClick.AddListener([this] { Close(); });
  autoRetryToggle_->onChanged.AddListener([this](bool isOn) { OnAutoRetryToggle(isOn); });
}

void UIPopupDungeonRewardResult::Open() {
  Log::Warning("UIPopupDungeonRewardResult shouldn't be open without parameters");
}

void UIPopupDungeonRewardResult::OpenWithValues(const DungeonOutcome& outcome) {
  UIPopup::Open();
  outcome_ = outcome;
  resultText_->text = UiText("title_result_win");
  // Cells and stars have to be in their final state before Stage runs, because it picks out the
  // active stars and the present cells.
  Refresh();
  StopRoutine(staging_);
  staging_ = StartRoutine(Stage());
}

void UIPopupDungeonRewardResult::Refresh() {
  if (!rewardItemListParentTransform_) return;
  // Taken again on each redraw, so a menu set after Bind still reaches the cells' toasts.
  cellMenu_.menu = links.menu;
  const DungeonCache cache = links.cache ? links.cache() : DungeonCache{};
  // The namespace is spelled out because the class has a RequiredFeathers() of its own, which
  // would hide the free function. Without balance tables the cost is 0.
  requiredFeathers_ = cache.balance ? lumenfort::RequiredFeathers(*cache.balance, outcome_.dungeonIndex) : 0;
  featherCostText_->text = std::to_string(requiredFeathers_);

  const bool isNormal = !outcome_.isHard && !outcome_.isSpecial;
  autoRetryObject_->SetActive(isNormal);
  // Set without notice, because the listener would write the option: opening a hard floor, where
  // the toggle is always off, would otherwise switch off the player's choice for normal floors.
  autoRetryToggle_->SetIsOnWithoutNotify(isNormal && IsAutoRetryOn());
  // Comes after requiredFeathers_ and the toggle are set, since the buttons depend on both.
  SetButtons(autoRetryToggle_->IsOn());

  const int stars = cache.user ? ClearStars(*cache.user, outcome_) : 0;
  // With 2 stars, indexes 0 and 1 light up and index 2 stays dark; without a user all three are
  // dark.
  for (std::size_t i = 0; i < stars_.size(); ++i) stars_[i]->SetActive(static_cast<int>(i) < stars);

  for (engine::Node* child : rewardItemListParentTransform_->Children()) child->Destroy();
  rewards_.clear();
  for (const RewardResultCell& reward : RewardResultCells(outcome_)) {
    engine::Node& node =
        GetWorld().Instantiate(*listItemRewardItemTemplate_, rewardItemListParentTransform_.Get());
    node.SetName(reward.id);
    node.SetActive(true);
    auto& cell = node.AddComponent<ListItemDungeonReward>();
    // The cells point at a member of this popup, so the popup must outlive them.
    cell.links = {.menu = &cellMenu_, .cache = links.cache};
    cell.Bind(engine::ui::Layout(std::string(kCellFile), node));
    cell.UpdateEntity(reward.id, reward.count, false, false);
    rewards_.push_back(&cell);
  }

  if (RetriesByItself(outcome_, IsAutoRetryOn())) AutoRetry();
}

bool UIPopupDungeonRewardResult::Close() {
  // While the toggle is on, the popup stays and nothing is stopped. Code that wants to close it
  // has to switch the toggle off first.
  if (autoRetryToggle_ && autoRetryToggle_->IsOn()) return false;
  if (!UIPopup::Close()) return false;
  // Ends a pending retry, so no new run starts from a popup that has closed.
  StopRoutine(autoRetry_);
  isRetrying_ = false;
  if (!links.menu) return true;
  // The return to the map is announced before the level-up reward is asked for, so that the reward
  // request follows it.
  links.menu->OnDungeonResultComplete();
  const DungeonCache cache = links.cache ? links.cache() : DungeonCache{};
  // The cache is read after the menu call above, and the level is the one it holds at that moment.
  if (cache.user && OffersLevelUpReward(outcome_.isUserLevelUp, cache.user->Level))
    links.menu->ShowLevelUpRewardPopup(outcome_.maxFeatherIncrease);
  return true;
}

void UIPopupDungeonRewardResult::OnRetryButtonClicked() {
  // Only asks the menu for the same floor; this popup does not close itself here.
  if (links.menu)
    links.menu->DungeonStart(outcome_.dungeonIndex, outcome_.floorIndex, outcome_.isHard, outcome_.isSpecial);
}

void UIPopupDungeonRewardResult::OnAutoRetryToggle(bool isOn) {
  SetAutoRetryOption(isOn);
  if (isOn) {
    AutoRetry();
  } else {
    // Clearing the flag belongs with stopping the routine: a stopped routine never reaches its own
    // reset, and AutoRetry would refuse every later start.
    StopRoutine(autoRetry_);
    isRetrying_ = false;
  }
  SetButtons(isOn);
}

void UIPopupDungeonRewardResult::AutoRetry() {
  // Refresh and the toggle can both ask for a retry; while one is counting down, further calls
  // leave its wait untouched.
  if (isRetrying_) return;
  autoRetry_ = StartRoutine(AutoRetryCoroutine());
}

void UIPopupDungeonRewardResult::SetButtons(bool isAutoRetryOn) {
  // The feathers are read afresh, so the retry button follows the stock at the time of the call.
  const DungeonCache cache = links.cache ? links.cache() : DungeonCache{};
  const int feathers = cache.inventory ? cache.inventory->Feather : 0;
  const RetryButtons buttons = RetryButtonsOf(isAutoRetryOn, feathers, requiredFeathers_);
  retryButton_->interactable = buttons.retry;
  exitButton_->interactable = buttons.exit;
}

engine::Routine UIPopupDungeonRewardResult::AutoRetryCoroutine() {
  isRetrying_ = true;
  co_await engine::Seconds(kAutoRetrySeconds);
  // Read after the wait, since the feathers may have changed during those three seconds.
  const DungeonCache cache = links.cache ? links.cache() : DungeonCache{};
  const int feathers = cache.inventory ? cache.inventory->Feather : 0;
  // Having exactly the cost is enough. With a cost of 5, 4 feathers end the retries and 5 start a
  // run.
  if (feathers < requiredFeathers_) {
    SetAutoRetryOption(false);
    // The toggle has to be off before Close below, which refuses while it is on. It is set without
    // notice, so the listener doesn't stop this routine halfway through.
    autoRetryToggle_->SetIsOnWithoutNotify(false);
    SetButtons(false);
    if (links.menu) links.menu->ShowAlertLocalized(kNoFeathersAlert);
    isRetrying_ = false;
    Close();
    co_return;
  }
  // Cleared before the start is asked for, so that a redraw caused by it can begin the next
  // countdown.
  isRetrying_ = false;
  OnRetryButtonClicked();
}

// The banner lands, then the floor's stars one by one, then every reward drops into its frame.
engine::Routine UIPopupDungeonRewardResult::Stage() {
  Pop(*banner_, 1.5f, kBannerSeconds);
  std::vector<engine::Handle<engine::Node>> lit;
  // Only stars that Refresh switched on take part; they are shrunk here so that each can land in
  // its turn.
  for (const auto& star : stars_)
    if (star && star->IsActiveSelf()) {
      star->SetLocalScale({0, 0, 1});
      lit.push_back(star);
    }
  // A redraw while the rewards drop in replaces the cells; the ones gone are passed over.
  std::vector<engine::Handle<engine::Node>> cells;
  for (const auto& reward : rewards_)
    if (reward) {
      reward->GetNode().SetLocalScale({0, 0, 1});
      cells.emplace_back(&reward->GetNode());
    }
  co_await engine::Seconds(kBannerSeconds * 0.6f);
  for (const auto& star : lit) {
    if (!star) continue;
    // A star starts at 2.4 times its size and shrinks into place, while a reward below grows from
    // nothing.
    Pop(*star, kStarStartScale, kStarSeconds);
    if (links.menu) links.menu->PlayClip(kStarClip);
    co_await engine::Seconds(kStarSeconds);
  }
  for (const auto& cell : cells) {
    if (!cell) continue;
    Pop(*cell, 0, kRewardPopSeconds);
    if (links.menu) links.menu->PlayClip(kRewardClip);
    // The next reward starts after 0.18 seconds, before the 0.3 second pop of this one has ended,
    // so the drops overlap.
    co_await engine::Seconds(kRewardStepSeconds);
  }
}

}  // namespace lumenfort
