/*
 * Builds and drives the tabbed shop popup. OpenWithValues picks a tab, and Refresh takes one
 * snapshot from links.cache and rebuilds the package, gem, gold and item lists from it by copying
 * templates out of the layout. Token shops go another way: a click asks links.menu to load the
 * shop, and the reply calls RebuildTokenShop. Purchases and paid renewals also go out through
 * links.menu, and replies reach the popup through a handle, since it may be gone by then. Bind
 * must come before any of this, as it finds the nodes the other methods use.
 */
#include "screens/shop/ui_popup_shop.h"

#include <cmath>

#include <fmt/format.h>

#include "base/format.h"
#include "base/log.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/scroll_view.h"
#include "screens/home/button_labels.h"
#include "screens/modes/dungeon/dungeon_texts.h"

namespace lumenfort {

namespace {

// The layout files of the cells, whose widgets each cell finds by name.
constexpr std::string_view kPackageFile = "shop/package_cell.xml";
constexpr std::string_view kGrowthFile = "shop/growth_cell.xml";
constexpr std::string_view kVipFile = "shop/vip_cell.xml";
// Gem, gold and item cells all bind against this one layout, so a widget renamed in it affects the
// three lists together.
constexpr std::string_view kGoodsFile = "shop/goods_cell.xml";
constexpr std::string_view kAdFile = "shop/ad_cell.xml";
constexpr std::string_view kTokenFile = "shop/token_cell.xml";
constexpr std::string_view kGachaTokenFile = "shop/gacha_token_cell.xml";

// The ads the item tab carries before its offers, as the ad catalogue names them.
constexpr std::string_view kItemTabAds[] = {"FreeExp", "FreeSkip"};
// Their pictures and names.
constexpr std::string_view kItemTabAdPictures[] = {"Potions/potion_normal", "ui/modes/skip_ticket"};
// The three ad arrays are read with the same index, so a new ad needs an entry at the same
// position in each: FreeSkip is entry 1 and takes "shop_ad_free_skip".
constexpr std::string_view kItemTabAdNames[] = {"shop_ad_free_exp", "shop_ad_free_skip"};

constexpr std::string_view kSubscriptionPackage = "bundle_package_daily_30";

// Indexed by token tab: 0 is arena, 1 guild, 2 gacha. The refresh questions, the switches below
// and the lists in Bind keep the same order.
constexpr std::string_view kTokenIcons[] = {"ui/shop/token_arena", "ui/shop/token_guild",
                                            "ui/shop/token_gacha"};
constexpr std::string_view kRefreshQuestions[] = {"message_refresh_arena_token_shop",
                                                  "message_refresh_guild_token_shop",
                                                  "message_refresh_gacha_token_shop"};

// Any index other than 0 or 1 falls to the gacha shop, here and in the two lookups that follow.
const TokenShopInfoModel& TokenShopInfo(const CatalogModel& catalog, int tokenTab) {
  switch (tokenTab) {
    case 0: return catalog.ArenaTokenShopInfo;
    case 1: return catalog.GuildTokenShopInfo;
    default: return catalog.GachaTokenShopInfo;
  }
}

// The value is used as time left and not as a moment on the clock: at zero or below, the label
// shows 00:00:00 and TokenShopRefresh reloads the shop without asking for payment.
double NextRefreshTime(const CatalogModel& catalog, int tokenTab) {
  switch (tokenTab) {
    case 0: return catalog.ArenaTokenShopNextRefreshTime;
    case 1: return catalog.GuildTokenShopNextRefreshTime;
    default: return catalog.GachaTokenShopNextRefreshTime;
  }
}

int TokenBalance(const InventoryModel& inventory, int tokenTab) {
  switch (tokenTab) {
    case 0: return inventory.ArenaToken;
    case 1: return inventory.GuildToken;
    default: return inventory.GachaToken;
  }
}

}  // namespace

UIPopupShop::UIPopupShop() {
  addBackground = true;
}

void UIPopupShop::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  constexpr std::string_view kTabs[] = {"Package Tab", "Gem Tab", "Gold Tab", "Item Tab", "Token Tab"};
  // The index ties a button to its page: "Tab Buttons/Tab 3" opens "Contents/Item Tab". The
  // listener captures tab by value, so each button keeps its own number after the loop ends.
  for (int tab = 0; tab < kTabCount; ++tab) {
    tabButtons_[tab] = layout.Get<engine::ui::Button>(Format("Tab Buttons/Tab {0}", tab));
    tabButtons_[tab]->onClick.AddListener([this, tab] { OnTabButtonClicked(tab); });
    tabContents_[tab] = &layout.Find("Contents/" + std::string(kTabs[tab]));
  }
  // Both pictures are read from the first button before any tab is shown. ShowMainTab and
  // ShowTokenTab overwrite normalPicture, so reading it later could take the selected look for the
  // plain one.
  tabPicture_ = tabButtons_[0]->normalPicture;
  selectedTabPicture_ = tabButtons_[0]->pressedPicture;
  constexpr std::string_view kTokenLists[] = {"Arena List", "Guild List", "Gacha List"};
  constexpr std::string_view kTokenIds[] = {kArenaToken, kGuildToken, kGachaToken};
  for (int tab = 0; tab < kTokenShopCount; ++tab) {
    tokenTabButtons_[tab] = layout.Get<engine::ui::Button>(Format("Token Tab Buttons/Token Tab {0}", tab));
    tokenTabButtons_[tab]->onClick.AddListener([this, tab] { OnTokenTabButtonClicked(tab); });
    const std::string list = "Token Lists/" + std::string(kTokenLists[tab]);
    // The token id is kept as a view. That holds because it points at the constants in the header,
    // which live as long as the program.
    tokenShops_[tab] = {kTokenIds[tab], &layout.Find(list), &layout.Find(list + "/Scroll/Content")};
  }
  packageListParentTransform_ = &layout.Find("Contents/Package Tab/Scroll/Content");
  gemListParentTransform_ = &layout.Find("Contents/Gem Tab/Scroll/Content");
  goldListParentTransform_ = &layout.Find("Contents/Gold Tab/Scroll/Content");
  itemListParentTransform_ = &layout.Find("Contents/Item Tab/Scroll/Content");
  // Only the first four tabs have a scroll view directly under their page; the token tab keeps one
  // list per token shop instead.
  for (int tab = 0; tab < 4; ++tab)
    horizontalLists_[tab] =
        layout.Get<engine::ui::ScrollView>("Contents/" + std::string(kTabs[tab]) + "/Scroll");
  tokenIcon_ = layout.Get<engine::ui::Image>("Token Header/Token Icon");
  userTokenCountText_ = layout.Get<engine::ui::Label>("Token Header/Token Count");
  remainTokenShopRefreshTimeText_ = layout.Get<engine::ui::Label>("Token Header/Refresh Time");
  remainTokenShopRefreshButton_ = &layout.Find("Token Header/Refresh Button");
  layout.Get<engine::ui::Button>("Token Header/Refresh Button").onClick.AddListener([this] {
    OnTokenShopRefreshButtonClicked();
  });
  noItemText_ = &layout.Find("No Item Text");
  templates_ = &layout.Find("Templates");
  // Hiding the parent keeps the originals out of sight while NewCell can still find and copy them.
  templates_->SetActive(false);
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
}

