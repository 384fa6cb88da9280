/*
 * Runs one ad row: how many views are left today, how long to wait, and the button that starts the
 * ad. The state comes from the menu through callbacks, when the row is shown and after an ad, and
 * both paths end in Redraw. Redraw picks one of three looks and may start a routine that counts
 * the wait down and then frees the button.
 */
#include "screens/shop/ad_cell.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "rules/growth/ad_gold.h"
#include "screens/modes/dungeon/dungeon_texts.h"

namespace lumenfort {

namespace {

// The tutorial steps after which red dots show.
constexpr int kTutorialDone = 5;

}  // namespace

// Without a user the amount is worked out from an empty clear list.
int GoldRewardAmount(const UserModel* user) {
  const int amount = AdGoldAmount(user ? user->DungeonNormalClearInfo : DungeonClearInfoListModel{});
  Log::Info("ShopGold reward amount: {}", amount);
  return amount;
}

// Splits off the tens of minutes, then the minutes, then pads the seconds. For 754: tens 1,
// minutes 154 / 60 = 2, rest 34, which reads "12 : 34"; 65 reads "01 : 05".
std::string SecToTimeData(int seconds) {
  const int tens = seconds / 600;
  const int minutes = (seconds - 600 * tens) / 60;
  const int rest = seconds - 600 * tens - 60 * minutes;
  return Format("{0}{1} : {2}", tens, minutes, (rest <= 9 ? "0" : "") + std::to_string(rest));
}

void ListItemAd::Bind(const engine::ui::Layout& layout) {
  adButton_ = layout.Get<engine::ui::Button>("Ad Button");
  adButton_->onClick.AddListener([this] { OnShowAdClick(); });
  buttonText_ = layout.Get<engine::ui::Label>("Ad Button/Button Text");
  redPoint_ = &layout.Find("Ad Button/Red Dot");
  timesText_ = layout.Get<engine::ui::Label>("Content/Times");
  goldAmountText_ = layout.Get<engine::ui::Label>("Content/Gold Amount");
}

// OnEnabled does nothing until isBound_ is set, so the first load happens here if the row is
// already showing.
void ListItemAd::Start() {
  isBound_ = true;
  if (GetNode().ActiveInHierarchy()) SetStartAdInfo();
}

void ListItemAd::OnEnabled() {
  if (!isBound_) return;
  SetStartAdInfo();
}

// The countdown ends with the row hidden; OnEnabled asks for the state afresh when it returns.
void ListItemAd::OnDisabled() {
  StopRoutine(coolDown_);
}

void ListItemAd::SetStartAdInfo() {
  if (!links.menu) return;
  // The answer may come after the row is gone, so the callback holds a handle and gives up when it
  // no longer resolves.
  links.menu->GetAdInfo(adId, [row = engine::Handle<ListItemAd>(this)](AdState state) {
    ListItemAd* self = row.Get();
    if (!self) return;
    // Only the gold ad names its reward here; the others are named by the row's title.
    const bool isGold = self->adId == kShopGoldAd && self->links.cache;
    self->goldAmountText_->GetNode().SetActive(isGold);
    if (isGold)
      self->goldAmountText_->text =
          std::to_string(GoldRewardAmount(self->links.cache().user)) + " " + UiText("item_gold");
    // The wait comes from the menu's stored value; only the number of views is taken from the
    // answer.
    self->ResetAdInfo(self->links.menu->StoredAdCoolDown(self->adId), state.times);
  });
}

void ListItemAd::OnShowAdClick() {
  if (!links.menu) return;
  links.menu->LogEvent("Ads_Click," + adId);
  // The gold amount is handed over before the ad starts, so the menu has it by the time the ad is
  // shown.
  if (adId == kShopGoldAd && links.cache) links.menu->SetRewardGold(GoldRewardAmount(links.cache().user));
  links.menu->ShowAd(adId, [row = engine::Handle<ListItemAd>(this)](AdState state) {
    if (ListItemAd* self = row.Get()) self->ResetAdInfoAfterAd(state.coolDown, state.times);
  });
}

void ListItemAd::ResetAdInfo(int cooldown, int times) {
  Redraw(cooldown, times, true);
}

void ListItemAd::ResetAdInfoAfterAd(int cooldown, int times) {
  // A summon ad shows its rest without counting down until the row is shown again.
  Redraw(cooldown, times, adId.find("Summon") == std::string::npos);
}

// No views left wins over any wait: times 0 with cooldown 300 shows tomorrow's text and stores 0.
// Times 2 with cooldown 300 shows "05 : 00" and locks the button; times 2 with cooldown 0 frees
// it.
void ListItemAd::Redraw(int cooldown, int times, bool countDown) {
  redPoint_->SetActive(false);
  // An earlier countdown would go on writing over the button text set below.
  StopRoutine(coolDown_);
  const std::string timesLabel = VantoricText("today_times") + ": ";
  if (times <= 0) {
    SetButtonImage(false);
    buttonText_->text = VantoricText("tomorrow_come");
    timesText_->text = timesLabel + "0";
    if (links.menu) links.menu->StoreAdCoolDown(adId, 0);
  } else if (cooldown > 0) {
    SetButtonImage(false);
    timesText_->text = timesLabel + std::to_string(times);
    buttonText_->text = SecToTimeData(cooldown);
    if (links.menu) links.menu->StoreAdCoolDown(adId, cooldown);
    if (countDown) coolDown_ = StartRoutine(StartCoolDown(cooldown));
  } else {
    // The dot needs progress above 5: at 5 it stays hidden, at 6 it shows.
    redPoint_->SetActive(links.cache && links.cache().tutorialProgress > kTutorialDone);
    SetButtonImage(true);
    buttonText_->text = VantoricText("free_get");
    timesText_->text = timesLabel + std::to_string(times);
    if (links.menu) links.menu->StoreAdCoolDown(adId, 0);
  }
  // The menu's red points follow what the rows show.
  if (links.menu) links.menu->CheckRedPointState();
}

// Waits first, since Redraw has already shown the full time. From 3 it writes 2, then 1, and the
// final 0 makes SetCoolDownText free the button.
engine::Routine ListItemAd::StartCoolDown(int cooldown) {
  int left = cooldown;
  while (left > 0) {
    co_await engine::RealSeconds(1);
    --left;
    SetCoolDownText(left);
  }
}

// At zero the button opens in place, without asking the menu for the ad's state again.
void ListItemAd::SetCoolDownText(int seconds) {
  if (seconds > 0) {
    buttonText_->text = SecToTimeData(seconds);
    return;
  }
  redPoint_->SetActive(links.cache && links.cache().tutorialProgress > kTutorialDone);
  SetButtonImage(true);
  buttonText_->text = VantoricText("free_get");
  if (links.menu) links.menu->CheckRedPointState();
}

void ListItemAd::SetButtonImage(bool usable) {
  adButton_->interactable = usable;
}

std::string ListItemAd::ButtonText() const {
  return buttonText_->text;
}
std::string ListItemAd::TimesText() const {
  return timesText_->text;
}
bool ListItemAd::CanWatch() const {
  return adButton_->interactable;
}
bool ListItemAd::HasRedPoint() const {
  return redPoint_->IsActiveSelf();
}

}  // namespace lumenfort
