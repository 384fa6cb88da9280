/*
 * Turns the settings' parallel lists into one row per server, then keeps the rows that suit the
 * player's language. ListedServers first builds the full set, because that set is also its answer
 * when the filtered one can't be used. No state is kept between calls.
 */
#include "screens/home/start/server_list.h"

#include <algorithm>

#include "base/format.h"

namespace lumenfort {

namespace {

// Reads a list that may be shorter than the server count. Only the upper end is checked, so
// position must not be negative.
template <typename T>
T EntryOr(const std::vector<T>& list, int position, T fallback) {
  return position < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(position)] : fallback;
}

bool IsChinese(LanguageModeType language) {
  return language == LanguageModeType::zh_chs || language == LanguageModeType::zh_cht;
}

bool Suits(VirtualServerType type, LanguageModeType language) {
  switch (type) {
    case VirtualServerType::KOREAN: return language == LanguageModeType::ko;
    case VirtualServerType::JAPANESE: return language == LanguageModeType::ja;
    case VirtualServerType::CHINESE: return IsChinese(language);
    case VirtualServerType::GLOBAL: return !IsChinese(language);
  }
  return false;
}

}  // namespace

std::vector<ServerRowInfo> ListedServers(const SettingModel& setting, LanguageModeType language) {
  std::vector<ServerRowInfo> every;
  // A negative count would become a huge size in the cast, so it is raised to 0 first.
  every.reserve(static_cast<std::size_t>(std::max(setting.VirtualServerCount, 0)));
  for (int i = 0; i < setting.VirtualServerCount; ++i)
    every.push_back({.index = i + 1,
                     .isNew = EntryOr(setting.VirtualServerNewList, i, false),
                     .isAvail = EntryOr(setting.VirtualServerAvailList, i, true),
                     .type = EntryOr(setting.VirtualServerTypeList, i, VirtualServerType::GLOBAL)});
  std::vector<ServerRowInfo> suited;
  std::ranges::copy_if(every, std::back_inserter(suited),
                       [language](const ServerRowInfo& server) { return Suits(server.type, language); });
  // This also holds for an empty selection. One server that can be joined is enough to keep the
  // selection, closed servers included.
  if (std::ranges::none_of(suited, &ServerRowInfo::isAvail)) return every;
  return suited;
}

std::string ServerNameKey(int index) {
  return "server_" + TwoDigits(index);
}

bool ShowsNewMark(const ServerRowInfo& server) {
  return server.isNew && server.isAvail && server.index != 1;
}

}  // namespace lumenfort
