/*
 * Turns the text of a journey into commands, each with its line number. ParseScript cuts the text
 * into lines and looks up the first word in the table of Readers, whose entry takes what it needs
 * from an Arguments and builds the command. A reader reports trouble by throwing
 * std::invalid_argument, which is caught for each line, so one pass gathers the errors of the
 * whole script.
 */
#include "app/drive/script.h"

#include <fmt/core.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "base/text.h"

namespace lumenfort::drive {

namespace {

// What a line holds after its command word, and the way through it.
class Arguments {
 public:
  // Holds a view and not a copy, so the line must outlive this object. Between calls rest_ has no
  // blanks at either end, which is what lets Empty and the test for a quote look at it directly.
  explicit Arguments(std::string_view rest) : rest_(Trim(rest)) {}

  bool Empty() const { return rest_.empty(); }

  // One argument: a quoted text, or else a word.
  std::string Next() {
    if (!rest_.empty() && rest_.front() == '"') return Quoted();
    const std::size_t end = rest_.find(' ');
    std::string word(rest_.substr(0, end));
    rest_ = end == std::string_view::npos ? std::string_view() : Trim(rest_.substr(end));
    return word;
  }

  // The last argument: a quoted text, or everything that is left as it stands.
  std::string Rest() {
    // Bare text keeps its inner spaces. After a quoted text, whatever follows the closing quote
    // stays in rest_, where ParseScript finds it and complains.
    if (!rest_.empty() && rest_.front() == '"') return Quoted();
    std::string all(rest_);
    rest_ = {};
    return all;
  }

 private:
  static std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
      text.remove_suffix(1);
    return text;
  }

  // Expects rest_ to begin with the opening quote, which the loop skips by starting at 1. A
  // backslash takes the next character as it stands, so \" gives a quote and \n gives just the
  // letter n.
  std::string Quoted() {
    std::string text;
    for (std::size_t at = 1; at < rest_.size(); ++at) {
      const char c = rest_[at];
      if (c == '\\' && at + 1 < rest_.size()) {
        text += rest_[++at];
      } else if (c == '"') {
        rest_ = Trim(rest_.substr(at + 1));
        return text;
      } else {
        text += c;
      }
    }
    throw std::invalid_argument("a quoted text is not closed");
  }

  std::string_view rest_;
};

// Tells a missing argument from an empty one: nothing after the command is "needed", while "" in
// quotes is "empty". `isLast` lets a bare value run to the end of the line.
std::string Required(Arguments& arguments, std::string_view what, bool isLast) {
  if (arguments.Empty()) throw std::invalid_argument(fmt::format("it needs {}", what));
  std::string value = isLast ? arguments.Rest() : arguments.Next();
  if (value.empty()) throw std::invalid_argument(fmt::format("{} is empty", what));
  return value;
}

double Seconds(Arguments& arguments) {
  const std::string text = Required(arguments, "a number of seconds", false);
  const std::optional<double> seconds = ParseNumber<double>(text);
  // Zero is allowed. Infinity and NaN are refused, as no number of frames could be worked out from
  // them.
  if (!seconds || !std::isfinite(*seconds) || *seconds < 0)
    throw std::invalid_argument(fmt::format("\"{}\" is not a number of seconds", text));
  return *seconds;
}

using Reader = std::function<Command(Arguments&)>;

// Built once, on the first call. std::less<> lets ParseScript look up a string_view without making
// a string of it.
const std::map<std::string, Reader, std::less<>>& Readers() {
  static const std::map<std::string, Reader, std::less<>> readers = {
      {"tap", [](Arguments& a) -> Command { return Tap{Required(a, "a widget", true)}; }},
      {"tap-if",
       [](Arguments& a) -> Command {
         return Tap{Required(a, "a widget", true), true};
       }},
      {"type", [](Arguments& a) -> Command { return TypeText{Required(a, "a text", true)}; }},
      {"back", [](Arguments&) -> Command { return Back{}; }},
      {"wait", [](Arguments& a) -> Command { return Wait{Seconds(a)}; }},
      {"wait-for", [](Arguments& a) -> Command { return WaitFor{Required(a, "a widget", true)}; }},
      {"expect",
       [](Arguments& a) -> Command {
         // The widget is not the last argument here, so a name with spaces needs quotes: expect
         // "OK Button" Play now looks for OK Button reading "Play now". A text of "" asks for an
         // empty one, which differs from giving no text.
         Expect expect{Required(a, "a widget", false), std::nullopt};
         if (!a.Empty()) expect.text = a.Rest();
         return expect;
       }},
      {"expect-gone", [](Arguments& a) -> Command { return ExpectGone{Required(a, "a widget", true)}; }},
      {"skip-time", [](Arguments& a) -> Command { return SkipTime{Seconds(a)}; }},
      {"restart", [](Arguments&) -> Command { return Restart{}; }},
      {"fail",
       [](Arguments& a) -> Command { return FailCall{Required(a, "the name of a backend call", false)}; }},
      {"tree", [](Arguments&) -> Command { return Tree{}; }},
      {"shot", [](Arguments& a) -> Command { return Shot{Required(a, "a file name", true)}; }},
  };
  return readers;
}

}  // namespace

Script ParseScript(std::string_view text) {
  Script script;
  int number = 0;
  for (const std::string& raw : Split(std::string(text), '\n')) {
    // Counted before blank lines and remarks are skipped, so the numbers in messages match the
    // lines of the script.
    ++number;
    std::string_view line = raw;
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t space = line.find_first_of(" \t");
    const std::string_view word = line.substr(0, space);
    const auto reader = Readers().find(word);
    if (reader == Readers().end()) {
      script.errors.push_back(
          {number, fmt::format("\"{}\" is not a command; the commands are tap, type, back, "
                               "wait, wait-for, expect, expect-gone, skip-time, restart, "
                               "fail, tree and shot",
                               word)});
      continue;
    }
    try {
      Arguments arguments(space == std::string_view::npos ? std::string_view() : line.substr(space));
      Command command = reader->second(arguments);
      // Catches what the reader left over, as in "back now" or "wait 2 3".
      if (!arguments.Empty())
        throw std::invalid_argument(fmt::format("too much on the line: \"{}\"", arguments.Rest()));
      script.lines.push_back({number, std::string(line), std::move(command)});
    } catch (const std::invalid_argument& fault) {
      // A bad line goes into the errors and not into the lines, and reading goes on with the next
      // one.
      script.errors.push_back({number, fmt::format("{}: {}", word, fault.what())});
    }
  }
  return script;
}

}  // namespace lumenfort::drive
