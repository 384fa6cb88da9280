// Feeds the readers of the publisher's answers with whatever the fuzzer makes of an answer. A reader may
// refuse a text with its own error, which its callers catch; anything else is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sdk/http_clients.h"
#include "sdk/json_formatter.h"
#include "sdk/setting_switches.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumenfort::sdk;
  const std::string_view answer(reinterpret_cast<const char*>(data), size);
  try {
    HttpClients::JsonToDict(answer);
  } catch (const HttpClientError&) {
  }
  try {
    if (const auto fields = HttpClients::JsonToDictWithObject(answer); fields && fields->contains("data"))
      HttpClients::JsonToDictWithObject(fields->at("data"));
  } catch (const HttpClientError&) {
  }
  ReadSettingSwitches(answer);
  FormatJson(answer);
  return 0;
}
