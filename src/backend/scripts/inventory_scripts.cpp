#include "backend/economy/feathers.h"
#include "backend/scripts/script.h"
#include "base/json.h"

namespace lumenfort::backend {
namespace {

// Turns the recharged feathers waiting in "FR" into feathers.
Json FeatherRecharging(ScriptCall& call) {
  return {{"rechargedFeather", RechargeFeathers(call.player, call.title, call.now)}};
}

}  // namespace

void AddInventoryScripts(ScriptRegistry& registry) {
  registry.Add("featherRecharging", FeatherRecharging);
}

}  // namespace lumenfort::backend
