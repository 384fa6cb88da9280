#pragma once

#include <string>
#include <vector>

#include "base/record.h"

namespace lumenfort {

// One item of the title news.
struct NoticeModel {
  std::string Id;
  std::string TimeText;  // the date as shown
  int TimeSeconds = 0;   // seconds since 1970
  std::string TitleText;
  std::string ContentText;
  RECORD(NoticeModel, Id, TimeText, TimeSeconds, TitleText, ContentText)
};

// Characters left out of the character list and the adventure group.
struct HiddenCharacterModel {
  std::vector<std::string> HiddenCharacterList;
  RECORD(HiddenCharacterModel, HiddenCharacterList)
};

}  // namespace lumenfort
