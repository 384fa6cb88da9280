#pragma once

#include <string>
#include <vector>

#include "core/managers/option_manager.h"
#include "rules/models/setting_model.h"

namespace lumenfort {

// One server as its row shows it; `index` counts from 1.
struct ServerRowInfo {
  int index = 1;
  bool isNew = false;
  bool isAvail = true;
  VirtualServerType type = VirtualServerType::GLOBAL;
  friend bool operator==(const ServerRowInfo&, const ServerRowInfo&) = default;
};

// The servers offered to a player of a language: Chinese players see the Chinese servers only, Korean and
// Japanese players the global ones and their own, everyone else the global ones. The list cannot be closed
// without a choice, so when the language leaves no server that can be joined, every server is offered. An
// entry missing from the settings' lists reads as a global server, open and not new.
std::vector<ServerRowInfo> ListedServers(const SettingModel& setting, LanguageModeType language);

// The key of a server's name in the entity table: "server_" and the index in two digits.
std::string ServerNameKey(int index);

// The "new" mark: only a server that can be joined, and never the first.
bool ShowsNewMark(const ServerRowInfo& server);

}  // namespace lumenfort
