/*
 * Looks up a script by name, runs it for the signed-in player and wraps its result and log lines
 * in one answer. ScriptAnswerForRefusal gives a refusal the same "result" and "log" shape, with an
 * empty log.
 */
#include "backend/calls/calls.h"
#include "backend/errors.h"
#include "backend/scripts/script.h"
#include "base/json.h"

namespace lumenfort::backend {
namespace {

constexpr int kMaxNameUnits = 64;

}  // namespace

Json ScriptAnswerForRefusal(const std::string& reason) {
  return {{"result", {{"error", true}, {"reasonOfError", reason}}}, {"log", Json::array()}};
}

Json RunScriptCall(CallContext& call) {
  const std::string name = call.body.Text("name", kMaxNameUnits);
  const Script script = AllScripts().Find(name);
  if (!script) throw CallError(404, "unknown_script", "there is no script of that name");
  // Stands in when the body has no "args", so a script receives an Arguments either way.
  static const Json kNoArguments = Json::object();
  const Arguments arguments = call.body.Has("args") ? call.body.Object("args") : Arguments(kNoArguments);
  PlayerStore player = call.Player();
  // Recorded before the script runs, and only on request; a missing flag counts as false.
  if (call.body.OptionalFlag("record").value_or(false)) player.RecordEvent(name, call.now);
  std::vector<std::string> log;
  ScriptCall context{player, call.title, call.now, arguments, call.random, log};
  Json result = script(context);
  return {{"result", std::move(result)}, {"log", std::move(log)}};
}

}  // namespace lumenfort::backend
