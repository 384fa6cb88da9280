#pragma once

#include <cstdint>
#include <string_view>

namespace lumenfort {

// How the notice popup sizes and marks its notices.

// A notice is new for three days and a second either side of now: its age is taken without sign.
inline constexpr std::int64_t kNoticeNewForSeconds = 259201;
bool IsNoticeNew(std::int64_t noticeTimeSeconds, std::int64_t now);

// The content view's height: 80 units for every 30 characters begun (counted as UTF-16 units).
float NoticeContentHeight(std::string_view content);

}  // namespace lumenfort
