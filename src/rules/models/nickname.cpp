/*
 * Cuts the stored tail off a name by its UTF-16 length, so a five-unit name keeps one unit.
 */
#include "rules/models/nickname.h"

#include "base/utf8.h"

namespace lumenfort {

namespace {
constexpr int kTailLength = 4;
}

std::string NickNameWithoutTail(std::string_view nickName) {
  const int length = Utf16Length(nickName);
  return length <= kTailLength ? std::string() : Utf16Prefix(nickName, length - kTailLength);
}

}  // namespace lumenfort
