#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lumenfort::drive {

// The lines of a journey, one command each.
struct Tap {
  std::string target;  // a widget's name, or a path of names "Popup/OK Button"
  // "tap-if": only when the widget shows, for what chance may or may not bring up
  bool ifShowing = false;
};
struct TypeText {
  std::string text;
};
struct Back {};
struct Wait {
  double seconds = 0;
};
struct WaitFor {
  std::string target;
};
struct Expect {
  std::string target;
  std::optional<std::string> text;
};
struct ExpectGone {
  std::string target;
};
struct SkipTime {
  double seconds = 0;
};
struct Restart {};
struct FailCall {
  std::string call;
};
struct Tree {};
struct Shot {
  std::string file;
};

using Command = std::variant<Tap, TypeText, Back, Wait, WaitFor, Expect, ExpectGone, SkipTime, Restart,
                             FailCall, Tree, Shot>;

struct Line {
  int number = 0;
  std::string text;  // as written, for messages
  Command command;
};

// A line that cannot be read, with its number.
struct ScriptError {
  int line = 0;
  std::string message;
};

struct Script {
  std::vector<Line> lines;
  std::vector<ScriptError> errors;
};

// Reads a journey. Blank lines and lines starting with "#" are skipped. An argument holding spaces may be
// written in double quotes ("OK Button"); a name that is the last argument may also be written bare.
Script ParseScript(std::string_view text);

}  // namespace lumenfort::drive
