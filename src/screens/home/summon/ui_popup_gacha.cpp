/*
 * Fills and runs a summoning screen for either the normal or the pickup summon, with the
 * differences read from the kind it was built with. Bind looks up the nodes and connects the
 * buttons once; Refresh then redraws everything from a fresh copy of the cached state, on opening
 * and after a claim. Bind and the links must both be in place before the first opening. A summon
 * is handed to the menu with a callback that reopens the screen, and the screen closes itself
 * meanwhile.
 */
#include "screens/home/summon/ui_popup_gacha.h"

#include <algorithm>

#include "base/format.h"
#include "core/managers/language_manager.h"
#include "core/ui/shell_services.h"
#include "engine/device/preferences.h"
#include "engine/render/color.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "screens/home/button_labels.h"
#include "screens/home/summon/rig_preview.h"
#include "screens/home/summon/summon_rules.h"
#include "screens/shop/ad_cell.h"

namespace lumenfort {

namespace {

constexpr std::string_view kFacePrefix = "Faces/face_";
constexpr int kPickupChanceTimes = 3;
constexpr int kTenTimes = 10;
constexpr std::string_view kAdRowFile = "summon/ad_row.xml";
// The normal summon's ad rows: the ad each plays, the node it is in, and its name.
struct SummonAd {
  std::string_view adId;
  std::string_view node;
  std::string_view nameKey;
};
constexpr SummonAd kSummonAds[] = {{"NormalSummon", "NormalSummon Ad", "summon_ad_normal"},
                                   {"HighSummon", "HighSummon Ad", "summon_ad_high"}};

// A hero's texts are keyed by id and suffix, such as "character_012_name".
std::string EntityText(const std::string& key) {
  return ShellText(LanguageDataType::ENTITY, key);
}

}  // namespace

void UIPopupGacha::Bind(const engine::ui::Layout& layout) {
  using engine::ui::Button;
  using engine::ui::Image;
  using engine::ui::Label;
  using engine::ui::Slider;
  HideEmptyButtonLabels(layout.Root());
  titleText_ = layout.Get<Label>("Title");
  pickupBanner_ = &layout.Find("Pickup Banner");
  pickupFigure_ = &layout.Find("Pickup Figure").AddComponent<RigPreview>();
  normalGachaTimes_ = layout.Get<Label>("Single Button/Times");
  continuityGachaTimes_ = layout.Get<Label>("Ten Button/Times");
  normalGachaPrice_ = layout.Get<Label>("Single Button/Gem Price/Amount");
  continuityGachaPrice_ = layout.Get<Label>("Ten Button/Gem Price/Amount");
  continuityGachaPriceOriginal_ = layout.Get<Label>("Ten Button/Original Price");
  pickupGachaInfo_ = layout.Get<Label>("Pickup Info");
  gemPriceInfo_ = &layout.Find("Single Button/Gem Price");
  gachaTicketPriceInfo_ = &layout.Find("Single Button/Ticket Price");
  gachaCountText_ = layout.Get<Label>("Ticket Count/Amount");
  summonLevelText_ = layout.Get<Label>("Summon Level/Level");
  expText_ = layout.Get<Label>("Summon Level/Exp Text");
  expSlider_ = layout.Get<Slider>("Summon Level/Exp Slider");
  pointExchangeMenu_ = &layout.Find("Point Exchange Menu");
  pickupCharacterThumbnail_ = layout.Get<Image>("Point Exchange Menu/Face Frame/Thumbnail");
  pointText_ = layout.Get<Label>("Point Exchange Menu/Point Text");
  pointSlider_ = layout.Get<Slider>("Point Exchange Menu/Point Slider");
  pointSliderBackground_ = layout.Get<Image>("Point Exchange Menu/Point Glow");
  alreadyGainText_ = &layout.Find("Point Exchange Menu/Already Gain Text");
  gainButton_ = &layout.Find("Point Exchange Menu/Gain Button");
  unavailableGainButton_ = &layout.Find("Point Exchange Menu/Unavailable Gain Button");
  gainedButton_ = &layout.Find("Point Exchange Menu/Gained Button");
  layout.Get<Button>("Single Button").onClick.AddListener([this] { OnNormalGachaButtonClicked(); });
  layout.Get<Button>("Ten Button").onClick.AddListener([this] { OnContinuityGachaButtonClicked(); });
  layout.Get<Button>("Table Button").onClick.AddListener([this] { OnTableButtonClicked(); });
  layout.Get<Button>("Summon Level/Info Button").onClick.AddListener([this] {
    OnSummonLevelInfoButtonClicked();
  });
  layout.Get<Button>("Point Exchange Menu/Gain Button").onClick.AddListener([this] {
    OnGainButtonClicked();
  });
  layout.Get<Button>("Close Button").onClick.AddListener([this] { Close(); });
  for (const SummonAd& ad : kSummonAds) {
    engine::Node& node = layout.Find(ad.node);
    // The pickup summon hides the ad nodes and builds no rows in them, so its list stays empty and
    // the start loop in Refresh has nothing to do.
    node.SetActive(!kind_.isPickup);
    if (kind_.isPickup) continue;
    // Loads the row's layout under the ad's node, so the names looked up next belong to this row
    // and not to the other ad's.
    const engine::ui::Layout row(std::string(kAdRowFile), node);
    row.Get<Label>("Item Name").text = UiText(ad.nameKey);
    ListItemAd& cell = node.AddComponent<ListItemAd>();
    cell.adId = std::string(ad.adId);
    cell.Bind(row);
    // The rows are only bound here. They are started later, in Refresh, because the links they
    // need are set on the popup after binding.
    adRows_.emplace_back(&cell);
  }
}

void UIPopupGacha::Open() {
  // The base opens first, then the contents are drawn, so a reopened screen shows the state after
  // the summon and not the one it closed with.
  UIPopup::Open();
  Refresh();
}

void UIPopupGacha::Refresh() {
  // Refresh runs many times but a row may be started just once, hence the flag. Without an ad menu
  // the flag stays down and a later refresh tries again.
  if (!areAdRowsStarted_ && links.ads.menu) {
    // The rows draw themselves from here on, each time the popup shows them.
    areAdRowsStarted_ = true;
    for (const engine::Handle<ListItemAd>& row : adRows_) {
      row->links = links.ads;
      row->Start();
    }
  }
  // With no cache or no bound labels there is nothing to draw from or into, so the screen stays as
  // it is.
  if (!links.cache || !normalGachaPrice_) return;
  // Taken anew on each refresh, so a claim or a summon made since the last one is seen.
  const SummonCache cache = links.cache();
  if (!cache.user || !cache.inventory || !cache.catalog) return;
  const UserModel& user = *cache.user;
  const InventoryModel& inventory = *cache.inventory;
  const CatalogModel& catalog = *cache.catalog;
  const std::string pickupId = cache.setting ? cache.setting->PickUpGachaCharacterId : "";

  // The gem price and the ticket price share the single button, and exactly one of them is active.
  // The ten summon shows its gem price regardless of tickets.
  const bool hasTicket = inventory.GachaTicket.Count > 0;
  gemPriceInfo_->SetActive(!hasTicket);
  gachaTicketPriceInfo_->SetActive(hasTicket);
  gachaCountText_->text = std::to_string(inventory.GachaTicket.Count);

  titleText_->text = UiText(kind_.titleKey);
  pickupBanner_->SetActive(kind_.isPickup);
  // The pickup hero stands in the circle of the pickup summon.
  const CharacterVisualInfoModel* visual =
      kind_.isPickup && cache.characterVisual ? cache.characterVisual(pickupId) : nullptr;
  // The normal summon leaves `visual` null and so takes the branch that removes the figure, as
  // does a pickup hero without a visual row.
  if (visual)
    pickupFigure_->Show(RigOfBody(visual->BodyType), "Skins/" + pickupId, visual->DisplayAnimation);
  else
    pickupFigure_->Hide();
  if (kind_.isPickup)
    pickupGachaInfo_->text = Format(UiText("gacha_pickup_bonus"), EntityText(pickupId + "_title"),
                                    EntityText(pickupId + "_name"), kPickupChanceTimes);
  normalGachaTimes_->text = Format(UiText("gacha_times"), 1);
  continuityGachaTimes_->text = Format(UiText("gacha_times"), kTenTimes);
  // The kind names its price fields as pointers to members, so the same line reads the normal or
  // the special price from the catalogue.
  const int singlePrice = catalog.*(kind_.singlePrice);
  normalGachaPrice_->text = std::to_string(singlePrice);
  continuityGachaPrice_->text = std::to_string(catalog.*(kind_.tenPrice));
  continuityGachaPriceOriginal_->GetNode().SetActive(kind_.isPickup);
  // What ten single summons would cost: at 300 each it reads 3000 beside a ten price of, say,
  // 2700.
  if (kind_.isPickup) continuityGachaPriceOriginal_->text = std::to_string(singlePrice * kTenTimes);

  summonLevelText_->text = std::to_string(user.SummonLevel);
  if (!kind_.isPickup) {
    // Reports a summoning level once. The last reported level is kept in the preferences, so the
    // refreshes that follow, and later visits, stay silent until it changes. With nothing stored
    // the comparison is with 0, so a first visit at level 1 is reported.
    if (engine::Preferences* preferences = ShellPreferences();
        preferences && preferences->GetInt(kSummonLevelEvent, 0) != user.SummonLevel) {
      if (links.menu) links.menu->LogEvent("summonLevel," + std::to_string(user.SummonLevel));
      preferences->SetInt(kSummonLevelEvent, user.SummonLevel);
    }
  }
  // Without benefits the table is empty, the requirement is 0 and the bar shows full below the top
  // level too.
  const SummonExpLook exp =
      SummonExpOf(user, cache.benefits ? cache.benefits->RequiredExp : std::vector<int>{});
  expSlider_->SetNormalized(exp.fill);
  expText_->text = exp.isTop ? "Max" : Format("{0}/{1}", user.SummonExp, exp.required);
  if (!kind_.isPickup) pointExchangeMenu_->SetActive(true);

  // Point levels start at 1 and the colours at 0: level 3 takes index 2, level 0 is held at the
  // first colour, and anything above 10 at the last.
  const int colour =
      std::clamp(user.GachaPointLevel - 1, 0, static_cast<int>(std::size(kPointLevelColours)) - 1);
  pointSliderBackground_->tint = engine::ParseColor(kPointLevelColours[colour]);
  const int price = cache.pickupCharacterExchagePrice;
  pointText_->text = Format("{0}/{1}", inventory.GachaPoint, price);
  pointSlider_->SetNormalized(PointFill(inventory.GachaPoint, price));
  pickupCharacterThumbnail_->picture = std::string(kFacePrefix) + pickupId;

  // The claim has one state of three, so one of the three buttons is active at a time, and the
  // text for an owned hero goes with its button.
  const ClaimLook claim = ClaimLookOf(inventory, pickupId, price);
  alreadyGainText_->SetActive(claim == ClaimLook::kClaimed);
  gainedButton_->SetActive(claim == ClaimLook::kClaimed);
  gainButton_->SetActive(claim == ClaimLook::kClaimable);
  unavailableGainButton_->SetActive(claim == ClaimLook::kShort);
}

void UIPopupGacha::Summon(std::string_view gachaId) {
  if (links.menu) {
    // The callback runs when the menu decides, perhaps after this popup has been destroyed. The
    // handle then gives null, where a captured `this` would dangle.
    engine::Handle<UIPopupGacha> self = this;
    links.menu->Gacha(std::string(gachaId), [self] {
      if (UIPopupGacha* popup = self.Get()) popup->Open();
    });
  }
  // Closing does not wait for the summon's outcome; the callback brings the screen back.
  Close();
}

void UIPopupGacha::OnNormalGachaButtonClicked() {
  Summon(kind_.singleId);
}

void UIPopupGacha::OnContinuityGachaButtonClicked() {
  Summon(kind_.tenId);
}

void UIPopupGacha::OnTableButtonClicked() {
  if (links.menu) links.menu->OpenDropTableWeb();
}

void UIPopupGacha::OnSummonLevelInfoButtonClicked() {
  if (links.menu) links.menu->ShowSummonLevelInfoPopup();
}

void UIPopupGacha::OnGainButtonClicked() {
  if (!links.menu) return;
  engine::Handle<UIPopupGacha> self = this;
  // The screen stays open during a claim, so success needs a redraw only: the points, the bar and
  // the buttons change together.
  links.menu->ClaimPickupCharacter([self] {
    if (UIPopupGacha* popup = self.Get()) popup->Refresh();
  });
}

}  // namespace lumenfort
