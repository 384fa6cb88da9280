/*
 * Computes a notice's new mark and its text height from the arguments alone, keeping no state.
 */
#include "screens/home/start/notice_rules.h"

#include <cstdlib>

#include "base/utf8.h"

namespace lumenfort {

namespace {

constexpr std::int64_t kCharactersPerLine = 30;
constexpr float kLineHeight = 80;

}  // namespace

bool IsNoticeNew(std::int64_t noticeTimeSeconds, std::int64_t now) {
  // The limit is exclusive: 259200 seconds apart is new, 259201 is not.
  return std::llabs(now - noticeTimeSeconds) < kNoticeNewForSeconds;
}

float NoticeContentHeight(std::string_view content) {
  const auto characters = static_cast<std::int64_t>(Utf16Length(content));
  // Rounds up: 31 characters give 60 / 30 = 2 lines, empty text none.
  const std::int64_t lines = (characters + kCharactersPerLine - 1) / kCharactersPerLine;
  return static_cast<float>(lines) * kLineHeight;
}

}  // namespace lumenfort
