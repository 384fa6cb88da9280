/*
 * Trims, splits and changes the case of texts byte by byte, so bytes outside ASCII pass through
 * unchanged.
 */
#include "base/text.h"

namespace lumenfort {
namespace {

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
  std::string result(text);
  for (char& c : result) {
    // With 'A' and 'a', 'C' is 2 past the start and becomes 'c'.
    if (c >= fromA && c <= fromA + ('z' - 'a')) c = static_cast<char>(c - fromA + toA);
  }
  return result;
}

}  // namespace

// The result points into the given text and must not outlive it.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
  return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
  return ShiftLetters(text, 'a', 'A');
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
    pieces.emplace_back(text.substr(0, at));
  }
  // The rest after the last separator always counts, so "a/" gives "a" and "", and an empty text
  // gives one empty piece.
  pieces.emplace_back(text);
  return pieces;
}

}  // namespace lumenfort
