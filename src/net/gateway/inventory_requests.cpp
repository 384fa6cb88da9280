/*
 * Turns the backend's answers about the shop and the player's holdings into the gateway's
 * catalogue and inventory. GetCatalog leads into GetInventory, which puts an empty model into the
 * gateway and requests the holdings and, unless skipped, the read-only counts. OnInventory and
 * OnReadOnlyData fill that model in either order, and JoinStep lets the second of them through to
 * Finish. They share `newest_`: a handler whose reload is no longer the newest returns without
 * writing. The tables of names and member pointers decide which field an id, currency code or key
 * fills.
 */
#include "net/gateway/inventory_requests.h"

#include <algorithm>
#include <vector>

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/world.h"
#include "net/backend_client.h"
#include "net/gateway/catalog_reader.h"
#include "net/gateway/script_request.h"
#include "net/gateway/server_network_manager.h"
#include "rules/balance/balance_tables.h"

namespace lumenfort {
namespace {

constexpr int kTopStar = 5;
constexpr int kSubStarsPerStar = 4;
// One less than the sub-stars in a star: pieces enough for the whole next star still show as
// three, because the star itself is not granted here.
constexpr int kMostSubStars = 3;

// The virtual currencies and the fields they fill.
const std::vector<std::pair<std::string, int InventoryModel::*>> kCurrencies = {
    {"GD", &InventoryModel::Gold},
    {"GE", &InventoryModel::Gem},
    {"FE", &InventoryModel::Feather},
    {"FR", &InventoryModel::FeatherRecharingTicket},
    {"DR", &InventoryModel::DailyRewardTicket},
    {"DT", &InventoryModel::DailyThirty},
    {"AD", &InventoryModel::AdTicket},
    {"GP", &InventoryModel::GachaPoint},
    {"FP", &InventoryModel::FirstPackagePurchaseToken},
};

// Matched by containment, so an id with extra text around one of these names still counts as that
// potion.
const std::vector<std::pair<std::string, int InventoryModel::*>> kPotions = {
    {"exp_potion_small", &InventoryModel::SmallExpPotion},
    {"exp_potion_normal", &InventoryModel::NormalExpPotion},
    {"exp_potion_big", &InventoryModel::BigExpPotion},
};

const std::vector<std::pair<std::string, ConsumableItemModel InventoryModel::*>> kTickets = {
    {"ticket_skip", &InventoryModel::SkipTicket},
    {"ticket_gacha", &InventoryModel::GachaTicket},
    {"ticket_booster", &InventoryModel::BoosterTicket},
};

// The first-purchase packages whose expiry says when their offer comes back.
const std::vector<std::pair<std::string, double ServerNetworkManager::*>> kTimedPackages = {
    {"bundle_package_first_purchase_2", &ServerNetworkManager::nextAvailableWeeklyPackageTimeSeconds},
    {"bundle_package_first_purchase_3", &ServerNetworkManager::nextAvailableWeeklyBoosterPackageTimeSeconds},
    {"bundle_package_first_purchase_4", &ServerNetworkManager::nextAvailableMonthlyPackageTimeSeconds},
};

// Read from the read-only data, not from the currencies, so a reload that skips that request has
// to copy them from the previous inventory.
const std::vector<std::pair<std::string, int InventoryModel::*>> kTokens = {
    {"token_Arena", &InventoryModel::ArenaToken},
    {"token_Gacha", &InventoryModel::GachaToken},
    {"token_Guild", &InventoryModel::GuildToken},
};

// An absent count is a fault, while a count of zero is a valid answer and passes through.
int Uses(const BackendItem& item) {
  if (!item.uses) throw DataFault(item.itemId + " has no remaining uses");
  return *item.uses;
}

// Files a package under the growth or the normal purchases. A timed package is listed as a
// purchase too, and also sets its time in the gateway.
void ReadPackage(ServerNetworkManager& gateway, InventoryModel& inventory, const BackendItem& item) {
  const std::string& id = item.itemId;
  if (Contains(id, "bundle_package_growth")) {
    inventory.PurchasedGrowthPackageList.push_back(id);
  } else if (id == "bundle_package_monthly_hero") {
    // This one package is listed by its display name instead of its id, so a lookup in the list
    // has to use that name.
    inventory.PurchasedNormalPackageList.push_back(item.displayName);
  } else {
    inventory.PurchasedNormalPackageList.push_back(id);
  }
  // A timed package without an expiry gets the smallest date. One that is not among the items
  // never reaches this loop, so its field keeps the value it had.
  for (const auto& [packageId, field] : kTimedPackages) {
    if (id == packageId)
      gateway.*field = item.expires ? static_cast<double>(*item.expires) : kSmallestDateTime;
  }
}

void ReadItem(ServerNetworkManager& gateway, InventoryModel& inventory, const BackendItem& item) {
  const std::string& id = item.itemId;
  // Packages are sorted out first, so a package id that also contains "character" is not taken for
  // a character. The daily package is let through and matches none of the tests below, so it
  // leaves no trace in the model.
  if (Contains(id, "package") && id != "bundle_package_daily_30")
    return ReadPackage(gateway, inventory, item);
  if (Contains(id, "character")) {
    // Stored custom data describes a character that has grown; without it the character starts
    // from the default instance, which can be null and is then a fault.
    CharacterPtr character = item.customData ? std::make_shared<CharacterInstanceModel>(id, *item.customData)
                                             : gateway.GetDefaultCharacterInstance(id);
    if (!character) throw DataFault(id + " has no growth row");
    inventory.PurchasedCharacterList.push_back(std::move(character));
    return;
  }
  for (const auto& [potion, field] : kPotions) {
    if (Contains(id, potion)) {
      inventory.*field = Uses(item);
      return;
    }
  }
  for (const auto& [ticket, field] : kTickets) {
    if (id == ticket) {
      // Assigns instead of adding: if two items carry the same ticket id, the later one's instance
      // and count remain.
      inventory.*field = {.InstanceId = item.instanceId, .Count = Uses(item)};
      return;
    }
  }
}

// An absent key leaves the target alone, which in a fresh model means its default.
void ReadInt(const TextMap& data, const std::string& key, int& target) {
  if (const auto found = data.find(key); found != data.end()) target = IntOfText(key, found->second);
}

template <typename Record>
void ReadRecord(const TextMap& data, const std::string& key, Record& target) {
  if (const auto found = data.find(key); found != data.end()) target = FromJsonText<Record>(found->second);
}

}  // namespace

// Sets the sub-stars from the piece count instead of adding to them, so running it again with the
// same pieces changes nothing. A throw part way leaves the characters already handled with their
// new values.
void ApplySubStars(InventoryModel& inventory, const BalanceTables& tables) {
  for (const MemoryPieceModel& piece : inventory.OwnedMemoryPieceInfo.MemoryPieceList) {
    const CharacterPtr character = inventory.GetPurchasedCharacterInfo(piece.Id);
    // Pieces of a character the player does not own are passed over. The top star has to be
    // skipped before the lookup below, which asks for the row of the next star.
    if (!character || character->CharacterStar() == kTopStar) continue;
    const int needed = tables.GetStarUpInfo(character->CharacterStar() + 1).MP;
    // With fewer than four pieces the integer division below would give 0, and the piece count
    // would then be divided by zero.
    if (needed < kSubStarsPerStar) throw DataFault("a star needs fewer than four memory pieces");
    // If the next star needs 40 pieces, a sub-star costs 40 / 4 = 10: 25 pieces give 2, and 47
    // give 4, capped to 3.
    character->SetCharacterSubStar(std::min(piece.Count / (needed / kSubStarsPerStar), kMostSubStars));
  }
}

// One reload: the model it fills, the last complete one to fall back on, and everyone waiting for it.
struct InventoryRequests::Reload {
  struct Caller {
    Reply<> onSuccess;
    Reply<> onFailure;
  };
  bool skipUserInfo = false;
  // Put back if the reload fails, and the source of the copied counts when the read-only request
  // is skipped.
  std::shared_ptr<InventoryModel> previous;
  // Shared with the gateway from the start, so other code can see it while it is still being
  // filled.
  std::shared_ptr<InventoryModel> model = std::make_shared<InventoryModel>();
  std::vector<Caller> callers;
  // Counts the finished halves of a full reload; one that skips the read-only data does not use
  // it.
  int successCount = 0;
  // Lets a second failure of the same reload reach the callers again after `newest_` has been
  // cleared.
  bool hasFailed = false;
};

InventoryRequests::InventoryRequests(ServerNetworkManager& gateway) : gateway_(gateway) {}

InventoryRequests::~InventoryRequests() = default;

void InventoryRequests::GetCatalog(Reply<> onSuccess, Reply<> onFailure) {
  gateway_.SetLoginPhase("server_catalog");
  auto catalog = std::make_shared<CatalogModel>();
  // Published before the request goes out, so until the answer is read the gateway holds an empty
  // catalogue.
  gateway_.catalog = catalog;
  // Built before the call because the success handler moves `onFailure` away, and the order in
  // which arguments are evaluated is not fixed.
  auto onError = gateway_.WhileAlive(OnBackendError(DropReason(onFailure)));
  gateway_.Client().GetCatalog(
      gateway_.WhileAlive([this, catalog, onSuccess = std::move(onSuccess),
                           onFailure = std::move(onFailure)](const std::vector<BackendCatalogItem>& items) {
        constexpr std::string_view kMethod = "ServerNetworkManager.GetCatalog";
        Log::Info("{}", kMethod);
        const auto make = [this](std::string_view id) { return gateway_.GetDefaultCharacterInstance(id); };
        // The inventory is requested only once the catalogue has been read without a fault;
        // otherwise `onFailure` has already been told.
        if (ReadSafely(
                kMethod, [&] { ReadCatalog(items, *catalog, make); }, DropReason(onFailure)))
          GetInventory(false, onSuccess, onFailure);
      }),
      std::move(onError));
}

void InventoryRequests::GetInventory(bool skipUserInfo, Reply<> onSuccess, Reply<> onFailure) {
  gateway_.SetLoginPhase("server_inventory");
  auto reload = std::make_shared<Reload>();
  reload->skipUserInfo = skipUserInfo;
  reload->previous = gateway_.inventory;
  if (newest_) {
    // The reload in flight is superseded: it writes nothing more, and its callers wait for this one.
    reload->skipUserInfo = skipUserInfo && newest_->skipUserInfo;
    // The gateway's current inventory is the superseded reload's unfinished model, so the fallback
    // must come from that reload. Likewise, read-only data is skipped only if both reloads skip
    // it: a skipping reload that replaces a full one becomes full, as the callers it takes over
    // expect.
    reload->previous = newest_->previous;
    reload->callers = std::move(newest_->callers);
  }
  reload->callers.push_back({std::move(onSuccess), std::move(onFailure)});
  // The reload is made the newest before any request is sent, since a handler drops an answer
  // whose reload is not the newest.
  newest_ = reload;
  gateway_.inventory = reload->model;

  auto onError = [this, reload](const BackendFailure& failure) {
    Log::Info("{}", failure.message);
    Fail(reload);
  };
  gateway_.Client().GetInventory(
      gateway_.WhileAlive([this, reload](const BackendInventory& answer) { OnInventory(reload, answer); }),
      gateway_.WhileAlive(onError));
  if (reload->skipUserInfo) return;
  gateway_.Client().GetReadOnlyData(
      gateway_.WhileAlive([this, reload](const TextMap& data) { OnReadOnlyData(reload, data); }),
      gateway_.WhileAlive(onError));
}

// Reads the holdings, then trades any recharge tickets for feathers before this half counts as
// done, so callers do not hear of success while feathers are still being added.
void InventoryRequests::OnInventory(const std::shared_ptr<Reload>& reload, const BackendInventory& answer) {
  if (!IsNewest(reload)) return;
  constexpr std::string_view kMethod = "ServerNetworkManager.GetInventory";
  Log::Info("{}", kMethod);
  InventoryModel& inventory = *reload->model;
  const auto read = [&] {
    for (const BackendItem& item : answer.items) ReadItem(gateway_, inventory, item);
    for (const auto& [code, field] : kCurrencies) {
      if (const auto found = answer.currencies.find(code); found != answer.currencies.end())
        inventory.*field = static_cast<int>(found->second);
    }
    if (const auto found = answer.rechargeSeconds.find("FR"); found != answer.rechargeSeconds.end()) {
      const engine::World* world = engine::World::Current();
      // Stores a point in time, not a duration: with the clock at 1000 and 300 seconds left it
      // holds 1300. Without a world it holds just the 300.
      inventory.FeatherRecharingLeftTime =
          (world ? world->WallClock().Now() : 0) + static_cast<double>(found->second);
    }
    if (reload->skipUserInfo) {
      Log::Info("{}: Use previous data", kMethod);
      // Dereferenced unchecked, so a reload may skip the read-only data only when there is an
      // inventory to copy from.
      const InventoryModel& previous = *reload->previous;
      inventory.MaxFeather = previous.MaxFeather;
      inventory.OwnedIngredientInfo = previous.OwnedIngredientInfo;
      inventory.OwnedMemoryPieceInfo = previous.OwnedMemoryPieceInfo;
      inventory.ArenaToken = previous.ArenaToken;
      inventory.GachaToken = previous.GachaToken;
      inventory.GuildToken = previous.GuildToken;
    }
    // Needs both the characters and the memory pieces, and either answer may come first, so both
    // handlers run it and the later run has everything. The namespace is spelled out because the
    // member of the same name hides the free function.
    lumenfort::ApplySubStars(inventory, gateway_.Services().Balance());
  };
  if (!ReadSafely(kMethod, read, [this, reload](const std::string&) { Fail(reload); })) return;

  const auto next = [this, reload] { reload->skipUserInfo ? Finish(reload) : JoinStep(reload); };
  if (inventory.FeatherRecharingTicket < 1) return next();
  ChargeFeathers(
      [this, reload, next](int recharged) {
        // Another reload may have started while the script ran; this one's model is then
        // abandoned.
        if (!IsNewest(reload)) return;
        reload->model->Feather += recharged;
        next();
      },
      [this, reload] { Fail(reload); });
}

void InventoryRequests::OnReadOnlyData(const std::shared_ptr<Reload>& reload, const TextMap& data) {
  if (!IsNewest(reload)) return;
  constexpr std::string_view kMethod = "ServerNetworkManager.GetInventory: ReadOnlyData";
  Log::Info("{}", kMethod);
  InventoryModel& inventory = *reload->model;
  const auto read = [&] {
    ReadInt(data, "max_feather_count", inventory.MaxFeather);
    ReadRecord(data, "owned_ingredient_list", inventory.OwnedIngredientInfo);
    ReadRecord(data, "owned_memory_piece_list", inventory.OwnedMemoryPieceInfo);
    // Has to follow the memory pieces read just above, from which the sub-stars are worked out.
    lumenfort::ApplySubStars(inventory, gateway_.Services().Balance());
    for (const auto& [key, field] : kTokens) ReadInt(data, key, inventory.*field);
  };
  if (ReadSafely(kMethod, read, [this, reload](const std::string&) { Fail(reload); })) JoinStep(reload);
}

void InventoryRequests::JoinStep(const std::shared_ptr<Reload>& reload) {
  // The first half to arrive sees 0 and stops here; the second sees 1 and finishes the reload.
  if (reload->successCount++ == 0) return;
  Finish(reload);
}

void InventoryRequests::Finish(const std::shared_ptr<Reload>& reload) {
  if (!IsNewest(reload)) return;
  // Cleared before the callbacks run, so that a callback which starts another reload begins afresh
  // instead of superseding this finished one.
  newest_.reset();
  for (const Reload::Caller& caller : std::exchange(reload->callers, {})) caller.onSuccess();
}

void InventoryRequests::Fail(const std::shared_ptr<Reload>& reload) {
  if (!reload->hasFailed) {
    if (!IsNewest(reload)) return;  // superseded: the newest answers its callers
    reload->hasFailed = true;
    newest_.reset();
    // Puts the old inventory back only if the gateway still holds this reload's model, so a newer
    // one is not overwritten.
    if (gateway_.inventory == reload->model) gateway_.inventory = reload->previous;
  }
  // The callers stay in the list, unlike in Finish, because the other request may still fail and
  // report to them once more.
  for (const Reload::Caller& caller : reload->callers) caller.onFailure();
}

void InventoryRequests::ApplySubStars() {
  try {
    lumenfort::ApplySubStars(*gateway_.inventory, gateway_.Services().Balance());
  } catch (const std::runtime_error& fault) {
    Log::Error("ServerNetworkManager.ApplySubStars: {}", fault.what());
  }
}

void InventoryRequests::RequestChargingFeather(Reply<> onSuccess, Reply<> onFailure) {
  ChargeFeathers(
      [this, onSuccess = std::move(onSuccess)](int recharged) {
        // Adds to whichever inventory the gateway holds when the answer arrives, which may not be
        // the one it held at the call.
        gateway_.inventory->Feather += recharged;
        onSuccess();
      },
      std::move(onFailure));
}

void InventoryRequests::ChargeFeathers(std::function<void(int recharged)> onRecharged, Reply<> onFailure) {
  RunScript(
      gateway_,
      {.script = "featherRecharging",
       .entryLine = "ServerNetworkManager.RequestCharingFeather",
       .label = "Request Charing Feather"},
      [onRecharged = std::move(onRecharged)](const ScriptResult& result) {
        // An answer without the count is taken as 0 feathers and still succeeds.
        onRecharged(result.Int("rechargedFeather", 0));
      },
      DropReason(std::move(onFailure)));
}

}  // namespace lumenfort
