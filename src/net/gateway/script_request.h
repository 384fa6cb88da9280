#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/json_fwd.h"
#include "net/backend_records.h"
#include "net/gateway/reply.h"

namespace lumenfort {

class ServerNetworkManager;

// Data from the backend that a reader needs and cannot use: a missing value that has no default, or a
// text that is not of its kind. The request fails once, with the fault logged.
class DataFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether a result object's "error" says that the script refused: true, a non-zero number or "true".
bool IsRefusal(const Json& result);

// The result object of a server script, read key by key. An absent key gives the fallback; a present one
// of the wrong kind throws DataFault.
class ScriptResult {
 public:
  explicit ScriptResult(const Json& object) : object_(object) {}

  bool Has(std::string_view key) const;
  int Int(std::string_view key, int fallback = 0) const;
  // Any number, whole or not (or a decimal text).
  double Number(std::string_view key, double fallback = 0) const;
  bool Flag(std::string_view key, bool fallback = false) const;
  std::string Text(std::string_view key, std::string fallback = "") const;
  // A nested list or record, which arrives as a JSON text (or as the value itself), as JSON text to be
  // parsed a second time.
  std::optional<std::string> Nested(std::string_view key) const;

 private:
  const Json& object_;
};

// One server-script request: what is sent and the lines its answer is logged with.
struct ScriptCall {
  std::string script;
  std::optional<std::string> arguments;  // the JSON text of the argument object; none sends none
  std::string entryLine;                 // "ServerNetworkManager.Method", logged first; empty for none
  std::string label;                     // names the result line ("Report Dungeon End"); empty for none
  std::string resultLine;                // a result line's whole text before the result, when it is not
                                         // the label followed by " Result: "
  std::string noResultLine;              // logged when nothing came back; by default the entry line's
};

// Runs a server script by the gateway's one convention. The answer logs the entry line, every line that the
// script logged as "   >>>>>> " and the line, and the result. No result, "error" true or a backend error
// reach `onFailure`, with "reasonOfError" or "unknown"; otherwise `onResult` reads the result. A DataFault
// or JSON fault inside it is logged and reaches `onFailure` with "unknown". Nothing runs once the gateway
// has gone.
void RunScript(ServerNetworkManager& gateway, ScriptCall call,
               std::function<void(const ScriptResult&)> onResult, Reply<std::string> onFailure);

// A backend refusal of one of the backend's own calls: logs its message and reports `reason`.
std::function<void(const BackendFailure&)> OnBackendError(Reply<std::string> onFailure,
                                                          std::string reason = "unknown");

// The step that two follow-up requests share: the first call only counts, the second runs `onSuccess`.
std::function<void()> JoinOfTwo(std::function<void()> onSuccess);

// Runs a reader of backend data; a DataFault, JSON or balance fault in it is logged under `method` and
// reported as `reason`. True when it read without a fault.
bool ReadSafely(std::string_view method, const std::function<void()>& read,
                const Reply<std::string>& onFailure, const std::string& reason = "unknown");

// The decimal 32-bit integer that a stored text spells; DataFault otherwise.
int IntOfText(std::string_view key, std::string_view text);
// "true" or "false" in any letter case; DataFault otherwise.
bool FlagOfText(std::string_view key, std::string_view text);

}  // namespace lumenfort
