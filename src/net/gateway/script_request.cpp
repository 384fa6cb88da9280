/*
 * Runs server scripts and turns their loosely typed JSON answers into checked values. RunScript
 * logs an answer, rejects missing, unparsable, non-object and refused results in that order, and
 * hands what remains to the caller's reader as a ScriptResult. The getters throw DataFault on a
 * value of the wrong kind; ReadSafely catches it around the reader and turns it into a failure
 * reply, so readers need no error handling of their own. A reader should fetch all it needs before
 * it changes cached state, since a throw undoes nothing.
 */
#include "net/gateway/script_request.h"

#include <memory>

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "net/backend_client.h"
#include "net/gateway/server_network_manager.h"

namespace lumenfort {
namespace {

constexpr std::string_view kServerLinePrefix = "   >>>>>> ";
constexpr std::string_view kNoResult = ": No json result exists";
const std::string kUnknown = "unknown";

// Treats a JSON null like an absent key, so every getter gives its fallback for both. The pointer
// leads into the object and is valid only while that object lives unchanged.
const Json* Member(const Json& object, std::string_view key) {
  const auto found = object.find(key);
  return found == object.end() || found->is_null() ? nullptr : &*found;
}

// Whether an "error" value says that the script refused.
bool IsTrue(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() != 0;
  // Text counts only if it spells "true" in any letter case, so "TRUE" is a refusal but "1" is
  // not, although the number 1 is. Lists and records are no refusal.
  if (value.is_string()) return ToLower(value.get<std::string>()) == "true";
  return false;
}

// Marked noreturn so that the getters may end in it without a return statement.
[[noreturn]] void WrongKind(std::string_view key, std::string_view kind) {
  throw DataFault(fmt::format("\"{}\" is not {}", key, kind));
}

}  // namespace

// A result that is not an object is not a refusal, so callers have to check for an object
// separately.
bool IsRefusal(const Json& result) {
  if (!result.is_object()) return false;
  const Json* error = Member(result, "error");
  return error && IsTrue(*error);
}

bool ScriptResult::Has(std::string_view key) const {
  return Member(object_, key) != nullptr;
}

// Accepts a JSON integer or a text that spells one. A number with a fraction part, such as 2.5, is
// a fault and is not rounded.
int ScriptResult::Int(std::string_view key, int fallback) const {
  const Json* value = Member(object_, key);
  if (!value) return fallback;
  if (value->is_number_integer()) {
    // Read as 64 bits first so that the range can be tested: 2147483648 throws here instead of
    // wrapping to a negative int.
    const auto number = value->get<std::int64_t>();
    if (number < INT32_MIN || number > INT32_MAX) WrongKind(key, "a 32-bit integer");
    return static_cast<int>(number);
  }
  if (value->is_string()) return IntOfText(key, value->get<std::string>());
  WrongKind(key, "an integer");
}

double ScriptResult::Number(std::string_view key, double fallback) const {
  const Json* value = Member(object_, key);
  if (!value) return fallback;
  if (value->is_number()) return value->get<double>();
  if (value->is_string()) {
    if (const auto number = ParseNumber<double>(Trim(value->get<std::string>()))) return *number;
    WrongKind(key, "a decimal number");
  }
  WrongKind(key, "a number");
}

// Stricter than the test for "error": a number is a fault here, so 1 does not read as true.
bool ScriptResult::Flag(std::string_view key, bool fallback) const {
  const Json* value = Member(object_, key);
  if (!value) return fallback;
  if (value->is_boolean()) return value->get<bool>();
  if (value->is_string()) return FlagOfText(key, value->get<std::string>());
  WrongKind(key, "a flag");
}

// Numbers and booleans are given as their JSON spelling, so an id sent as 7 reads as "7". Lists
// and records throw.
std::string ScriptResult::Text(std::string_view key, std::string fallback) const {
  const Json* value = Member(object_, key);
  if (!value) return fallback;
  if (value->is_string()) return value->get<std::string>();
  if (value->is_number() || value->is_boolean()) return DumpJson(*value);
  WrongKind(key, "a text");
}

// Text is returned unparsed, so malformed JSON in it shows up only when the caller parses it. A
// list or record sent directly is written back to text, which gives callers one form to handle.
std::optional<std::string> ScriptResult::Nested(std::string_view key) const {
  const Json* value = Member(object_, key);
  if (!value) return std::nullopt;
  if (value->is_string()) return value->get<std::string>();
  if (value->is_object() || value->is_array()) return DumpJson(*value);
  WrongKind(key, "a list or record");
}

int IntOfText(std::string_view key, std::string_view text) {
  const auto number = ParseNumber<int>(Trim(text));
  if (!number) WrongKind(key, "a decimal integer");
  return *number;
}

bool FlagOfText(std::string_view key, std::string_view text) {
  const std::string lower = ToLower(Trim(text));
  if (lower == "true") return true;
  if (lower == "false") return false;
  WrongKind(key, "true or false");
}

bool ReadSafely(std::string_view method, const std::function<void()>& read,
                const Reply<std::string>& onFailure, const std::string& reason) {
  // Only runtime errors are caught; an exception of another family passes through to the caller.
  // The failure reply runs after the try block, so a fault thrown by the reply itself is not
  // mistaken for a reading fault.
  try {
    read();
    return true;
  } catch (const std::runtime_error& fault) {  // a DataFault, JsonError or BalanceError
    Log::Error("{}: {}", method, fault.what());
  }
  onFailure(reason);
  return false;
}

void RunScript(ServerNetworkManager& gateway, ScriptCall call,
               std::function<void(const ScriptResult&)> onResult, Reply<std::string> onFailure) {
  // Copied out first because the whole call record is moved into the answer callback below, while
  // the script name and arguments are still needed for sending.
  const std::string script = call.script;
  const std::optional<std::string> arguments = call.arguments;
  auto onAnswer = gateway.WhileAlive(
      [call = std::move(call), onResult = std::move(onResult), onFailure](const BackendScriptAnswer& answer) {
        if (!call.entryLine.empty()) Log::Info("{}", call.entryLine);
        for (const std::string& line : answer.log) Log::Info("{}{}", kServerLinePrefix, line);
        // The full result line wins over the label, and with neither set the result is not logged.
        // A label of "Request Gem Bonus" gives "Request Gem Bonus Result: " followed by the raw
        // text.
        if (!call.resultLine.empty())
          Log::Info("{}{}{}", kServerLinePrefix, call.resultLine, answer.result.value_or(""));
        else if (!call.label.empty())
          Log::Info("{}{} Result: {}", kServerLinePrefix, call.label, answer.result.value_or(""));
        if (!answer.result) {
          Log::Info("{}",
                    call.noResultLine.empty() ? call.entryLine + std::string(kNoResult) : call.noResultLine);
          return onFailure(kUnknown);
        }
        Json result;
        try {
          result = ParseJson(*answer.result);
        } catch (const JsonError& fault) {
          Log::Error("{}: {}", call.entryLine, fault.what());
          return onFailure(kUnknown);
        }
        // Needed before the refusal test, which lets non-objects through, and before the reader,
        // whose getters look up keys.
        if (!result.is_object()) {
          Log::Error("{}: the result is not an object", call.entryLine);
          return onFailure(kUnknown);
        }
        if (IsRefusal(result)) {
          // The script's own reason is passed on only if it is text; any other kind falls back to
          // "unknown".
          const Json* reason = Member(result, "reasonOfError");
          return onFailure(reason && reason->is_string() ? reason->get<std::string>() : kUnknown);
        }
        // The reader sees the result by reference, and the parsed object lives only until this
        // callback returns, so a reader must not keep the ScriptResult for later.
        ReadSafely(
            call.entryLine, [&] { onResult(ScriptResult(result)); }, onFailure);
      });
  // The answer callback holds its own copy of the failure reply, so the original can be moved into
  // the backend error handler here.
  gateway.Client().ExecuteScript(script, arguments, true, std::move(onAnswer),
                                 gateway.WhileAlive(OnBackendError(std::move(onFailure))));
}

std::function<void(const BackendFailure&)> OnBackendError(Reply<std::string> onFailure, std::string reason) {
  return [onFailure = std::move(onFailure), reason = std::move(reason)](const BackendFailure& failure) {
    Log::Info("{}", failure.message);
    onFailure(reason);
  };
}

std::function<void()> JoinOfTwo(std::function<void()> onSuccess) {
  // The count sits behind a shared pointer because copying a std::function copies its captures:
  // both requests hold their own copy, and with a plain int each would count to one and the join
  // would never complete.
  auto successCount = std::make_shared<int>(0);
  return [successCount, onSuccess = std::move(onSuccess)] {
    if (*successCount == 0) {
      *successCount = 1;
      return;
    }
    onSuccess();
    ++*successCount;
  };
}

}  // namespace lumenfort
