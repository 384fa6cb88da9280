/*
 * Draws the home screen from the cached player state and turns its buttons into calls on the menu.
 * Bind collects the widgets and hangs the handlers; Refresh then reads the cache through the
 * links, asks the rules in home_rules for their answers and writes these into the widgets. The
 * handlers look up the menu and the cache when they run, so the links may be set after Bind. The
 * free-gem button has a second writer besides the refresh: a timer that StartUpdateTime starts,
 * which counts down a cooldown kept in the preferences.
 */
#include "screens/home/main/ui_view_outgame_main.h"

#include <cmath>

#include "base/format.h"
#include "core/ui/button_restrictor.h"
#include "core/ui/shell_services.h"
#include "engine/device/preferences.h"
#include "engine/render/color.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "screens/home/button_labels.h"
#include "screens/home/main/home_rules.h"
#include "screens/home/summon/rig_preview.h"

namespace lumenfort {

namespace {

// Progress must exceed this, so the VIP button first appears at 6.
constexpr int kVipTutorialProgress = 5;
constexpr int kPickupBonusMultiplier = 3;
constexpr int kRefundOfferGems = 1000;
constexpr float kTimerSeconds = 1;
// The hero's id is appended to these prefixes to name its face picture and its skin.
constexpr std::string_view kFacePrefix = "Faces/face_";
constexpr std::string_view kSkinPrefix = "Skins/";
// The pickup hero's size in its frame: a dwarf stands a little larger, to fill it as the others do.
constexpr float kDwarfPickupScale = 1.15f;
constexpr float kPickupScale = 1;

std::string Ui(std::string_view key) {
  return ShellText(LanguageDataType::UI, key);
}
std::string Entity(std::string_view id, std::string_view suffix) {
  return ShellText(LanguageDataType::ENTITY, std::string(id) + std::string(suffix));
}

std::string Countdown(const CountdownText& countdown) {
  // A text without a number goes out as it stands; only one with a value passes through Format.
  return countdown.value ? Format(Ui(countdown.key), *countdown.value) : Ui(countdown.key);
}

// "#RRGGBB" or "#RRGGBBAA"; anything else leaves the colour as it is.
std::optional<engine::Color> HtmlColour(std::string_view text) {
  // The sizes include the hash sign: "#FFD66B" has 7 characters, and a colour with alpha has 9.
  if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  // Each character after the hash must be a hex digit before ParseColor sees the text. The cast to
  // unsigned char is needed because isxdigit is undefined for negative values.
  if (!std::all_of(text.begin() + 1, text.end(),
                   [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
    return std::nullopt;
  return engine::ParseColor(text);
}

void Show(const engine::Handle<engine::Node>& node, bool shown) {
  // An empty handle is passed over, so callers need not check whether a node was found or still
  // exists.
  if (node) node->SetActive(shown);
}

engine::Preferences* Preferences() {
  return ShellPreferences();
}

}  // namespace

void UIViewOutgameMain::OnClick(const engine::ui::Layout& layout, std::string_view name,
                                std::function<void()> action) {
  layout.Get<engine::ui::Button>(name).onClick.AddListener(std::move(action));
}

// Meant to run once per view: a second run would add the listeners again, so that one click acts
// twice, and would list the folding buttons twice.
void UIViewOutgameMain::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  const auto node = [&](std::string_view name) { return engine::Handle<engine::Node>(&layout.Find(name)); };
  // The values go in by position, so their order must follow the fields of bars_: top bar,
  // profile, the two left bars, bottom bar, main.
  bars_ = {node("Top Bar"),    node("Top Bar/Profile"), node("Left Bar"),
           node("Left Bar 2"), node("Bottom Bar"),      node("Main")};
  nickNameText_ = layout.Get<engine::ui::Label>("Nickname Text");
  levelText_ = layout.Get<engine::ui::Label>("Level Text");
  expSlider_ = layout.Get<engine::ui::Slider>("Exp Bar");
  expText_ = layout.Get<engine::ui::Label>("Exp Text");
  featherText_ = layout.Get<engine::ui::Label>("Feather/Amount");
  gemText_ = layout.Get<engine::ui::Label>("Gem/Amount");
  goldText_ = layout.Get<engine::ui::Label>("Gold/Amount");
  vipIcon_ = node("Top Bar/Profile/VIP Icon");
  vipButton_ = node("Top Bar/Wallet Group/VIP Button");
  inboxBadge_ = node("Inbox Badge");
  inboxCountText_ = layout.Get<engine::ui::Label>("Inbox Badge/Count");
  freeCoinButton_ = node("Free Coin Button");
  foldButton_ = node("Fold Button");
  unfoldButton_ = node("Unfold Button");
  // These buttons disappear when the bar is folded, and the red dots inside them go with them.
  for (std::string_view name : {"Notice Button", "Daily Quest Button", "Daily Reward Button",
                                "Adventure Group Button", "Growth Support Button"})
    foldedButtons_.push_back(node(name));
  dailyRewardDot_ = node("Daily Reward Button/Red Dot");
  dailyQuestDot_ = node("Daily Quest Button/Red Dot");
  growthSupportDot_ = node("Growth Support Button/Red Dot");
  noticeDot_ = node("Notice Button/Red Dot");
  adventureGroupDot_ = node("Adventure Group Button/Red Dot");
  mineDot_ = node("Mine Button/Red Dot");
  pickUpTitleText_ = layout.Get<engine::ui::Label>("Pickup Title");
  pickUpText_ = layout.Get<engine::ui::Label>("Pickup Text");
  pickUpFace_ = layout.Get<engine::ui::Image>("Pickup Face");
  // The nodes are numbered from 1 and the array from 0, so index 2 holds "Pickup Stars 3".
  for (int i = 0; i < 3; ++i) pickUpStars_[i] = node(Format("Pickup Stars {0}", i + 1));
  for (int i = 0; i < kTeamSize; ++i)
    previews_[i] = &layout.Find(Format("Hero {0}/Skin", i + 1)).AddComponent<RigPreview>();
  pickupPreview_ = &layout.Find("Pickup Preview").AddComponent<RigPreview>();
  // The heroes hold their display pose: the home screen lies under the player for long stretches, and a
  // screen at rest is not drawn again.
  for (const engine::Handle<RigPreview>& preview : previews_) preview->isStill = true;
  pickupPreview_->isStill = true;
  refundOfferButton_ = node("Refund Offer Button");
  refundOfferText_ = layout.Get<engine::ui::Label>("Refund Offer Button/Time Text");
  supplyBox_ = node("Supply Box");
  supplyButton_ = layout.Get<engine::ui::Button>("Supply Box/Button");
  supplyImage_ = layout.Get<engine::ui::Image>("Supply Box/Button/Chest");
  supplyText_ = layout.Get<engine::ui::Label>("Supply Box/Button/Description");
  supplyTwinkle_ = node("Supply Box/Button/Twinkle");

  // Mine clicks come in through the restrictor instead of a plain button listener. The level it
  // asks for is filled in later, by RefreshLeftVerticalbar.
  ButtonRestrictor& restrictor = layout.Find("Mine Button").AddComponent<ButtonRestrictor>();
  restrictor.onClick.AddListener([this] { OnMineButtonClicked(); });
  mineButtonRestrictor_ = &restrictor;

  // Makes a click handler out of a menu operation, logging the event first if one is given. The
  // event is kept as a view and not copied, so it has to be a string literal or other text that
  // outlives the button.
  const auto act = [this](void (HomeMenu::*operation)(), std::string_view event = {}) {
    return [this, operation, event] {
      HomeMenu* menu = links.menu;
      if (!menu) return;
      if (!event.empty()) menu->LogEvent(event);
      (menu->*operation)();
    };
  };
  // Wraps an action whose popup takes the place of the main menu. The bars are hidden even when
  // the action found no menu to call; the top bar stays, without the profile.
  const auto full = [this](std::function<void()> action) {
    return [this, action = std::move(action)] {
      action();
      HideMainMenu(false);
    };
  };
  OnClick(layout, "Fold Button", [this] { OnFoldButtonClicked(); });
  OnClick(layout, "Unfold Button", [this] { OnUnfoldButtonClicked(); });
  OnClick(layout, "Feather/Plus", [this] { OnFeatherInfoButtonClicked(); });
  OnClick(layout, "Free Coin Button", [this] { OnFreeCoinButtonClicked(); });
  OnClick(layout, "Daily Reward Button", act(&HomeMenu::ShowDailyRewardPopup));
  OnClick(layout, "Daily Quest Button", act(&HomeMenu::ShowDailyQuestPopup));
  OnClick(layout, "Summon Button", act(&HomeMenu::ShowNormalGachaPopup, "Click,summon"));
  OnClick(layout, "Pickup Banner", act(&HomeMenu::ShowSpecialGachaPopup, "Click,pickUpSummon"));
  OnClick(layout, "Refund Offer Button", [this] { OnRefundOfferButtonClicked(); });
  OnClick(layout, "Option Button", full(act(&HomeMenu::ShowOptionPopup)));
  OnClick(layout, "Shop Button", [this] { OnShopButtonClicked(0); });
  // The VIP button leads to the same shop tab as the shop button.
  OnClick(layout, "Top Bar/Wallet Group/VIP Button", [this] { OnShopButtonClicked(0); });
  OnClick(layout, "Hero Button", full(act(&HomeMenu::ShowCharacterListPopup)));
  OnClick(layout, "Dungeon Button", [this] { OnDungeonButtonClicked(); });
  OnClick(layout, "Arena Button", act(&HomeMenu::ShowSelectArenaPopup));
  OnClick(layout, "Guild Button", act(&HomeMenu::ShowGuildPopupRanking, "Click,guild"));
  OnClick(layout, "Inbox Button", act(&HomeMenu::ShowInboxPopup));
  OnClick(layout, "Adventure Group Button", act(&HomeMenu::ShowAdventureGroupPopup, "Click,heroRank"));
  OnClick(layout, "Temple Button", act(&HomeMenu::ShowTemplePopup, "Click,temple"));
  OnClick(layout, "Tower Button", act(&HomeMenu::ShowTowerPopup, "Click,ordeadsTower"));
  OnClick(layout, "Growth Support Button", act(&HomeMenu::ShowGrowthSupportPopup, "Click,growSupportBundle"));
  OnClick(layout, "Supply Box/Button", act(&HomeMenu::ShowSupplyBoxButtonClicked));
  OnClick(layout, "Notice Button", act(&HomeMenu::ShowNoticeButtonClicked));
  // The team is read at the click, not here, so a tap opens whoever holds the slot at that moment.
  // An empty slot does nothing.
  for (int i = 0; i < kTeamSize; ++i)
    OnClick(layout, Format("Hero {0}", i + 1), [this, i] {
      if (!links.cache) return;
      const HomeCache cache = links.cache();
      if (!cache.user) return;
      const CharacterSlotModel& team = cache.user->DungeonSlotInfo;
      // These point into the user's model and are used only while the handler runs.
      const std::string* ids[] = {&team.Slot1, &team.Slot2, &team.Slot3, &team.Slot4};
      if (!ids[i]->empty()) OnHeroInfoButtonClicked(*ids[i]);
    });
}

// Nothing is drawn until both user and inventory are there. The parts without a parameter fetch
// the cache themselves, since they can also be called alone, as the fold buttons do with
// RefreshLeftbar.
void UIViewOutgameMain::Refresh() {
  if (!links.cache) return;
  const HomeCache cache = links.cache();
  if (!cache.user || !cache.inventory) return;
  RefreshTopbar(cache);
  RefreshBottombar(cache);
  RefreshLeftVerticalbar();
  RefreshLeftbar();
  RefreshRefundOffer();
  RefreshSupplyBox();
  RefreshMain(cache);
}

// Undoes either form of HideMainMenu, as it switches on the top bar along with the rest.
void UIViewOutgameMain::ShowMainMenu() {
  for (const auto* bar :
       {&bars_.profile, &bars_.leftBar, &bars_.leftBar2, &bars_.bottomBar, &bars_.main, &bars_.topBar})
    Show(*bar, true);
}

// The profile is a child of the top bar but is hidden by itself, so that with `hideTopBar` false
// the wallet stays in view without it.
void UIViewOutgameMain::HideMainMenu(bool hideTopBar) {
  for (const auto* bar : {&bars_.profile, &bars_.leftBar, &bars_.leftBar2, &bars_.bottomBar, &bars_.main})
    Show(*bar, false);
  Show(bars_.topBar, !hideTopBar);
}

void UIViewOutgameMain::RefreshTopbar(const HomeCache& cache) {
  const UserModel& user = *cache.user;
  const InventoryModel& inventory = *cache.inventory;
  nickNameText_->text = user.NickNameWithoutTail();
  levelText_->text = std::to_string(user.Level);
  engine::Preferences* preferences = Preferences();
  // The last logged level is kept in the preferences, so repeated refreshes log a level once.
  // Without preferences nothing is logged, as each redraw would log it again.
  if (preferences && preferences->GetInt("logevent_level", 0) != user.Level) {
    if (links.menu) links.menu->LogEvent("characterLevel," + std::to_string(user.Level));
    preferences->SetInt("logevent_level", user.Level);
  }
  // The icon and the button exclude each other. While DailyThirty is zero and the tutorial is at 5
  // or below, neither is touched and both stay as they were.
  if (inventory.DailyThirty > 0) {
    Show(vipIcon_, true);
    Show(vipButton_, false);
  } else if (cache.tutorialProgress > kVipTutorialProgress) {
    Show(vipButton_, true);
    Show(vipIcon_, false);
  }
  expSlider_->SetValueWithoutNotify(ExperienceFill(user.Exp, user.NextExp, user.IsMaxLevel));
  expText_->text = user.IsMaxLevel ? Ui("home_exp_max") : Format("{0}/{1}", user.Exp, user.NextExp);
  featherText_->text = Format("{0}/{1}", inventory.Feather, inventory.MaxFeather);
  gemText_->text = Grouped(inventory.Gem);
  goldText_->text = Grouped(inventory.Gold);
}

void UIViewOutgameMain::RefreshBottombar(const HomeCache& cache) {
  // Without a menu the clock reads 0, so any mail with an expiry time of at least one second
  // counts as waiting.
  const int waiting =
      cache.post ? WaitingMailCount(cache.post->MailList, links.menu ? links.menu->Now() : 0) : 0;
  Show(inboxBadge_, waiting > 0);
  // The old number may stay in a hidden badge; it is rewritten before the badge matters again.
  if (waiting > 0) inboxCountText_->text = std::to_string(waiting);
}

void UIViewOutgameMain::RefreshLeftVerticalbar() {
  if (!links.cache) return;
  const HomeCache cache = links.cache();
  if (!cache.user || !cache.inventory) return;
  const int level = cache.user->Level;
  // This must come before the mine mark below, which reads the required level back from the
  // restrictor. Without settings the restrictor keeps the level it had.
  if (cache.setting && mineButtonRestrictor_)
    mineButtonRestrictor_->requiredUserLevel = cache.setting->MineMinLevel;
  if (cache.adventureGroup)
    Show(adventureGroupDot_,
         AdventureGroupDot(level, *cache.adventureGroup, cache.inventory->PurchasedCharacterList,
                           cache.setting ? cache.setting->MaxLevel : 0));
  engine::Preferences* preferences = Preferences();
  // The key's presence alone counts here; its value is not read.
  const bool isMinePlayed = preferences && preferences->Has("is_mine_played");
  const int required = mineButtonRestrictor_ ? mineButtonRestrictor_->requiredUserLevel : 0;
  Show(mineDot_,
       MineDot(cache.mines ? *cache.mines : std::vector<MineModel>{}, level, required, isMinePlayed));
}

void UIViewOutgameMain::RefreshLeftbar() {
  if (!links.cache) return;
  const HomeCache cache = links.cache();
  if (!cache.user || !cache.inventory) return;
  engine::Preferences* preferences = Preferences();
  // No answer from NoticeDot leaves the dot as it was. When no read time is stored it counts as 0,
  // so any notice with a later time lights the dot.
  if (cache.notices)
    if (const std::optional<bool> lit = NoticeDot(
            *cache.notices, preferences ? preferences->GetInt("last_read_notice_time_stamp", 0) : 0))
      Show(noticeDot_, *lit);
  Show(dailyRewardDot_, cache.inventory->DailyRewardTicket > 0);
  if (cache.dailyQuests) Show(dailyQuestDot_, DailyQuestDot(*cache.dailyQuests));
  // GrowthSupportState holds references, so a missing list needs an object to refer to. Being of
  // the same const type, this one also lets the choice below pick a list without copying it.
  static const std::vector<std::string> kNone;
  Show(growthSupportDot_,
       GrowthSupportDot({.purchasedPackages = cache.inventory->PurchasedGrowthPackageList,
                         .receivedFirst = cache.receivedGrowthFirst ? *cache.receivedGrowthFirst : kNone,
                         .receivedSecond = cache.receivedGrowthSecond ? *cache.receivedGrowthSecond : kNone,
                         .maxSupportLevel = cache.setting ? cache.setting->MaxGrowthSupportLevel : 0,
                         .playerLevel = cache.user->Level}));
  const bool folded = isFoldLeftHorizontalButtons;
  Show(foldButton_, !folded);
  Show(unfoldButton_, folded);
  for (const engine::Handle<engine::Node>& button : foldedButtons_) Show(button, !folded);
  // The seconds left as the timer last stored them; a missing entry means no wait.
  const std::int64_t cooldown = preferences ? preferences->GetInt(kFreeGemCooldownKey, 0) : 0;
  ApplyFreeCoin(FreeCoinShown({.isFolded = folded,
                               .adTickets = cache.inventory->AdTicket,
                               .hasViewsLeft = needShowFreeGem,
                               .cooldownLeft = cooldown}));
}

void UIViewOutgameMain::ApplyFreeCoin(bool shown) {
  Show(freeCoinButton_, shown);
}

void UIViewOutgameMain::RefreshRefundOffer() {
  if (!links.cache) return;
  const HomeCache cache = links.cache();
  if (!cache.user) return;
  Show(refundOfferButton_, cache.user->IsRefundOfferOn);
  // The time is written only for a running offer, as the button is hidden otherwise.
  if (cache.user->IsRefundOfferOn)
    refundOfferText_->text = Countdown(RefundOfferText(cache.user->RefundOfferLeftTime));
}

void UIViewOutgameMain::RefreshSupplyBox() {
  if (!links.cache) return;
  const HomeCache cache = links.cache();
  if (!cache.user) return;
  // At level 5 or above, 90 seconds left give a waiting box with "1" minute (90 / 60 rounded
  // down), and 0 gives a ready one.
  const SupplyBoxLook look = SupplyBoxState(cache.user->Level, cache.supplyBoxLeftSecond);
  Show(supplyBox_, look.shown);
  // A hidden box keeps its old text and picture; they are rewritten by the refresh that shows it.
  if (!look.shown) return;
  supplyText_->text = Countdown(look.description);
  supplyImage_->picture = look.ready ? "ui/home/supply_box_ready" : "ui/home/supply_box_waiting";
  Show(supplyTwinkle_, look.ready);
  // A waiting box takes no clicks, so the claim can be asked for only when the wait is over.
  supplyButton_->interactable = look.ready;
}

void UIViewOutgameMain::RefreshMain(const HomeCache& cache) {
  const std::string id = cache.setting ? cache.setting->PickUpGachaCharacterId : std::string();
  // An empty id is not looked up. It ends in the same null as an unknown hero, and the preview is
  // then hidden further down.
  const CharacterVisualInfoModel* pickupVisual =
      cache.characterVisual && !id.empty() ? cache.characterVisual(id) : nullptr;
  pickUpText_->text =
      Format(Ui("gacha_pickup_bonus"), Entity(id, "_title"), Entity(id, "_name"), kPickupBonusMultiplier);
  // A missing or malformed colour keeps the title's present one.
  if (cache.setting)
    if (const std::optional<engine::Color> colour = HtmlColour(cache.setting->PickUpGachaCharacterColor))
      pickUpTitleText_->font.colour = *colour;
  pickUpFace_->picture = std::string(kFacePrefix) + id;
  const int star = cache.setting ? cache.setting->PickUpGachaCharacterStar : 0;
  // At most one node is shown: a star count of 3 shows "Pickup Stars 3" alone, and 0 or anything
  // above 3 shows none.
  for (int i = 0; i < 3; ++i) Show(pickUpStars_[i], star == i + 1);

  const CharacterSlotModel& team = cache.user->DungeonSlotInfo;
  const std::string* ids[kTeamSize] = {&team.Slot1, &team.Slot2, &team.Slot3, &team.Slot4};
  for (int i = 0; i < kTeamSize; ++i) {
    RigPreview& preview = *previews_[i];
    // The preview sits on the "Skin" child, so its parent is the "Hero" node that also takes the
    // click. Hiding the parent removes both.
    engine::Node& hero = *preview.GetNode().Parent();
    // The layout's scale is noted once, before the line below overwrites it. Read afresh each
    // time, a layout scale of 2 and a hero's 1.5 would give 3, then 4.5 on the next refresh. It is
    // noted for empty slots too, so that the index in the list stays the slot's index.
    if (static_cast<int>(characterPriviewOriginalScaleList.size()) <= i)
      characterPriviewOriginalScaleList.push_back(preview.GetNode().LocalScale().x);
    const CharacterVisualInfoModel* visual =
        cache.characterVisual && !ids[i]->empty() ? cache.characterVisual(*ids[i]) : nullptr;
    // An empty slot and a hero without a visual row look the same: the place is hidden and the
    // loop moves on.
    hero.SetActive(visual != nullptr);
    if (!visual) continue;
    preview.Show(RigOfBody(visual->BodyType), std::string(kSkinPrefix) + *ids[i], visual->DisplayAnimation);
    const float scale = characterPriviewOriginalScaleList[static_cast<std::size_t>(i)] * visual->Scale;
    preview.GetNode().SetLocalScale({scale, scale, scale});
  }
  // A pickup hero without a visual row has nothing to draw; the rest of the screen still is.
  engine::Node& pickup = pickupPreview_->GetNode();
  pickup.SetActive(pickupVisual != nullptr);
  if (pickupVisual) {
    pickupPreview_->Show(RigOfBody(pickupVisual->BodyType), std::string(kSkinPrefix) + id,
                         pickupVisual->DisplayAnimation);
    // Dwarfs are told by the word in their move animation's name. This scale is set outright and
    // not multiplied by an earlier one, so repeated refreshes end at the same size.
    const float scale =
        pickupVisual->MoveAnimation.find("dwarf") != std::string::npos ? kDwarfPickupScale : kPickupScale;
    pickup.SetLocalScale({scale, scale, 1});
    // Mirrored, so that the pickup hero faces the team.
    pickupPreview_->SetMirrored(true);
  }
}

void UIViewOutgameMain::StartUpdateTime() {
  if (!links.menu) return;
  // The catalogue may answer after the view is gone, so the callback holds a handle and checks it
  // first.
  links.menu->GetAdInfo(kFreeGemAd, [self = engine::Handle<UIViewOutgameMain>(this)](int viewsLeft) {
    if (!self) return;
    if (viewsLeft > 0) {
      // An earlier timer is stopped before the new one starts; two at once would take two seconds
      // off the cooldown per second.
      self->StopRoutine(self->freeGemTimer_);
      self->freeGemTimer_ = self->StartRoutine(self->FreeGemTimer());
      return;
    }
    // With no views left there is nothing to wait for, so the button goes and the stored cooldown
    // is cleared.
    self->ApplyFreeCoin(false);
    if (engine::Preferences* preferences = Preferences()) preferences->SetInt(kFreeGemCooldownKey, 0);
  });
}

// Ticks once at the start and then each second. The loop ends when an ad's answer clears
// needShowFreeGem, and the button is hidden for the last time; StartUpdateTime can start a new
// timer.
engine::Routine UIViewOutgameMain::FreeGemTimer() {
  while (needShowFreeGem) {
    TickFreeGem();
    co_await engine::Seconds(kTimerSeconds);
  }
  ApplyFreeCoin(false);
}

void UIViewOutgameMain::TickFreeGem() {
  engine::Preferences* preferences = Preferences();
  const std::int64_t cooldown = preferences ? preferences->GetInt(kFreeGemCooldownKey, 0) : 0;
  if (!needShowFreeGem) {
    ApplyFreeCoin(false);
    return;
  }
  // A stored cooldown of 2 becomes 1 on this tick and 0 on the next, both with the button hidden;
  // the third tick shows it. The pointer needs no check here, since without preferences the
  // cooldown is 0. As the rest is written back each time, the count goes on from there after a
  // restart, but it moves only while the timer runs.
  if (cooldown > 0) {
    preferences->SetInt(kFreeGemCooldownKey, cooldown - 1);
    ApplyFreeCoin(false);
    return;
  }
  // The offer of a free ad is the timer's to show, folded bar or not.
  ApplyFreeCoin(true);
}

// Only the flag changes here; RefreshLeftbar reads it and shows or hides the buttons.
void UIViewOutgameMain::OnFoldButtonClicked() {
  isFoldLeftHorizontalButtons = true;
  RefreshLeftbar();
}

void UIViewOutgameMain::OnUnfoldButtonClicked() {
  isFoldLeftHorizontalButtons = false;
  RefreshLeftbar();
}

void UIViewOutgameMain::OnFeatherInfoButtonClicked() {
  if (!links.menu || !links.cache) return;
  const HomeCache cache = links.cache();
  if (!cache.inventory || !cache.user) return;
  // Despite its name the field is a moment on the same clock as Now, so the difference is the wait
  // in seconds, cut to whole ones.
  const auto left = static_cast<std::int64_t>(cache.inventory->FeatherRecharingLeftTime - links.menu->Now());
  const std::optional<std::string> wait = FeatherWaitText(left);
  // Once the feather is due there is no wait to tell, so the inventory is fetched anew instead.
  if (!wait) {
    links.menu->RefreshInventory();
    return;
  }
  int speed = 0;
  if (cache.summonBenefits) {
    const std::vector<int>& speeds = cache.summonBenefits->FeatherChargeSpeed;
    // Summon levels count from 1 and the list from 0: level 3 reads entry 2. A level outside the
    // list leaves the speed at 0.
    const int at = cache.user->SummonLevel - 1;
    if (at >= 0 && at < static_cast<int>(speeds.size())) speed = speeds[static_cast<std::size_t>(at)];
  }
  links.menu->ShowToast(Format(Ui("message_info_feather_charging"), *wait, speed), true);
}

void UIViewOutgameMain::OnFreeCoinButtonClicked() {
  if (!links.menu) return;
  // The answer may come after the view is gone. The cooldown is stored all the same, as it lives
  // in the preferences; only the flag needs the view.
  links.menu->ShowAd(kFreeGemAd,
                     [self = engine::Handle<UIViewOutgameMain>(this)](int cooldown, int viewsLeft) {
                       // The last view ends the offer: the timer's loop stops on the flag, and the
                       // cooldown is stored as 0 because nothing waits any more.
                       if (viewsLeft <= 0) {
                         if (self) self->needShowFreeGem = false;
                         cooldown = 0;
                       }
                       if (engine::Preferences* preferences = Preferences())
                         preferences->SetInt(kFreeGemCooldownKey, cooldown);
                     });
  // Logs the click itself, whether or not the ad is watched to its end.
  links.menu->LogEvent("Ads_Click,freeGem");
}

void UIViewOutgameMain::OnRefundOfferButtonClicked() {
  if (!links.menu || !links.cache) return;
  const HomeCache cache = links.cache();
  const std::string id = cache.setting ? cache.setting->PickUpGachaCharacterId : std::string();
  HomeMenu* menu = links.menu;
  // The question keeps the menu pointer and not the view, so confirming works without the home
  // screen, but the menu must live as long as the question.
  menu->ShowQuestion(Format(Ui("message_refund_offer"), kRefundOfferGems, Entity(id, "_name")),
                     [menu] { menu->RefundGacha(); });
}

// The form behind the home screen's own shop buttons: it logs the visit and opens the tab without
// the last items.
void UIViewOutgameMain::OnShopButtonClicked(int tabId) {
  if (links.menu) {
    links.menu->LogEvent("Click,store");
    links.menu->ShowShopPopup(tabId, false);
  }
  HideMainMenu(false);
}

// Logs nothing, and lets the caller choose whether the last items are shown.
void UIViewOutgameMain::OnShopButtonClicked(int tabId, bool showLastItems) {
  if (links.menu) links.menu->ShowShopPopup(tabId, showLastItems);
  HideMainMenu(false);
}

// As with the shop, the bars are hidden even without a menu, and the top bar stays.
void UIViewOutgameMain::OnHeroInfoButtonClicked(std::string_view selectedCharacterId) {
  if (links.menu) links.menu->ShowCharacterInfoPopup(selectedCharacterId, false);
  HideMainMenu(false);
}

void UIViewOutgameMain::OnDungeonButtonClicked() {
  if (!links.menu || !links.cache) return;
  const HomeCache cache = links.cache();
  if (!cache.user) return;
  engine::Preferences* preferences = Preferences();
  // The dungeon stored as recent wins over the highest one open to the player. Has is asked first,
  // so that a stored index 0 is not taken for a missing entry.
  const int index = preferences && preferences->Has("recent_normal_dungeon")
                        ? static_cast<int>(preferences->GetInt("recent_normal_dungeon"))
                        : cache.user->GetHighestAvailDungeonIndex(false);
  links.menu->ShowDungeonWorldMapPopup(index, false, false);
}

// Reached through the restrictor that Bind put on the mine button, not through a listener on the
// button itself.
void UIViewOutgameMain::OnMineButtonClicked() {
  if (!links.menu) return;
  links.menu->LogEvent("Click,mine");
  links.menu->ShowMinePopup(false);
}

}  // namespace lumenfort
