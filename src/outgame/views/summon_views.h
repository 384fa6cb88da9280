#pragma once

#include <functional>

#include "core/ui/ui_popup.h"
#include "rules/models/items_and_mail.h"

namespace lumenfort {

// The reveal of a summon's heroes, which runs `onComplete` once the player has closed it.
class GachaResultView : public UIPopup {
 public:
  virtual void OpenWithValues(const GachaResultListModel& gachaResult, std::function<void()> onComplete) = 0;
};

}  // namespace lumenfort