void UIPopupShop::Open() {
  Log::Warning("UIPopupShop shouldn't be open without parameters");
}

// The focus comes after Refresh because the width of the package list depends on the cells Refresh
// has just made.
void UIPopupShop::OpenWithValues(int tabId, bool showLastItems) {
  UIPopup::Open();
  if (links.menu) links.menu->CloseScreensUnderShop();
  currentTabId = tabId;
  // The token tab shows as it was last built; no token shop is loaded here.
  ShowMainTab(tabId);
  Refresh();
  FocusItemsToLastItems(showLastItems);
}

// Only the horizontal position is set; the vertical one is read back and kept.
// isFocusedOnLastItems_ is already set by then if the opening went through OpenWithValues, so the
// package list goes to 1 (its end) or 0 (its start) to match.
void UIPopupShop::OnOpen() {
  // The lists start at their first offer; the package list stays where this opening brought it, so
  // that a shop opened on its last offers still shows them once it has opened.
  for (std::size_t tab = 0; tab < horizontalLists_.size(); ++tab)
    if (engine::ui::ScrollView* list = horizontalLists_[tab].Get())
      list->SetNormalizedPosition(
          {tab == 0 && isFocusedOnLastItems_ ? 1.0f : 0.0f, list->NormalizedPosition().y});
}

