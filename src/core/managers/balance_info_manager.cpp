/*
 * Fills the balance tables from texts handed in or, when the battle scene is already active at
 * creation, from the sample sheets.
 */
#include "core/managers/balance_info_manager.h"

#include <optional>
#include <string>

#include "base/log.h"
#include "core/managers/scene_names.h"
#include "engine/scene/world.h"

namespace lumenfort {

void BalanceInfoManager::OnCreated() {
  if (GetWorld().ActiveSceneName() != kBattleSceneName) return;
  try {
    LoadDummy();
  } catch (const BalanceError& error) {
    // The error ends here, so the scene goes on with the tables as they were.
    Log::Error("BalanceInfoManager.LoadDummy: {}", error.what());
  }
}

void BalanceInfoManager::LoadDataFromServer(const BalanceTexts& texts) {
  tables_.LoadDataFromServer(texts);
}

void BalanceInfoManager::LoadDummy() {
  std::array<std::string, kSampleSheets.size()> sheets;
  for (std::size_t i = 0; i < kSampleSheets.size(); ++i) {
    std::optional<std::string> text = services_.texts ? services_.texts(kSampleSheets[i]) : std::nullopt;
    // Thrown before any text is loaded, so one missing sheet leaves the tables untouched.
    if (!text) throw BalanceError("the sample sheet " + std::string(kSampleSheets[i]) + " is missing");
    sheets[i] = std::move(*text);
  }
  LoadDataFromServer({sheets[0], sheets[1], sheets[2], sheets[3], sheets[4], sheets[5]});
}

}  // namespace lumenfort
