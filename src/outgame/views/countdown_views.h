#pragma once

#include "core/ui/ui_popup.h"

namespace lumenfort {

// The popups whose countdowns the controller's per-second routine redraws, open or not.

class ArenaView : public UIPopup {
 public:
  virtual void OpenWithValues() = 0;
  virtual void RefreshOpponentList() = 0;
  virtual void RefreshArenaInformation() = 0;
  virtual void RefreshArenaCooldownInformation() = 0;
};

class ShopView : public UIPopup {
 public:
  // Opens at the tab, scrolled to its last offers when `showLastItems`.
  virtual void OpenWithValues(int tabId, bool showLastItems) = 0;
  virtual void RefreshTokenCooldownInformation() = 0;
};

class GuildView : public UIPopup {
 public:
  virtual void RefreshGuildRaidLeftTimteInformation() = 0;
};

// One mine team's choice of opponents on the floor above it.
class MineDetailView : public UIPopup {
 public:
  virtual void OpenWithValues(int teamNumber) = 0;
  // Draws a new pick of the team's cached opponents.
  virtual void RefreshOpponentList() = 0;
  virtual void RefreshMineCooldownInformation() = 0;
};

}  // namespace lumenfort