bool UIPopupShop::Close() {
  const bool closed = UIPopup::Close();
  // The base class may decline to close. The lists then keep their positions and the home menu is
  // not brought back under a shop that is still open.
  if (!closed) return false;
  for (int tab = 0; tab < 3; ++tab)
    if (horizontalLists_[tab])
      horizontalLists_[tab]->SetNormalizedPosition({0, horizontalLists_[tab]->NormalizedPosition().y});
  if (links.menu) links.menu->ShowHomeMenu();
  return closed;
}

void UIPopupShop::ShowMainTab(int tabId) {
  // An index outside 0 to 4 leaves the tab now showing as it is; without this check the loop would
  // hide every page.
  if (tabId < 0 || tabId >= kTabCount) return;
  for (int tab = 0; tab < kTabCount; ++tab) {
    tabContents_[tab]->SetActive(tab == tabId);
    tabButtons_[tab]->normalPicture = tab == tabId ? selectedTabPicture_ : tabPicture_;
  }
}

// Reuses the two pictures taken from the main tab buttons, so the token tab buttons show selection
// in the same way.
void UIPopupShop::ShowTokenTab(int tabId) {
  for (int tab = 0; tab < kTokenShopCount; ++tab) {
    tokenShops_[tab].list->SetActive(tab == tabId);
    tokenTabButtons_[tab]->normalPicture = tab == tabId ? selectedTabPicture_ : tabPicture_;
  }
}

void UIPopupShop::OnTabButtonClicked(int tabId) {
  // The token tab has no page of its own to show at once, so a click on it counts as a click on
  // the arena shop. The main tab changes only when that shop has been loaded; until then
  // currentTabId and the visible page stay as they were.
  if (tabId == kTokenTab) {
    OnTokenTabButtonClicked(0);
    return;
  }
  currentTabId = tabId;
  ShowMainTab(tabId);
  Refresh();
}

void UIPopupShop::OnTokenTabButtonClicked(int tabId) {
  if (tabId < 0 || tabId >= kTokenShopCount || !links.menu) return;
  // The callback holds a handle and not this, because the reply can arrive after the popup has
  // been destroyed. The handle then gives null and the reply is dropped.
  links.menu->GetTokenShopInfo(std::string(tokenShops_[tabId].tokenId),
                               [shop = engine::Handle<UIPopupShop>(this), tabId] {
                                 UIPopupShop* self = shop.Get();
                                 if (!self) return;
                                 // Only the arena shop switches the main tab; the others are reached from it.
                                 if (tabId == 0) {
                                   self->currentTabId = kTokenTab;
                                   self->ShowMainTab(kTokenTab);
                                 }
                                 // Must be set before RebuildTokenShop, which takes the header's
                                 // icon, balance and countdown from currentTokenTabId.
                                 self->currentTokenTabId = tabId;
                                 self->ShowTokenTab(tabId);
                                 self->RebuildTokenShop(tabId);
                               });
}

// Copies a template by name under parent and returns the copy switched on. The caller keeps the
// handle in one of the cell lists so that the cell can be destroyed at the next rebuild. A
// template name missing from the layout throws LayoutError instead of leaving a gap in the list.
// Without an offer id the copy is named after its template, as in "List Item VIP(Copy)".
engine::Node& UIPopupShop::NewCell(std::string_view templateName, engine::Node& parent,
                                   std::string_view offerId) {
  engine::Node* original = templates_->Find(templateName);
  if (!original) throw engine::ui::LayoutError(fmt::format("shop/shop.xml has no template {}", templateName));
  engine::Node& node = GetWorld().Instantiate(*original, &parent);
  // A cell of one offer goes by that offer's id, so that it can be found among its neighbours.
  node.SetName(offerId.empty() ? std::string(templateName) + "(Copy)" : std::string(offerId));
  node.SetActive(true);
  return node;
}

// Tolerates cells that are already gone and leaves the list empty, so calling it twice in a row
// does no harm.
void UIPopupShop::DestroyCells(std::vector<engine::Handle<engine::Node>>& cells) {
  for (const engine::Handle<engine::Node>& cell : cells)
    if (cell) cell->Destroy();
  cells.clear();
}

