#pragma once

#include <string>

#include "core/ui/ui_popup.h"
#include "rules/models/items_and_mail.h"

namespace lumenfort {

// The popups that put one offer before the player, opened with what they show.
class OfferView : public UIPopup {
 public:
  virtual void OpenWithValues(const std::string& id) = 0;
};

// The list of what a take-all brought, with the alert when the feathers were full.
class ReceivedItemView : public UIPopup {
 public:
  virtual void OpenWithValues(bool isFeatherLimit, const PostRewardListModel& receivedInfo) = 0;
};

}  // namespace lumenfort
