#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "rules/balance/character_rows.h"
#include "rules/balance/title_tables.h"
#include "rules/models/inventory_model.h"
#include "rules/models/setting_model.h"
#include "rules/models/shop_models.h"
#include "rules/models/user_model.h"
#include "screens/shop/ad_row_links.h"

namespace lumenfort {

class BalanceTables;
class ServerNetworkManager;

// The part of the cached server state that the summoning screens draw. Every pointer is set once the
// player is signed in.
struct SummonCache {
  const UserModel* user = nullptr;
  const InventoryModel* inventory = nullptr;
  const CatalogModel* catalog = nullptr;
  const SettingModel* setting = nullptr;
  const SummonLevelBenefitModel* benefits = nullptr;
  int pickupCharacterExchagePrice = 0;
  // A hero's catalogue star count (none for an unknown id) and visual row.
  std::function<const CharacterVisualInfoModel*(std::string_view characterId)> characterVisual;
  std::function<int(std::string_view characterId)> characterStar;
};

SummonCache SummonCacheOf(const ServerNetworkManager& gateway, const BalanceTables& balance);

// What the summoning screens ask of the menu: its controller's summon actions, the drop-rate page, and
// the home screen beneath them.
class SummonMenu {
 public:
  virtual ~SummonMenu() = default;
  virtual void Gacha(const std::string& gachaId, std::function<void()> onComplete) = 0;
  virtual void ClaimPickupCharacter(std::function<void()> onSuccess) = 0;
  virtual void ShowSummonLevelInfoPopup() = 0;
  virtual void OpenDropTableWeb() = 0;
  virtual void LogEvent(std::string_view event) = 0;
  // The reveal has ended: the home screen's bars come back, redrawn.
  virtual void ShowHomeMenu() = 0;
  // Whether the heroes' voices are skipped.
  virtual bool IsVoiceSkipped() const = 0;
  // Plays a clip by resource path on the effects or the voice source, stopping what that source played.
  virtual void PlayClip(std::string_view clip, bool isVoice) = 0;
  virtual void StopClip(bool isVoice) = 0;
};

struct SummonLinks {
  SummonMenu* menu = nullptr;
  std::function<SummonCache()> cache;
  // The normal summon's two ad rows.
  AdRowLinks ads;
};

}  // namespace lumenfort