void UIPopupShop::Refresh() {
  if (!links.cache) return;
  // One snapshot is passed to all the Add methods, so the lists are drawn from the same data.
  const ShopCache cache = links.cache();
  // Leaves before anything is destroyed: when the catalogue or the inventory is not there yet, the
  // old cells stay on screen.
  if (!cache.catalog || !cache.inventory) return;
  AddFixedAdCells();
  // Skip tickets are cleared here and not in AddItemCells, which only appends to skipNodes_. Gold
  // and bundle cells are cleared by the methods that rebuild them.
  DestroyCells(skipNodes_);
  DestroyCells(packageCells_);
  DestroyCells(gemNodes_);
  // Goes with gemNodes_: the cells are components of the nodes just destroyed, so their handles
  // must not outlive this step.
  gemCells_.clear();
  // VIP cells are made before the packages because both go into the same list, and the order of
  // creation is the order in packageCells_.
  AddVipCells(cache);
  AddPackageCells(cache);
  AddGemCells(cache);
  noItemText_->SetActive(false);
  AddGoldCells(cache);
  AddItemCells(cache);
}

void UIPopupShop::AddFixedAdCells() {
  // The ad rows are made once and kept: each counts its own rest down.
  if (!adGold_) {
    engine::Node& node = NewCell("List Item AD Gold", *goldListParentTransform_);
    // Index 0 puts the ad ahead of whatever the gold list already holds.
    node.SetSiblingIndex(0);
    auto& cell = node.AddComponent<ListItemAd>();
    cell.links = links;
    cell.adId = std::string(kShopGoldAd);
    cell.Bind(engine::ui::Layout(std::string(kAdFile), node));
    engine::ui::Layout(std::string(kAdFile), node).Get<engine::ui::Label>("Item Name").text =
        UiText("shop_ad_gold");
    cell.Start();
    adGold_ = &node;
  }
  // The ads are made as a batch, so a filled adRows_ means all of them exist and later refreshes
  // pass straight over this.
  if (adRows_.empty()) {
    for (std::size_t ad = 0; ad < std::size(kItemTabAds); ++ad) {
      engine::Node& node = NewCell("List Item AD", *itemListParentTransform_);
      node.SetName(std::string(kItemTabAds[ad]));
      // The ad's position in the array is also its place in the list: FreeExp goes to 0 and
      // FreeSkip to 1, ahead of the offers.
      node.SetSiblingIndex(static_cast<int>(ad));
      const engine::ui::Layout layout(std::string(kAdFile), node);
      auto& cell = node.AddComponent<ListItemAd>();
      cell.links = links;
      cell.adId = std::string(kItemTabAds[ad]);
      cell.Bind(layout);
      layout.Get<engine::ui::Image>("Thumbnail/Picture").picture = std::string(kItemTabAdPictures[ad]);
      layout.Get<engine::ui::Label>("Item Name").text = UiText(kItemTabAdNames[ad]);
      cell.Start();
      adRows_.push_back(&node);
    }
  }
}

// A VIP cell has no component of its own; its price and its button are set directly through the
// layout.
void UIPopupShop::AddVipCells(const ShopCache& cache) {
  for (const SubscriptionPackageModel* package :
       ListedSubscriptionPackages(*cache.catalog, *cache.inventory)) {
    // No offer id is passed, so these cells keep the template's name and cannot be looked up by
    // package id.
    engine::Node& node = NewCell("List Item VIP", *packageListParentTransform_);
    const engine::ui::Layout layout(std::string(kVipFile), node);
    layout.Get<engine::ui::Label>("Buy Button/Text").text = DisplayedPrice(package->RealMoneyPrice);
    layout.Get<engine::ui::Button>("Buy Button").onClick.AddListener([this] {
      OnPurchaseSubscriptionPackage(std::string(kSubscriptionPackage));
    });
    packageCells_.push_back(&node);
  }
}

