#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "outgame/views/countdown_views.h"
#include "screens/shop/ad_cell.h"
#include "screens/shop/goods_cells.h"
#include "screens/shop/package_cells.h"
#include "screens/shop/shop_links.h"
#include "screens/shop/token_cells.h"

namespace lumenfort::engine::ui {
class Button;
class Image;
class Label;
class Layout;
class ScrollView;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

inline constexpr std::string_view kArenaToken = "Arena";
inline constexpr std::string_view kGuildToken = "Guild";
inline constexpr std::string_view kGachaToken = "Gacha";

// The shop of the menu: packages, gems, gold, items and the three token shops, each a tab. It lists what
// the catalogue sells and the player may still buy, and hands every purchase to the menu, which checks
// the balance, asks and buys; the shop is redrawn once the purchase has been granted.
//
// Tabs 0 to 3 are rebuilt together on every refresh; the token shops only when one is loaded, bought
// from or renewed.
class UIPopupShop : public ShopView {
 public:
  static constexpr int kTabCount = 5;
  static constexpr int kTokenTab = 4;
  static constexpr int kTokenShopCount = 3;
  // A token shop's refresh button rests this long after the shop last changed.
  static constexpr int kRefreshRestSeconds = 2;

  ShopLinks links;
  int currentTabId = 0;
  int currentTokenTabId = 0;

  UIPopupShop();
  void Bind(const engine::ui::Layout& layout);

  // Refuses: the shop opens at a tab.
  void Open() override;
  void OpenWithValues(int tabId, bool showLastItems) override;
  void OnOpen() override;
  void Refresh() override;
  bool Close() override;

  void OnTabButtonClicked(int tabId);
  void OnTokenTabButtonClicked(int tabId);
  void FocusItemsToLastItems(bool isLast);
  void RefreshTokenCooldownInformation() override;

  void OnPurchaseNormalPackage(const std::string& id);
  void OnPurchaseSubscriptionPackage(const std::string& id);
  void OnPurchaseGrowthPackage(const std::string& id);
  void OnPurchaseGemPackage(const std::string& id);
  void OnPurchaseFeatherBundle(const std::string& id);
  void OnPurchaseGoldBundle(const std::string& id);
  void OnPurchaseExpPotionBundle(const std::string& id);
  void OnPurchaseSkipTicketBundle(const std::string& id);
  void OnPurchaseArenaTokenItem(const std::string& id, int tokenPrice);
  void OnPurchaseGuildTokenItem(const std::string& id, int tokenPrice);
  void OnPurchaseGachaTokenItem(const std::string& id, int itemAmount, int tokenPrice);

  void RefreshArenaTokenShop();
  void RefreshGuildTokenShop();
  void RefreshGachaTokenShop();
  bool IsAvailableItem(const std::string& itemId) const;
  void OnTokenShopRefreshButtonClicked();
  bool CheckButtonCoolTime(int timeValue);
  void ArenaTokenShopRefresh();
  void GuildTokenShopRefresh();
  void GachaTokenShopRefresh();

  // What the tabs show now, for the checks of the shop.
  const std::vector<engine::Handle<engine::Node>>& PackageCells() const { return packageCells_; }
  const std::vector<engine::Handle<ListItemGem>>& GemCells() const { return gemCells_; }
  const std::vector<engine::Handle<ListItemGold>>& GoldCells() const { return goldCells_; }
  const std::vector<engine::Handle<ListItemBundle>>& ItemCells() const { return itemCells_; }
  // The cells of the arena (0) or the guild (1) token shop.
  const std::vector<engine::Handle<ListItemArenaToken>>& TokenCells(int tokenTab) const {
    return tokenCells_.at(tokenTab);
  }
  const std::vector<engine::Handle<ListItemGachaToken>>& GachaCells() const { return gachaCells_; }
  engine::Node& GoldList() const { return *goldListParentTransform_; }
  engine::Node& PackageList() const { return *packageListParentTransform_; }
  std::string RefreshTimeText() const;
  bool ShowsRefreshButton() const;

 private:
  // One token shop: its token, its list and its cells.
  struct TokenShop {
    std::string_view tokenId;
    engine::Handle<engine::Node> list;
    engine::Handle<engine::Node> content;
  };

  void ShowMainTab(int tabId);
  void ShowTokenTab(int tabId);
  void RebuildTokenShop(int tokenTab);
  void TokenShopRefresh(int tokenTab);
  engine::Node& NewCell(std::string_view templateName, engine::Node& parent, std::string_view offerId = {});
  void AddFixedAdCells();
  void AddVipCells(const ShopCache& cache);
  void AddPackageCells(const ShopCache& cache);
  void AddGemCells(const ShopCache& cache);
  void AddGoldCells(const ShopCache& cache);
  void AddItemCells(const ShopCache& cache);
  void DestroyCells(std::vector<engine::Handle<engine::Node>>& cells);
  engine::Routine FocusRoutine(bool isLast);

  std::array<engine::Handle<engine::ui::Button>, kTabCount> tabButtons_;
  std::array<engine::Handle<engine::Node>, kTabCount> tabContents_;
  std::array<engine::Handle<engine::ui::Button>, kTokenShopCount> tokenTabButtons_;
  std::array<TokenShop, kTokenShopCount> tokenShops_;
  std::string tabPicture_;
  std::string selectedTabPicture_;

  engine::Handle<engine::Node> templates_;
  engine::Handle<engine::Node> packageListParentTransform_;
  engine::Handle<engine::Node> gemListParentTransform_;
  engine::Handle<engine::Node> goldListParentTransform_;
  engine::Handle<engine::Node> itemListParentTransform_;
  std::array<engine::Handle<engine::ui::ScrollView>, 4> horizontalLists_;
  engine::Handle<engine::ui::Image> tokenIcon_;
  engine::Handle<engine::ui::Label> userTokenCountText_;
  engine::Handle<engine::ui::Label> remainTokenShopRefreshTimeText_;
  engine::Handle<engine::Node> remainTokenShopRefreshButton_;
  engine::Handle<engine::Node> noItemText_;

  std::vector<engine::Handle<engine::Node>> packageCells_;
  std::vector<engine::Handle<engine::Node>> gemNodes_;
  std::vector<engine::Handle<engine::Node>> goldNodes_;
  std::vector<engine::Handle<engine::Node>> skipNodes_;
  std::vector<engine::Handle<engine::Node>> bundleNodes_;
  std::vector<engine::Handle<ListItemGem>> gemCells_;
  std::vector<engine::Handle<ListItemGold>> goldCells_;
  std::vector<engine::Handle<ListItemBundle>> itemCells_;
  std::array<std::vector<engine::Handle<ListItemArenaToken>>, 2> tokenCells_;
  std::array<std::vector<engine::Handle<engine::Node>>, kTokenShopCount> tokenNodes_;
  std::vector<engine::Handle<ListItemGachaToken>> gachaCells_;
  engine::Handle<engine::Node> adGold_;
  std::vector<engine::Handle<engine::Node>> adRows_;
  engine::RoutineHandle focus_;
  // Where the package list was last brought: its end (the growth packages) or its start.
  bool isFocusedOnLastItems_ = false;
};

}  // namespace lumenfort
