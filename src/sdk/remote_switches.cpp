/*
 * Sends one fixed request to the switch server and turns the JSON answer into two flags that start
 * out off.
 */
#include "sdk/remote_switches.h"

#include "base/log.h"
#include "base/text.h"
#include "sdk/http_clients.h"

namespace lumenfort::sdk {

RemoteSwitches GetVantoricSwitch(Transport& switchServer, std::chrono::milliseconds timeout) {
  RemoteSwitches switches;
  try {
    HttpClients client(switchServer, timeout);
    const ResultResponse answer = client.OpenPostUrl(
        "/vantoricstudio/vantoric/cross", {},
        {{"appName", "lumenfort"}, {"platform", "ios"}, {"language", "chinese"}, {"channel", "appstore"}});
    const auto fields = HttpClients::JsonToDict(answer.GetContent("utf-8").value_or(""));
    // Only a result code of 0 lets the keys be read; an unreadable body or a missing code returns
    // the defaults.
    if (!fields || !fields->contains("resultCode") || ParseNumber<int>((*fields).at("resultCode")) != 0)
      return switches;
    // A missing key or another spelling, such as "on", counts as off.
    const auto isOn = [&](const char* key) { return fields->contains(key) && fields->at(key) == "ON"; };
    switches.IsShowBeta = isOn("key1");
    switches.IsAppleTest = isOn("key3");
  } catch (const HttpClientError& error) {
    Log::Warning("vt: the remote switches stay off: {}", error.what());
  }
  return switches;
}

}  // namespace lumenfort::sdk