void UIPopupShop::AddPackageCells(const ShopCache& cache) {
  for (const ListedPackage& listed : ListedNormalPackages(*cache.catalog, *cache.inventory, cache.windows)) {
    // The node takes the package's id as its name, which lets one offer be found among the others.
    engine::Node& node =
        NewCell("List Item Normal Package", *packageListParentTransform_, listed.package->Id);
    auto& cell = node.AddComponent<ListItemNormalPackage>();
    cell.links = links;
    cell.onPurchase = [shop = engine::Handle<UIPopupShop>(this)](const std::string& id) {
      if (UIPopupShop* self = shop.Get()) self->OnPurchaseNormalPackage(id);
    };
    cell.Bind(engine::ui::Layout(std::string(kPackageFile), node));
    // A package can be listed and still not be available; the flag goes to the cell so that it can
    // show the difference.
    cell.UpdateEntity(*listed.package, DisplayedPrice(listed.package->RealMoneyPrice), listed.isAvailable);
    packageCells_.push_back(&node);
  }
  // Growth packages are added last and so stand at the end of packageCells_, the end that
  // FocusItemsToLastItems(true) scrolls to.
  for (const GrowthPackageModel* package : ListedGrowthPackages(*cache.catalog, *cache.inventory)) {
    engine::Node& node = NewCell("List Item Growth Package", *packageListParentTransform_, package->Id);
    auto& cell = node.AddComponent<ListItemGrowthPackage>();
    cell.shop = this;
    cell.Bind(engine::ui::Layout(std::string(kGrowthFile), node));
    cell.UpdateEntity(*package, DisplayedPrice(package->RealMoneyPrice));
    packageCells_.push_back(&node);
  }
}

void UIPopupShop::AddGemCells(const ShopCache& cache) {
  for (const GemPackageModel& package : cache.catalog->GemPackageList) {
    engine::Node& node = NewCell("List Item Gem", *gemListParentTransform_, package.ItemId);
    auto& cell = node.AddComponent<ListItemGem>();
    cell.shop = this;
    cell.Bind(engine::ui::Layout(std::string(kGoodsFile), node));
    // The bonus is offered on a package whose id is not among the purchased ones. With A and B
    // purchased, C gets it and A does not. When there is no purchased list at all, every gem
    // package is shown with the bonus.
    const bool isGemBonus =
        !cache.purchasedGemPackageList || std::ranges::find(*cache.purchasedGemPackageList, package.ItemId) ==
                                              cache.purchasedGemPackageList->end();
    cell.UpdateEntity(package.ItemId, package.GivingAmount, DisplayedPrice(package.RealMoneyPrice),
                      isGemBonus);
    gemNodes_.push_back(&node);
    gemCells_.push_back(&cell);
  }
}

void UIPopupShop::AddGoldCells(const ShopCache& cache) {
  // Destroys only the offers: the gold ad is held in adGold_ and not in goldNodes_, so it survives
  // the rebuild.
  DestroyCells(goldNodes_);
  goldCells_.clear();
  for (const GoldBundleModel& bundle : cache.catalog->GoldBundleList) {
    engine::Node& node = NewCell("List Item Gold", *goldListParentTransform_, bundle.ItemId);
    auto& cell = node.AddComponent<ListItemGold>();
    cell.shop = this;
    cell.Bind(engine::ui::Layout(std::string(kGoodsFile), node));
    cell.UpdateEntity(bundle);
    goldNodes_.push_back(&node);
    goldCells_.push_back(&cell);
  }
}

// Expects skipNodes_ to have been emptied by Refresh. Called by itself it would add a second set
// of skip tickets beside the first.
void UIPopupShop::AddItemCells(const ShopCache& cache) {
  itemCells_.clear();
  // Makes one cell of any kind. The node goes to the list the caller names, because skip tickets
  // and bundles are cleared at different moments, while the cell always goes to itemCells_, which
  // therefore holds skip tickets, then feathers, then potions.
  const auto add = [&](std::string_view name, ListItemBundle::Kind kind, const std::string& id, int amount,
                       int price, GoodsPriceType currency, std::vector<engine::Handle<engine::Node>>& nodes) {
    engine::Node& node = NewCell(name, *itemListParentTransform_, id);
    auto& cell = node.AddComponent<ListItemBundle>();
    cell.shop = this;
    cell.Bind(engine::ui::Layout(std::string(kGoodsFile), node), kind);
    cell.UpdateEntity(id, amount, std::to_string(price), currency);
    nodes.push_back(&node);
    itemCells_.push_back(&cell);
  };
  // Skip tickets are paid with feathers, which no price type names.
  for (const GoldBundleModel& bundle : cache.catalog->SkipTicketBundleList)
    add("List Item Skip", ListItemBundle::Kind::SkipTicket, bundle.ItemId, bundle.SkipTicketAmount,
        bundle.Price, GoodsPriceType::FREE, skipNodes_);
  // Has to come before the two loops below, which both fill bundleNodes_; between them it would
  // destroy the new feather cells.
  DestroyCells(bundleNodes_);
  for (const GoodsBundleModel& bundle : cache.catalog->FeatherBundleList)
    add("List Item Feather", ListItemBundle::Kind::Feather, bundle.ItemId, bundle.GivingAmount, bundle.Price,
        bundle.PriceType, bundleNodes_);
  for (const GoodsBundleModel& bundle : cache.catalog->ExpPotionBundleList)
    add("List Item Potion", ListItemBundle::Kind::ExpPotion, bundle.ItemId, bundle.GivingAmount, bundle.Price,
        bundle.PriceType, bundleNodes_);
}

