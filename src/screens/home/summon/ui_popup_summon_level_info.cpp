/*
 * Pages through the benefits of the summoning levels. A single number, the level on show, drives
 * the popup: opening sets it from the cached user, the two arrow buttons step it, and each change
 * ends in a refresh that redraws title, text and arrows from it. Binding comes first, because a
 * refresh without the title label returns at once.
 */
#include "screens/home/summon/ui_popup_summon_level_info.h"

#include "base/format.h"
#include "core/managers/language_manager.h"
#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "screens/home/button_labels.h"
#include "screens/home/summon/summon_rules.h"

namespace lumenfort {

void UIPopupSummonLevelInfo::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  titleText_ = layout.Get<engine::ui::Label>("Level Title");
  contentText_ = layout.Get<engine::ui::Label>("Benefits/Content");
  preButton_ = &layout.Find("Pre Button");
  nextButton_ = &layout.Find("Next Button");
  layout.Get<engine::ui::Button>("Pre Button").onClick.AddListener([this] { OnPreButtonClicked(); });
  layout.Get<engine::ui::Button>("Next Button").onClick.AddListener([this] { OnNextButtonClicked(); });
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
}

void UIPopupSummonLevelInfo::Open() {
  UIPopup::Open();
  if (links.cache) {
    // With no cached user the level stays as it was: 1 on a new popup, otherwise the page last
    // shown.
    if (const SummonCache cache = links.cache(); cache.user) currentSummonLevel_ = cache.user->SummonLevel;
  }
  Refresh();
}

void UIPopupSummonLevelInfo::Refresh() {
  if (!titleText_ || !links.cache) return;
  const SummonCache cache = links.cache();
  const int level = currentSummonLevel_;
  titleText_->text = Format(UiText("title_summon_level_benefits"), level);
  contentText_->text =
      SummonLevelBenefitText(level, cache.benefits ? *cache.benefits : SummonLevelBenefitModel{},
                             [](std::string_view key) { return UiText(key); });
  // The click handlers step without a bounds check, so hiding an arrow is what ends the paging: no
  // way back at 1, no way on from 10.
  preButton_->SetActive(level != 1);
  nextButton_->SetActive(level < kTopSummonLevel);
}

void UIPopupSummonLevelInfo::OnPreButtonClicked() {
  --currentSummonLevel_;
  Refresh();
}

void UIPopupSummonLevelInfo::OnNextButtonClicked() {
  ++currentSummonLevel_;
  Refresh();
}

}  // namespace lumenfort
