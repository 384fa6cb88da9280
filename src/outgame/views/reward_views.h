#pragma once

#include <functional>
#include <string>

#include "core/ui/ui_popup.h"

namespace lumenfort {

// The temple's question before a prayer, with the chance of it raising the statue; its pray button sends
// the prayer, and the outcome comes back to the statue through `onSuccess`.
class PrayConfirmView : public UIPopup {
 public:
  virtual void OpenWithValues(int originalProbability, int probability, const std::string& templeId,
                              std::function<void(int level, bool isMaxLevel, bool isSuccess)> onSuccess) = 0;
};

}  // namespace lumenfort