void UIPopupShop::FocusItemsToLastItems(bool isLast) {
  // Set at once and not in the routine, so that OnOpen already knows the wanted end if it runs
  // before the routine has finished.
  isFocusedOnLastItems_ = isLast;
  // Drops a scroll still waiting from an earlier call, which would otherwise move the list to the
  // old end at the close of the frame.
  StopRoutine(focus_);
  focus_ = StartRoutine(FocusRoutine(isLast));
}

engine::Routine UIPopupShop::FocusRoutine(bool isLast) {
  // The list is measured once its new cells have been laid out.
  co_await engine::EndOfFrame();
  if (engine::ui::ScrollView* list = horizontalLists_[0].Get())
    list->SetNormalizedPosition({isLast ? 1.0f : 0.0f, list->NormalizedPosition().y});
}

// Works for the token tab now open, whichever shop is being rebuilt. It asks links.cache afresh
// each time, so it can be called on its own to move the countdown on.
void UIPopupShop::RefreshTokenCooldownInformation() {
  if (!remainTokenShopRefreshTimeText_) return;
  // The gacha shop shows neither a countdown nor a refresh button. The text is cleared as well as
  // hidden, so RefreshTimeText returns an empty string here.
  if (currentTokenTabId == 2) {
    remainTokenShopRefreshTimeText_->text.clear();
    remainTokenShopRefreshTimeText_->GetNode().SetActive(false);
    remainTokenShopRefreshButton_->SetActive(false);
    return;
  }
  if (currentTokenTabId != 0 && currentTokenTabId != 1) return;
  // Switched on again explicitly, because a visit to the gacha tab will have hidden both.
  remainTokenShopRefreshButton_->SetActive(true);
  remainTokenShopRefreshTimeText_->GetNode().SetActive(true);
  const CatalogModel* catalog = links.cache ? links.cache().catalog : nullptr;
  const double left = catalog ? NextRefreshTime(*catalog, currentTokenTabId) : 0;
  // The fraction is cut off and not rounded: 90.7 left is formatted as 90. A missing catalogue
  // counts as 0 and gives 00:00:00.
  const std::string time = left > 0 ? ConvertedTimeText(static_cast<int>(left)) : "00:00:00";
  remainTokenShopRefreshTimeText_->text = time;
}

std::string UIPopupShop::RefreshTimeText() const {
  return remainTokenShopRefreshTimeText_->text;
}

bool UIPopupShop::ShowsRefreshButton() const {
  return remainTokenShopRefreshButton_->IsActiveSelf();
}

// These three are what the token purchase callbacks call once the menu reports back.
void UIPopupShop::RefreshArenaTokenShop() {
  RebuildTokenShop(0);
}
void UIPopupShop::RefreshGuildTokenShop() {
  RebuildTokenShop(1);
}
void UIPopupShop::RefreshGachaTokenShop() {
  RebuildTokenShop(2);
}

