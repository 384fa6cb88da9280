#pragma once

#include "core/ui/ui_popup.h"
#include "screens/home/summon/summon_links.h"

namespace lumenfort::engine::ui {
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// The benefits of the summoning levels, one level a page, opening at the player's own level.
class UIPopupSummonLevelInfo : public UIPopup {
 public:
  static constexpr int kTopSummonLevel = 10;

  SummonLinks links;

  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  void Refresh() override;
  void OnPreButtonClicked();
  void OnNextButtonClicked();

  int CurrentSummonLevel() const { return currentSummonLevel_; }

 private:
  int currentSummonLevel_ = 1;
  engine::Handle<engine::ui::Label> titleText_, contentText_;
  engine::Handle<engine::Node> preButton_, nextButton_;
};

}  // namespace lumenfort
