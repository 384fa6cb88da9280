#include "sdk/id_card_verify.h"

#include <algorithm>
#include <regex>

#include "base/text.h"
#include "base/utf8.h"
#include "sdk/sdk_texts.h"

namespace lumenfort::sdk {
namespace {

constexpr char32_t kFirstHan = U'\u4E00';
constexpr char32_t kLastHan = U'\u9FA5';
constexpr std::size_t kShortestName = 2;
constexpr std::size_t kLongestName = 6;
constexpr std::size_t kLongLayout = 16;
constexpr std::size_t kBirthStart = 6;
constexpr int kShortLayoutCentury = 1900;

const std::regex& LongNumber() {
  static const std::regex pattern(
      R"([1-9]\d{5}(18|19|([23]\d))\d{2}((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)\d{3}[0-9Xx])");
  return pattern;
}

const std::regex& ShortNumber() {
  static const std::regex pattern(
      R"([1-9]\d{5}\d{2}((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)\d{2}[0-9Xx])");
  return pattern;
}

int Digits(const std::string& text, std::size_t start, std::size_t count) {
  return ParseNumber<int>(text.substr(std::min(start, text.size()), count)).value_or(0);
}

}  // namespace

bool IsRealName(const std::string& name) {
  const std::u32string characters = DecodeUtf8(name);
  return characters.size() >= kShortestName && characters.size() <= kLongestName &&
         std::ranges::all_of(characters, [](char32_t c) { return c >= kFirstHan && c <= kLastHan; });
}

bool IsIdCardNumber(const std::string& id) {
  // regex_match takes the whole text, so nothing may stand before or after the number.
  return std::regex_match(id, LongNumber()) || std::regex_match(id, ShortNumber());
}

void IdCardVerifyManager::IdCardVerify(const std::string& name, const std::string& id,
                                       const VerifiedCallback& done) const {
  if (!done) return;
  if (IsRealName(name) && IsIdCardNumber(id))
    done(true, "");
  else
    done(false, SignInTxt::BadIdentity);
}

int GetAge(const std::string& idcard, const LocalDate& today) {
  const bool isLong = idcard.size() >= kLongLayout;
  const int year =
      isLong ? Digits(idcard, kBirthStart, 4) : kShortLayoutCentury + Digits(idcard, kBirthStart, 2);
  const std::size_t monthAt = kBirthStart + (isLong ? 4 : 2);
  const int month = Digits(idcard, monthAt, 2);
  const int day = Digits(idcard, monthAt + 2, 2);
  int age = today.year - year;
  if (today.month < month || (today.month == month && today.day <= day)) --age;
  return age;
}

}  // namespace lumenfort::sdk