// Unlike Refresh, this destroys the old cells before it looks at the cache, so a shop without data
// is left empty and not out of date. Only the shop given by tokenTab is touched; the cells of the
// other two stay.
void UIPopupShop::RebuildTokenShop(int tokenTab) {
  RefreshTokenCooldownInformation();
  DestroyCells(tokenNodes_[tokenTab]);
  // tokenCells_ has entries for arena and guild only, so index 2 would be out of range; gacha
  // cells are of another type and have their own list.
  if (tokenTab < 2) tokenCells_[tokenTab].clear();
  if (tokenTab == 2) gachaCells_.clear();
  if (!links.cache) return;
  const ShopCache cache = links.cache();
  if (!cache.catalog || !cache.inventory) return;
  // The header follows the open tab while the rows follow tokenTab. If a guild purchase is
  // answered after the player has moved to the arena tab, the guild rows are rebuilt out of sight
  // and the header still shows the arena icon and balance.
  tokenIcon_->picture = std::string(kTokenIcons[currentTokenTabId]);
  userTokenCountText_->text = std::to_string(TokenBalance(*cache.inventory, currentTokenTabId));
  engine::Node& parent = *tokenShops_[tokenTab].content;
  for (const TokenShopItemModel& item : TokenShopInfo(*cache.catalog, tokenTab).ItemList) {
    if (tokenTab == 2) {
      engine::Node& node = NewCell("List Item Summon Stone", parent, item.Id);
      auto& cell = node.AddComponent<ListItemGachaToken>();
      cell.shop = this;
      cell.Bind(engine::ui::Layout(std::string(kGachaTokenFile), node));
      cell.UpdateEntity(item.Id, item.Price, item.Used, IsAvailableItem(item.Id));
      tokenNodes_[tokenTab].push_back(&node);
      gachaCells_.push_back(&cell);
      // A gacha item is complete here; the rest of the loop is for the arena and guild shops.
      continue;
    }
    engine::Node& node =
        NewCell(tokenTab == 0 ? "List Item Arena Token" : "List Item Guild Token", parent, item.Id);
    // Arena and guild items share this cell type. What sets them apart is the template, the
    // tokenId and the price icon assigned below.
    auto& cell = node.AddComponent<ListItemArenaToken>();
    cell.shop = this;
    cell.tokenId = std::string(tokenShops_[tokenTab].tokenId);
    const engine::ui::Layout layout(std::string(kTokenFile), node);
    cell.Bind(layout);
    layout.Get<engine::ui::Image>("Purchase Button/Price Row/Token Icon").picture =
        std::string(kTokenIcons[tokenTab]);
    cell.UpdateEntity(item.Id, item.Price, item.Used, IsAvailableItem(item.Id));
    tokenNodes_[tokenTab].push_back(&node);
    tokenCells_[tokenTab].push_back(&cell);
  }
}

// Without a cache or an inventory there is nothing to check against, and the item counts as
// available.
bool UIPopupShop::IsAvailableItem(const std::string& itemId) const {
  if (!links.cache) return true;
  const ShopCache cache = links.cache();
  return !cache.inventory || IsAvailableTokenItem(itemId, *cache.inventory, cache.starPieces);
}

void UIPopupShop::OnTokenShopRefreshButtonClicked() {
  if (!links.menu) return;
  // Arena and guild refreshes must first pass the rest period, each measured from its own shop's
  // last time; the gacha refresh goes ahead without one.
  switch (currentTokenTabId) {
    case 0:
      if (CheckButtonCoolTime(links.menu->TimeArenaTokenShopRefreshForOtherReasons()))
        ArenaTokenShopRefresh();
      break;
    case 1:
      if (CheckButtonCoolTime(links.menu->TimeGuildTokenShopRefreshForOtherReasons()))
        GuildTokenShopRefresh();
      break;
    case 2: GachaTokenShopRefresh(); break;
    default: break;
  }
}

// True when the button may be used; otherwise a toast gives the seconds still to wait. With a rest
// of 2 and a timeValue of 100, a click at 101 leaves 1 and is turned down, and a click at 102
// leaves 0 and passes. The max keeps a time long past from giving a negative wait.
bool UIPopupShop::CheckButtonCoolTime(int timeValue) {
  const int now = links.menu ? links.menu->RealTimeSeconds() : 0;
  const int left = std::max(timeValue + kRefreshRestSeconds - now, 0);
  if (left < 1) return true;
  if (links.menu) links.menu->ShowToast(Format(UiText("network_cooldown"), left), true);
  return false;
}

// These three go straight to TokenShopRefresh. The rest period is checked by
// OnTokenShopRefreshButtonClicked, so calling them directly skips it.
void UIPopupShop::ArenaTokenShopRefresh() {
  TokenShopRefresh(0);
}
void UIPopupShop::GuildTokenShopRefresh() {
  TokenShopRefresh(1);
}
void UIPopupShop::GachaTokenShopRefresh() {
  TokenShopRefresh(2);
}

