#include "sdk/json_formatter.h"

namespace lumenfort::sdk {
namespace {

constexpr std::string_view kIndent = "    ";

void NewLine(std::string& out, int level) {
  out += '\n';
  for (int step = 0; step < level; ++step) out += kIndent;
}

}  // namespace

std::string FormatJson(std::string_view text) {
  std::string out;
  int level = 0;
  bool inString = false;
  int backslashes = 0;  // in a row, right before the current character
  for (char c : text) {
    if (c == '"' && backslashes % 2 == 0) inString = !inString;
    const bool isStructure = !inString && c != '"';
    if (isStructure && (c == '{' || c == '[')) {
      out += c;
      NewLine(out, ++level);
    } else if (isStructure && (c == '}' || c == ']')) {
      level = level > 0 ? level - 1 : 0;
      NewLine(out, level);
      out += c;
    } else if (isStructure && c == ',') {
      out += c;
      NewLine(out, level);
    } else if (isStructure && c == ':') {
      out += ": ";
    } else {
      out += c;
    }
    backslashes = c == '\\' ? backslashes + 1 : 0;
  }
  return out;
}

}  // namespace lumenfort::sdk
