#pragma once

#include <string_view>
#include <vector>

#include "core/ui/ui_popup.h"
#include "screens/home/summon/summon_links.h"

namespace lumenfort::engine::ui {
class Image;
class Label;
class Layout;
class Slider;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class ListItemAd;
class RigPreview;

// The two summoning screens differ only in their offers, prices and banner.
struct GachaKind {
  std::string_view singleId;
  std::string_view tenId;
  int CatalogModel::*singlePrice;
  int CatalogModel::*tenPrice;
  bool isPickup;
  std::string_view titleKey;
};
inline constexpr GachaKind kNormalGacha{"bundle_gacha_normal_01",
                                        "bundle_gacha_normal_10",
                                        &CatalogModel::NormalGachaPrice,
                                        &CatalogModel::NormalGacha10Price,
                                        false,
                                        "title_summon_normal"};
inline constexpr GachaKind kSpecialGacha{"bundle_gacha_special_01",
                                         "bundle_gacha_special_10",
                                         &CatalogModel::SpecialGachaPrice,
                                         &CatalogModel::SpecialGacha10Price,
                                         true,
                                         "title_summon_pickup"};

// A summoning screen: one and ten summons with their prices or the ticket that pays for one, the summoning
// level, and the summoning points that claim the pickup hero outright. A summon closes it; it comes back
// when the reveal is closed.
class UIPopupGacha : public UIPopup {
 public:
  static constexpr std::string_view kSummonLevelEvent = "logevent_summonLevel";

  explicit UIPopupGacha(const GachaKind& kind) : kind_(kind) {}

  SummonLinks links;

  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  void Refresh() override;

  void OnNormalGachaButtonClicked();
  void OnContinuityGachaButtonClicked();
  void OnTableButtonClicked();
  void OnSummonLevelInfoButtonClicked();
  void OnGainButtonClicked();

 private:
  void Summon(std::string_view gachaId);

  const GachaKind& kind_;
  engine::Handle<engine::ui::Label> titleText_, normalGachaTimes_, continuityGachaTimes_, normalGachaPrice_,
      continuityGachaPrice_, continuityGachaPriceOriginal_, pickupGachaInfo_, gachaCountText_,
      summonLevelText_, expText_, pointText_;
  engine::Handle<engine::Node> pickupBanner_, gemPriceInfo_, gachaTicketPriceInfo_, pointExchangeMenu_,
      alreadyGainText_, gainButton_, unavailableGainButton_, gainedButton_;
  engine::Handle<engine::ui::Slider> expSlider_, pointSlider_;
  engine::Handle<engine::ui::Image> pickupCharacterThumbnail_, pointSliderBackground_;
  engine::Handle<RigPreview> pickupFigure_;
  // The normal summon's ad rows; the pickup summon has none.
  std::vector<engine::Handle<ListItemAd>> adRows_;
  bool areAdRowsStarted_ = false;
};

// The point bar's colour at each point level, from the first to the tenth and beyond.
inline constexpr std::string_view kPointLevelColours[] = {"#B4BAE0", "#63D68F", "#4FA8E8", "#9B6BE8",
                                                          "#FFD66B", "#E59A2B", "#EE5566", "#E86BC4",
                                                          "#6BE8E0", "#FFFFFF"};

}  // namespace lumenfort