// Either reloads the shop for free or asks the player to pay for a renewal, depending on whether
// its time has run out. Both ways end in the same rebuild callback.
void UIPopupShop::TokenShopRefresh(int tokenTab) {
  if (!links.menu || !links.cache) return;
  const ShopCache cache = links.cache();
  if (!cache.catalog) return;
  const std::string tokenId(tokenShops_[tokenTab].tokenId);
  // Keeps the tab number it was started for, so the right shop is rebuilt even if the player has
  // changed tab in the meantime.
  const auto rebuild = [shop = engine::Handle<UIPopupShop>(this), tokenTab] {
    if (UIPopupShop* self = shop.Get()) self->RebuildTokenShop(tokenTab);
  };
  // A shop that has renewed itself on the server only needs loading again, for free.
  if (NextRefreshTime(*cache.catalog, tokenTab) <= 0) {
    links.menu->GetTokenShopInfo(tokenId, rebuild);
    return;
  }
  const UIManager* ui = UIManager::Instance();
  // With no manager to show the question, nothing is renewed: the paid path never runs without the
  // player's consent.
  if (!ui) return;
  // Copied out so that the confirm callback does not depend on the popup. If the shop has gone
  // while the question was open, the renewal is still sent and only the redraw is left out.
  ShopMenu* menu = links.menu;
  ui->ShowAlert(
      Format(UiText(kRefreshQuestions[tokenTab]), cache.tokenShopRefreshPrice),
      [menu, tokenId, rebuild] { menu->RefreshTokenShop(tokenId, rebuild); }, [] {});
}

// This and the purchase methods down to the skip tickets only pass the id on, and do nothing when
// no menu is linked. They hand over no callback, so a purchase made this way shows in the lists
// only after a call to Refresh.
void UIPopupShop::OnPurchaseNormalPackage(const std::string& id) {
  if (links.menu) links.menu->PurchaseNormalPackage(id);
}
void UIPopupShop::OnPurchaseSubscriptionPackage(const std::string& id) {
  if (links.menu) links.menu->PurchaseSubscriptionPackage(id);
}
void UIPopupShop::OnPurchaseGrowthPackage(const std::string& id) {
  if (links.menu) links.menu->PurchaseGrowthPackage(id);
}
void UIPopupShop::OnPurchaseGemPackage(const std::string& id) {
  if (links.menu) links.menu->PurchaseGemPackage(id);
}
void UIPopupShop::OnPurchaseFeatherBundle(const std::string& id) {
  if (links.menu) links.menu->PurchaseFeatherBundle(id);
}
void UIPopupShop::OnPurchaseGoldBundle(const std::string& id) {
  if (links.menu) links.menu->PurchaseGoldBundle(id);
}
void UIPopupShop::OnPurchaseExpPotionBundle(const std::string& id) {
  if (links.menu) links.menu->PurchaseExpPotionBundle(id);
}
void UIPopupShop::OnPurchaseSkipTicketBundle(const std::string& id) {
  if (links.menu) links.menu->PurchaseSkipTicketBundle(id);
}

// Token purchases carry the price the cell was showing and a callback that rebuilds this one shop.
// The amount is fixed at 1 for arena and guild items.
void UIPopupShop::OnPurchaseArenaTokenItem(const std::string& id, int tokenPrice) {
  if (links.menu)
    links.menu->PurchaseTokenShopItem(std::string(kArenaToken), id, 1, tokenPrice,
                                      [shop = engine::Handle<UIPopupShop>(this)] {
                                        // The purchase may be answered after the popup is gone; it
                                        // still stands, and only the redraw is skipped.
                                        if (UIPopupShop* self = shop.Get()) self->RefreshArenaTokenShop();
                                      });
}

void UIPopupShop::OnPurchaseGuildTokenItem(const std::string& id, int tokenPrice) {
  if (links.menu)
    links.menu->PurchaseTokenShopItem(std::string(kGuildToken), id, 1, tokenPrice,
                                      [shop = engine::Handle<UIPopupShop>(this)] {
                                        if (UIPopupShop* self = shop.Get()) self->RefreshGuildTokenShop();
                                      });
}

// The only token purchase whose amount comes from the caller, so one call can buy several of an
// item.
void UIPopupShop::OnPurchaseGachaTokenItem(const std::string& id, int itemAmount, int tokenPrice) {
  if (links.menu)
    links.menu->PurchaseTokenShopItem(std::string(kGachaToken), id, itemAmount, tokenPrice,
                                      [shop = engine::Handle<UIPopupShop>(this)] {
                                        if (UIPopupShop* self = shop.Get()) self->RefreshGachaTokenShop();
                                      });
}

}  // namespace lumenfort
