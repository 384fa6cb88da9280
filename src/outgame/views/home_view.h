#pragma once

#include "engine/scene/component.h"

namespace lumenfort {

// The home screen as the menu controller drives it: redrawn from the cache, its bars hidden while a
// full-screen popup covers it and shown again afterwards.
class HomeView : public engine::Component {
 public:
  // Redraws the top, bottom and left bars and the main area.
  virtual void Refresh() = 0;
  // Starts the screen's own periodic redraw.
  virtual void StartUpdateTime() = 0;
  virtual void ShowMainMenu() = 0;
  // The top bar stays unless `hideTopBar`, so that the currencies remain usable over a full-screen popup.
  virtual void HideMainMenu(bool hideTopBar) = 0;
  virtual void RefreshRefundOffer() = 0;
  virtual void RefreshSupplyBox() = 0;
  virtual void RefreshLeftbar() = 0;
  // The bar with the mine's and the adventure group's marks.
  virtual void RefreshLeftVerticalbar() = 0;
};

}  // namespace lumenfort
