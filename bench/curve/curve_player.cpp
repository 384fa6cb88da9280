#include "curve_player.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "app/drive/driver.h"
#include "app/game.h"
#include "app/saves/home_start.h"
#include "base/files.h"
#include "base/installation.h"
#include "base/json.h"
#include "battle/stage/ingame_controller.h"
#include "battle_run.h"
#include "bench_game.h"
#include "core/managers/inter_scene_manager.h"
#include "core/managers/scene_names.h"
#include "core/ui/popup_stack.h"
#include "core/ui/ui_popup.h"
#include "core/ui/ui_popup_alert.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "engine/time/frame_time.h"
#include "engine/ui/label.h"
#include "net/backend_client.h"
#include "net/gateway/adventure_requests.h"
#include "net/gateway/arena_requests.h"
#include "net/gateway/daily_requests.h"
#include "net/gateway/gateway_services.h"
#include "net/gateway/growth_requests.h"
#include "net/gateway/guild_battle_requests.h"
#include "net/gateway/guild_raid_requests.h"
#include "net/gateway/guild_requests.h"
#include "net/gateway/inventory_requests.h"
#include "net/gateway/mail_requests.h"
#include "net/gateway/mine_requests.h"
#include "net/gateway/purchase_requests.h"
#include "net/gateway/reward_requests.h"
#include "net/gateway/server_network_manager.h"
#include "net/gateway/summon_requests.h"
#include "net/gateway/token_shop_requests.h"
#include "outgame/arena_actions.h"
#include "outgame/dungeon_actions.h"
#include "outgame/guild_battle_actions.h"
#include "outgame/mine_actions.h"
#include "outgame/outgame_controller.h"
#include "outgame/team_editor.h"
#include "outgame/tower_actions.h"
#include "rules/balance/balance_tables.h"
#include "rules/growth/upgrade_rules.h"
#include "rules/models/shop_models.h"
#include "rules/models/user_model.h"
#include "sdk/anti_addict_manager.h"
#include "sdk/vantoric_account.h"

namespace lumenfort::curve {

namespace {

// A new guest's way to the home screen: the sign-in, consent, the opening story and the first server.
const std::string kFirstSteps = std::string(saves::kGuestSignIn) + std::string(saves::kConsentAndStory) +
                                R"(wait-for "Server Selection Panel"
wait 1
tap-if "Notice Enter Button"
wait 0.3
tap "Start Button"
wait 2
)";
// The same guest comes back: the verification prompt is declined again.
constexpr std::string_view kComeBack = R"(restart
wait-for "Account Bar Text"
tap-if "Notification/Buttons/Cancel Button"
tap "Loading Initial Canvas 2/Button"
wait-for "Dungeon Button"
wait 3
tap-if "Notice Enter Button"
wait 0.3
)";

// The tutorial's steps as the menu records them: its reward is claimed at the fourth, and from the sixth
// on it is over.
constexpr int kTutorialRewardStep = 4;
constexpr int kTutorialDone = 6;
constexpr std::string_view kTutorialReward = "tutorial_gem";
constexpr int kAdultAge = sdk::AntiAddictManager::kAdultAbove + 13;

constexpr int kFastestSpeed = 2;
// Once a battle fights, it is played at the longest frame that the world takes: a third of the frames of
// the player's fastest speed, and, in the battles compared, the same floors won and lost.
constexpr float kFastForward = engine::kMaxFrameSeconds / drive::Driver::kFrameSeconds;
constexpr double kSecondsPerDay = 24 * 3600;
constexpr int kAnswerFrames = 60 * 30;
constexpr int kLoadFrames = 60 * 20;
constexpr int kRefusalFrames = 10;
// The champion arena's three rounds can drag on; a player gives such a match up after a few minutes.
constexpr int kChampionFrames = 60 * 60;
constexpr int kMostPopups = 12;
constexpr double kPopupSeconds = 0.3;
constexpr double kSettleSeconds = 1;
constexpr int kTapEvery = 30;
// A floor that beats the team this often in one sitting waits until the heroes have grown.
constexpr int kTriesPerSitting = 2;
constexpr int kMostSweeps = 25;
// More passes at one floor than the largest store of feathers pays for means that nothing is spent.
constexpr int kMostFarmPasses = 100;
constexpr int kMostFarmChoices = 5;
constexpr int kHardExtraFeathers = 5;
constexpr int kSpecialDungeons = 2;
constexpr int kSpecialFloors = 7;
constexpr int kTeamPlaces = 4;
constexpr std::size_t kChampionPlaces = 12;
constexpr int kMostFeedings = 50;

// Potion bundles of the shop, for gold, largest first; gold beyond the reserve goes to them.
struct PotionBundle {
  std::string_view itemId;
  int gold;
};
constexpr std::array<PotionBundle, 3> kPotionBundles = {
    {{"bundle_exp_potion_03", 58'500}, {"bundle_exp_potion_02", 12'600}, {"bundle_exp_potion_01", 2'700}}};
constexpr int kGoldReserve = 10'000;
constexpr int kMostPotionBundles = 20;

// The mine takes heroes of this level, four to a team, each hero in one team at most.
constexpr int kMineHeroLevel = 20;
constexpr int kMineTeams = 4;
constexpr int kGuildBattlesPerDay = 3;
constexpr std::array<std::string_view, 3> kTokenShops = {"Arena", "Guild", "Gacha"};

constexpr std::string_view kTenSummons = "bundle_gacha_normal_10";
constexpr std::string_view kOneSummon = "bundle_gacha_normal_01";
constexpr int kTenSummonGems = 1350;

ServerNetworkManager& Gateway() {
  ServerNetworkManager* gateway = ServerNetworkManager::Instance();
  if (!gateway) throw std::runtime_error("the game has no gateway");
  return *gateway;
}

OutgameController& Controller() {
  OutgameController* controller = OutgameController::Instance();
  if (!controller) throw std::runtime_error("the menu is not loaded");
  return *controller;
}

const BalanceTables& Balance() {
  return Gateway().Services().Balance();
}

bool Fighting() {
  IngameController* battle = IngameController::Instance();
  return battle && battle->HasField() && battle->Field().IsFighting();
}

constexpr std::array<ItemSlotType, 6> kSlots = {ItemSlotType::MainWeapon, ItemSlotType::SubWeapon,
                                                ItemSlotType::Costume,    ItemSlotType::Helmet,
                                                ItemSlotType::Accessory,  ItemSlotType::Relic};

int GearLevel(const CharacterInstanceModel& hero, std::size_t slot) {
  const std::array<int, 6> levels = {hero.SlotInfo.Slot1, hero.SlotInfo.Slot2, hero.SlotInfo.Slot3,
                                     hero.SlotInfo.Slot4, hero.SlotInfo.Slot5, hero.SlotInfo.Slot6};
  return levels[slot];
}

std::vector<std::string> TeamIds() {
  const CharacterSlotModel& team = Gateway().user->DungeonSlotInfo;
  std::vector<std::string> ids;
  for (const std::string* place : {&team.Slot1, &team.Slot2, &team.Slot3, &team.Slot4})
    if (!place->empty()) ids.push_back(*place);
  return ids;
}

CharacterPtr Owned(const std::string& heroId) {
  return Gateway().inventory->GetPurchasedCharacterInfo(heroId);
}

}  // namespace

CurvePlayer::CurvePlayer(std::uint64_t seed, bool verbose)
    : game_(std::make_unique<bench::BenchGame>(std::nullopt, seed)), verbose_(verbose) {
  // What each token shop may offer: the stock its draws come from, as the backend reads it.
  const std::optional<std::string> shops = ReadFile(AssetFolder() / "title" / "token_shops.json");
  if (!shops) throw std::runtime_error("the title has no token shops");
  const Json stock = ParseJson(*shops);
  for (const auto& [shop, rows] : stock.items())
    for (const Json& row : rows) shopStock_[shop].insert(row.value("Id", std::string()));
}

CurvePlayer::~CurvePlayer() = default;

bool CurvePlayer::Await(const std::function<void(Reply ok, Reply failed)>& send) {
  auto outcome = std::make_shared<std::optional<bool>>();
  send([outcome] { *outcome = true; }, [outcome] { *outcome = false; });
  for (int frame = 0; !*outcome && frame < kAnswerFrames; ++frame) game_->Driver().Step();
  if (!*outcome) throw std::runtime_error("a request was never answered");
  return **outcome;
}

// The screen that the last battle's way back opened may have asked for opponents of its own, and only the
// newest search answers: what counts is that opponents arrive.
void CurvePlayer::AwaitOpponents(const std::vector<LeaderboardParticipantModel>& offered,
                                 const std::function<void(Reply answered)>& send) {
  auto answered = std::make_shared<bool>(false);
  send([answered] { *answered = true; });
  for (int frame = 0; frame < kAnswerFrames && !*answered && offered.empty(); ++frame) game_->Driver().Step();
}

void CurvePlayer::StepFor(double seconds) {
  for (double passed = 0; passed < seconds; passed += drive::Driver::kFrameSeconds) game_->Driver().Step();
}

void CurvePlayer::ClosePopups() {
  for (int closed = 0; closed < kMostPopups; ++closed) {
    UIPopup* top = Controller().Popups().Top();
    if (!top) return;
    top->Close();
    StepFor(kPopupSeconds);
  }
}

void CurvePlayer::ReloadInventory() {
  Await([](const Reply& ok, const Reply& failed) {
    Gateway().Stock().GetInventory(
        false, [ok] { ok(); }, [failed] { failed(); });
  });
}

void CurvePlayer::Start() {
  game_->Play(kFirstSteps);
  BackendClient& client = game_->GetGame().Client();
  const auto progress = [&](int step) {
    Await([&](const Reply& ok, const Reply& failed) {
      client.UpdatePlayerData(
          {{"tutorial_progress", std::to_string(step)}}, [ok] { ok(); },
          [failed](const BackendFailure&) { failed(); });
    });
  };
  for (int step = 2; step <= kTutorialRewardStep; ++step) progress(step);
  Await([](const Reply& ok, const Reply& failed) {
    Gateway().Rewards().OneTimeReward(
        std::string(kTutorialReward), [ok] { ok(); }, [failed] { failed(); });
  });
  for (int step = kTutorialRewardStep + 1; step <= kTutorialDone; ++step) progress(step);
  // The player has verified as an adult, as a day-long player must, so that play time sets no limit.
  sdk::VantoricAccount account(game_->GetGame().Preferences(), game_->Driver().WallClock());
  account.SetLoggedIsVerified(true);
  account.SetLoggedUserAge(kAdultAge);
  game_->GetGame().Preferences().Save();
  game_->Play(kComeBack);
  // The player lets the heroes use their skills and fights at the fastest speed the battle allows.
  game_->GetGame().Preferences().SetInt("auto_skill", 1);
  game_->GetGame().Preferences().SetInt("speed_type", kFastestSpeed);
  game_->SetDrawing(false);
  ClosePopups();
}

void CurvePlayer::PlayDay(int sittings) {
  ++day_;
  won_ = lost_ = 0;
  towerBeaten_ = false;
  specialsSpent_.clear();
  farmBeaten_.clear();
  const int played = std::clamp(sittings, 1, kSittingsPerDay);
  for (int sitting = 0; sitting < played; ++sitting) {
    PlaySitting(sitting);
    game_->Play(fmt::format("skip-time {}\n", kSecondsPerDay / kSittingsPerDay));
  }
  // The sittings left out pass all the same, so that a day is a day.
  if (played < kSittingsPerDay)
    game_->Play(fmt::format("skip-time {}\n", kSecondsPerDay / kSittingsPerDay * (kSittingsPerDay - played)));
  ReloadInventory();
  const InventoryModel& inventory = *Gateway().inventory;
  curve_.days.push_back(
      {.day = day_,
       .level = Gateway().user->Level,
       .highestFloor = HighestFloor(),
       .power = TeamPower(),
       .heroes = static_cast<int>(inventory.PurchasedCharacterList.size()),
       .gold = inventory.Gold,
       .gems = inventory.Gem,
       .feathers = inventory.Feather,
       .skipTickets = inventory.SkipTicket.Count,
       .potions = inventory.SmallExpPotion + inventory.NormalExpPotion + inventory.BigExpPotion,
       .towerFloor = Gateway().lastClearTowerFloor,
       .won = won_,
       .lost = lost_});
}

void CurvePlayer::PlaySitting(int sitting) {
  ReloadInventory();
  wanted_.clear();
  if (sitting == 0) CollectTheDay();
  UnlockHeroes();
  // The supply box gives feathers every few hours.
  if (Gateway().SupplyBoxLeftSecond() == 0)
    Await([](const Reply& ok, const Reply& failed) {
      Gateway().Adventure().RequestSupplyBox(
          false, false, true, [ok](const int&) { ok(); }, [failed] { failed(); });
    });
  Summon();
  RaiseHeroes();
  ChooseTeam();
  AdvanceCampaign();
  ClearHardStages();
  PlaySpecialDungeons();
  ClimbTower();
  PlayArena();
  if (sitting == 0) PlayChampionArena();
  if (sitting == 0) PlayGuild();
  PlayMine();
  Farm();
  if (sitting == 0) ShopWithTokens();
  // What the battles finished is claimed before the day moves on.
  Await([](const Reply& ok, const Reply& failed) {
    Gateway().Daily().RequestDailyQuestRewardAll([ok](const auto&) { ok(); }, [failed] { failed(); });
  });
}

void CurvePlayer::CollectTheDay() {
  Await([](const Reply& ok, const Reply& failed) {
    Gateway().Daily().RequestDailyReward(
        false, [ok](const bool&, const DailyRewardModel&) { ok(); }, [failed] { failed(); });
  });
  Await([](const Reply& ok, const Reply& failed) {
    Gateway().Mail().GetUserMailList([ok] { ok(); }, [failed] { failed(); });
  });
  Await([](const Reply& ok, const Reply& failed) {
    Gateway().Mail().RequestAttachedItemAll([ok](const bool&, const PostRewardListModel&) { ok(); },
                                            [failed] { failed(); });
  });
  Await([](const Reply& ok, const Reply& failed) {
    Gateway().Daily().GetDailyQuestProgress([ok] { ok(); }, [failed] { failed(); });
  });
}

void CurvePlayer::Summon() {
  for (int ticket = Gateway().inventory->GachaTicket.Count; ticket > 0; --ticket)
    if (!Await([](const Reply& ok, const Reply& failed) {
          Gateway().Summon().Gacha(
              std::string(kOneSummon), [ok](const GachaResultListModel&, const bool&) { ok(); },
              [failed] { failed(); });
        }))
      break;
  while (Gateway().inventory->Gem >= kTenSummonGems) {
    const long long before = Gateway().inventory->Gem;
    if (!Await([](const Reply& ok, const Reply& failed) {
          Gateway().Summon().Gacha(
              std::string(kTenSummons), [ok](const GachaResultListModel&, const bool&) { ok(); },
              [failed] { failed(); });
        }))
      break;
    if (Gateway().inventory->Gem >= before) {
      NoteStuck(fmt::format("ten summons spent no gems ({} before and after)", before));
      break;
    }
  }
}

void CurvePlayer::RaiseHeroes() {
  for (const std::string& heroId : TeamIds()) {
    for (int feeding = 0; feeding < kMostFeedings; ++feeding) {
      const CharacterPtr hero = Owned(heroId);
      if (!hero) break;
      const int before = hero->CharacterLevel() * 1'000'000 + hero->CharacterExp();
      const bool fed = Await([&](const Reply& ok, const Reply& failed) {
        Gateway().Growth().AutoUsePotion(
            heroId, [ok](const bool&) { ok(); }, [failed] { failed(); });
      });
      const CharacterPtr after = Owned(heroId);
      if (!fed || !after || after->CharacterLevel() * 1'000'000 + after->CharacterExp() == before) break;
    }
    // Stars from the memory pieces the hard stages and summons brought.
    for (CharacterPtr owned = Owned(heroId); owned && owned->CharacterStar() < kMaxStar;
         owned = Owned(heroId)) {
      const StarUpInfoModel& row = Balance().GetStarUpInfo(owned->CharacterStar() + 1);
      const InventoryModel& inventory = *Gateway().inventory;
      if (OwnedMemoryPieces(inventory.OwnedMemoryPieceInfo, heroId) < row.MP || inventory.Gold < row.GP)
        break;
      if (!Await([&](const Reply& ok, const Reply& failed) {
            Gateway().Growth().UpgradeStar(
                heroId, [ok] { ok(); }, [failed] { failed(); });
          }))
        break;
    }
    RaiseGear(heroId);
  }
  BuyPotions();
  NoteHungryHeroes();
  // Skills take the gold that the gear and the potions left.
  for (const std::string& heroId : TeamIds())
    Await([&](const Reply& ok, const Reply& failed) {
      Gateway().Growth().AutoUpgradeSkill(
          heroId, [ok] { ok(); }, [failed] { failed(); });
    });
}

void CurvePlayer::BuyPotions() {
  const auto hungry = [] {
    return std::ranges::any_of(TeamIds(), [](const std::string& heroId) {
      const CharacterPtr hero = Owned(heroId);
      return hero && hero->CharacterLevel() < Gateway().user->Level;
    });
  };
  bool fed = true;
  for (int bought = 0; fed && bought < kMostPotionBundles && hungry(); ++bought) {
    const InventoryModel& inventory = *Gateway().inventory;
    if (inventory.SmallExpPotion + inventory.NormalExpPotion + inventory.BigExpPotion > 0) break;
    // The largest bundle that the gold pays for beyond what the gear will want.
    const auto bundle = std::ranges::find_if(kPotionBundles, [&](const PotionBundle& offer) {
      return inventory.Gold >= offer.gold + kGoldReserve;
    });
    if (bundle == kPotionBundles.end()) break;
    if (!Await([&](const Reply& ok, const Reply& failed) {
          Gateway().Purchase().PurchaseNonInAppProduct(
              std::string(bundle->itemId), GoodsPriceType::GOLD, bundle->gold,
              [ok](const std::string&) { ok(); }, [failed] { failed(); });
        }))
      break;
    fed = false;
    for (const std::string& heroId : TeamIds())
      fed = Await([&](const Reply& ok, const Reply& failed) {
              Gateway().Growth().AutoUsePotion(
                  heroId, [ok](const bool&) { ok(); }, [failed] { failed(); });
            }) ||
            fed;
  }
}

// A hero below the account level waits for experience: from the second special dungeon's potions once
// it is open, and always from the shop's, for the gold that the floors give (a lack of gold is noted
// where the gear or the shop asked for it).
void CurvePlayer::NoteHungryHeroes() {
  const InventoryModel& inventory = *Gateway().inventory;
  if (inventory.SmallExpPotion + inventory.NormalExpPotion + inventory.BigExpPotion > 0) return;
  for (const std::string& heroId : TeamIds()) {
    const CharacterPtr hero = Owned(heroId);
    if (!hero || hero->CharacterLevel() >= Gateway().user->Level) continue;
    const bool special = Gateway().user->GetDungeonStarSpecial(2, 1) > 0;
    NoteLack("experience potions", special ? "special dungeon 2" : "the shop, for gold");
    if (inventory.Gold < kPotionBundles.back().gold) NoteLack("gold", "dungeon floors");
    return;
  }
}

void CurvePlayer::RaiseGear(const std::string& heroId) {
  const CharacterGrowthInfoModel* growth = Balance().GetCharacterGrowth(heroId);
  if (!growth) return;
  const std::vector<std::string> gears = GearIdsOf(*growth);
  const int maxRank = Gateway().setting ? Gateway().setting->MaxRank : 0;
  for (bool raised = true; raised;) {
    raised = false;
    for (std::size_t slot = 0; slot < kSlots.size() && slot < gears.size(); ++slot) {
      const CharacterPtr hero = Owned(heroId);
      if (!hero) return;
      const int next = GearLevel(*hero, slot) + 1;
      if (next > maxRank || next > hero->CharacterRank() + 1) continue;
      const GearIngredientInfoModel* gear = Balance().GetGearIngredient(gears[slot]);
      if (!gear) continue;
      const UpgradeInfoModel& row = Balance().GetUpgradeInfo(next);
      const InventoryModel& inventory = *Gateway().inventory;
      bool affordable = inventory.Gold >= row.GP;
      if (!affordable) NoteLack("gold", "dungeon floors");
      for (const IngredientCost& cost : GearUpgradeCost(*gear, row)) {
        if (OwnedIngredient(inventory.OwnedIngredientInfo, cost.ingredientId) >= cost.count) continue;
        affordable = false;
        wanted_.insert(cost.ingredientId);
        NoteLack(cost.ingredientId, SourceOfIngredient(cost.ingredientId));
      }
      if (!affordable) continue;
      const std::string itemId = gears[slot].substr(std::string_view("gear_").size());
      if (Await([&](const Reply& ok, const Reply& failed) {
            Gateway().Growth().UpgradeGear(
                heroId, kSlots[slot], itemId, next, [ok] { ok(); }, [failed] { failed(); });
          }))
        raised = true;
    }
  }
}

void CurvePlayer::ChooseTeam() {
  std::vector<CharacterPtr> heroes = Gateway().inventory->PurchasedCharacterList;
  std::ranges::stable_sort(heroes, [](const CharacterPtr& a, const CharacterPtr& b) {
    return a->CurrentPower(Balance()) > b->CurrentPower(Balance());
  });
  UserModel& user = *Gateway().user;
  user.DungeonSlotInfo = {};
  for (std::size_t place = 0; place < heroes.size() && place < kTeamPlaces; ++place)
    Controller().Teams().PutSlot(heroes[place]->CharacterId, SlotType::DUNGEON);
  user.TowerSlotInfo = user.DungeonSlotInfo;
  user.ArenaSlotInfo = user.DungeonSlotInfo;
  user.ArenaGuildSlotInfo = user.DungeonSlotInfo;
}

int CurvePlayer::FeathersPerRun(int dungeon, bool hard, bool special) const {
  const int perRun = special ? Balance().GetDungeonSpecialTicketRewardInfo(dungeon).RT
                             : Balance().GetDungeonMainTicketRewardInfo(dungeon).RT;
  return perRun + (hard ? kHardExtraFeathers : 0);
}

int CurvePlayer::Feathers() const {
  return Gateway().inventory->Feather;
}

CurvePlayer::Fight CurvePlayer::FightFloor(int dungeon, int floor, bool hard, bool special) {
  if (Feathers() < FeathersPerRun(dungeon, hard, special)) return Fight::kRefused;
  // The floor is picked on its screen, as a player picks it: the way back from the battle returns there.
  const Fight fight = FightBattle([=] {
    Controller().Dungeons().ShowDungeonInfo(dungeon, floor, hard, special);
    Controller().Dungeons().DungeonStart(dungeon, floor, hard, special);
  });
  if (fight == Fight::kWon) ++won_;
  if (fight == Fight::kLost) ++lost_;
  if (verbose_)
    fmt::print(stderr, "day {}: {} {}-{} {}\n", day_,
               hard      ? "hard"
               : special ? "special"
                         : "floor",
               dungeon, floor,
               fight == Fight::kWon    ? "won"
               : fight == Fight::kLost ? "lost"
                                       : "refused");
  return fight;
}

CurvePlayer::Fight CurvePlayer::FightBattle(const std::function<void()>& start, int maxFrames) {
  InterSceneManager* handOver = InterSceneManager::Instance();
  if (!handOver) throw std::runtime_error("the game has no hand-over");
  handOver->BattleResult = {};
  // What the last battle's way back opened late is closed first, so that an alert now is the start's.
  ClosePopups();
  start();
  int frame = 0;
  // A refused start shows its alert over the menu, and the battle is not waited for any longer.
  const auto refused = [] {
    OutgameController* menu = OutgameController::Instance();
    return menu && dynamic_cast<UIPopupAlert*>(menu->Popups().Top()) != nullptr;
  };
  for (; frame < kLoadFrames && !Fighting() && !(frame >= kRefusalFrames && refused()); ++frame)
    game_->Driver().Step();
  if (!Fighting()) {
    // The start was refused, and the alert that says so is told and closed.
    if (verbose_) {
      OutgameController* menu = OutgameController::Instance();
      const auto* alert = menu ? dynamic_cast<UIPopupAlert*>(menu->Popups().Top()) : nullptr;
      fmt::print(stderr, "day {}: refused: {}\n", day_,
                 alert && alert->contentText ? alert->contentText->text : "without an alert");
    }
    ClosePopups();
    return Fight::kRefused;
  }
  game_->GetGame().World().SetTimeScale(kFastForward);
  // Each result page is left by its button (the champion arena shows one after each of its rounds) until
  // the menu comes back; a battle that drags on is given up, as a player would, by the back key.
  engine::World& world = game_->GetGame().World();
  bool didWin = false;
  bool givenUp = false;
  for (frame = 0; frame < maxFrames + kLoadFrames && world.ActiveSceneName() != kMenuSceneName; ++frame) {
    if (bench::BattleOver(*game_) && frame % kTapEvery == 0) {
      didWin = InterSceneManager::Instance()->BattleResult.didWin;
      game_->Driver().TapWidget("Confirm Button");
    }
    if (frame >= maxFrames && !givenUp && !bench::BattleOver(*game_)) {
      givenUp = true;
      game_->Play(
          "tap-if \"Back Button\"\nwait 1\ntap-if \"Alert Popup Yes No/Alert Panel/Buttons/Accept "
          "Button\"\n");
      if (verbose_) fmt::print(stderr, "day {}: a battle that dragged on was given up\n", day_);
    }
    game_->Driver().Step();
  }
  if (world.ActiveSceneName() != kMenuSceneName)
    throw std::runtime_error("the menu never came back; the screen shows:\n" + game_->Screen());
  StepFor(kSettleSeconds);
  ClosePopups();
  return didWin ? Fight::kWon : Fight::kLost;
}

int CurvePlayer::HighestFloor() const {
  const UserModel& user = *Gateway().user;
  int highest = 0;
  for (int number = 1; number <= kMainDungeonCount * kNormalFloorCount; ++number) {
    const FloorPlace place = PlaceOfNumber(number);
    if (user.GetDungeonStarNormal(place.dungeon, place.floor) == 0) break;
    highest = number;
  }
  return highest;
}

void CurvePlayer::AdvanceCampaign() {
  const int last = kMainDungeonCount * kNormalFloorCount;
  for (int tries = 0; tries < kTriesPerSitting;) {
    const int next = HighestFloor() + 1;
    if (next > last) return;
    // A floor that beat the team waits until the team has grown.
    const auto beaten = beatenAt_.find(next);
    if (beaten != beatenAt_.end() && TeamPower() <= beaten->second) return;
    const FloorPlace place = PlaceOfNumber(next);
    const bool firstTry = std::ranges::count(triedFloors_, next) == 0;
    const Fight fight = FightFloor(place.dungeon, place.floor, false, false);
    if (fight == Fight::kRefused) return;
    if (firstTry) triedFloors_.push_back(next);
    if (fight == Fight::kWon) {
      if (firstTry) curve_.firstTries.push_back(next);
      tries = 0;
      continue;
    }
    if (!curve_.firstLossFloor) curve_.firstLossFloor = next;
    ++tries;
    beatenAt_[next] = TeamPower();
    // Lost: the heroes grow with what they have and try again; what they could not get now stands in the
    // way.
    stuck_ = true;
    RaiseHeroes();
    stuck_ = false;
    ChooseTeam();
  }
}

void CurvePlayer::ClearHardStages() {
  const UserModel& user = *Gateway().user;
  const int open = HighestFloor() / kNormalFloorCount;
  for (int dungeon = 1; dungeon <= open; ++dungeon)
    for (int stage = 1; stage <= kHardFloorCount; ++stage) {
      if (user.GetDungeonStarHard(dungeon, stage) > 0) continue;
      if (FightFloor(dungeon, stage, true, false) != Fight::kWon) return;
    }
}

void CurvePlayer::PlaySpecialDungeons() {
  for (int dungeon = 1; dungeon <= kSpecialDungeons; ++dungeon) {
    if (specialsSpent_.contains(dungeon)) continue;
    int floor = 1;
    while (floor < kSpecialFloors && Gateway().user->GetDungeonStarSpecial(dungeon, floor) > 0) ++floor;
    // The next floor first; when it is out of reach, the highest one cleared, while the day's entries last.
    for (int entry = 0; entry < 2; ++entry) {
      const Fight fight = FightFloor(dungeon, floor, false, true);
      if (fight == Fight::kRefused) {
        specialsSpent_.insert(dungeon);
        break;
      }
      if (fight == Fight::kLost && floor > 1)
        --floor;
      else if (fight == Fight::kWon && floor < kSpecialFloors)
        ++floor;
    }
  }
}

void CurvePlayer::ClimbTower() {
  const int maxFloor = Gateway().towerBalanceInfo.MaxFloor;
  while (!towerBeaten_ && Gateway().lastClearTowerFloor < maxFloor) {
    const int floor = Gateway().lastClearTowerFloor + 1;
    const Fight fight = FightBattle([floor] { Controller().Tower().TowerStart(floor); });
    if (verbose_)
      fmt::print(stderr, "day {}: tower {} {}\n", day_, floor, fight == Fight::kWon ? "won" : "lost");
    if (fight != Fight::kWon) towerBeaten_ = true;
    if (fight == Fight::kWon && Gateway().lastClearTowerFloor < floor) {
      NoteStuck(fmt::format("tower floor {} was won but not counted", floor));
      towerBeaten_ = true;
    }
  }
}

int CurvePlayer::FloorToFarm() const {
  const UserModel& user = *Gateway().user;
  // The highest cleared floor that has not beaten the team today, unless a lower one drops more of what
  // the gear waits for.
  int best = HighestFloor();
  while (best > 0 && farmBeaten_.contains(best)) --best;
  int bestWanted = 0;
  for (const DungeonRewardCacheModel& row : Gateway().dungeonRewardList) {
    if (row.IsHard || row.IsSpecial || user.GetDungeonStarNormal(row.DungeonIndex, row.FloorIndex) == 0)
      continue;
    const int number = CampaignNumber({row.DungeonIndex, row.FloorIndex});
    if (farmBeaten_.contains(number)) continue;
    const int wanted =
        static_cast<int>(wanted_.count(row.rewardIngredient1) + wanted_.count(row.rewardIngredient2) +
                         wanted_.count(row.rewardIngredient3));
    if (wanted > bestWanted || (wanted == bestWanted && wanted > 0 && number > best)) {
      best = number;
      bestWanted = wanted;
    }
  }
  return best;
}

// The feathers left go to the floor to farm: swept once it has three stars, fought otherwise. A floor
// that beats the team gives way to the next choice for the rest of the day. Every pass spends feathers;
// one that spends none would only be repeated, so the player says that it is stuck and stops farming.
void CurvePlayer::Farm() {
  for (int choice = 0; choice < kMostFarmChoices; ++choice) {
    const int best = FloorToFarm();
    if (best == 0) return;
    const FloorPlace place = PlaceOfNumber(best);
    const int perRun = FeathersPerRun(place.dungeon, false, false);
    bool beaten = false;
    for (int pass = 0; !beaten && Feathers() >= perRun; ++pass) {
      if (pass == kMostFarmPasses) {
        NoteStuck(fmt::format("farming {} took {} passes and still had {} feathers", FloorText(best), pass,
                              Feathers()));
        return;
      }
      const int before = Feathers();
      const int tickets = Gateway().inventory->SkipTicket.Count;
      const bool swept = Gateway().user->GetDungeonStarNormal(place.dungeon, place.floor) >= 3 && tickets > 0;
      if (swept) {
        const int runs = std::min({kMostSweeps, tickets, Feathers() / perRun});
        // Shared with the answer, which may still come after the wait has given up.
        const auto done = std::make_shared<bool>(false);
        Controller().Dungeons().DungeonSkip(place.dungeon, place.floor, false, false, runs,
                                            [done] { *done = true; });
        for (int frame = 0; frame < kAnswerFrames && !*done; ++frame) game_->Driver().Step();
        ClosePopups();
        if (!*done) return;
      } else {
        const Fight fight = FightFloor(place.dungeon, place.floor, false, false);
        if (fight == Fight::kRefused) return;
        if (fight == Fight::kLost) {
          farmBeaten_.insert(best);
          beaten = true;
        }
      }
      ReloadInventory();
      if (Feathers() >= before) {
        NoteStuck(fmt::format("{} {} spent no feathers ({} before, {} after)",
                              swept ? "sweeping" : "fighting", FloorText(best), before, Feathers()));
        return;
      }
    }
    if (!beaten) return;
  }
}

// A loop of the day that would repeat without end is left, and said so on the error stream whether or
// not the battles are told.
void CurvePlayer::NoteStuck(const std::string& what) {
  fmt::print(stderr, "day {}: the player is stuck: {}; it goes on with the rest of the day\n", day_, what);
  curve_.stalls.push_back({day_, what});
}

// One arena battle a sitting, against the first opponent drawn: the cooldown allows no more, and the
// day's limit ends it once it is spent.
void CurvePlayer::PlayArena() {
  UserModel& user = *Gateway().user;
  user.ArenaDefenceSlotInfo = user.DungeonSlotInfo;
  Await([](const Reply& ok, const Reply& failed) {
    Gateway().ArenaBattles().SetArenaDefenceSlotCharacters([ok] { ok(); }, [failed] { failed(); });
  });
  if (!Await([](const Reply& ok, const Reply& failed) {
        Gateway().ArenaBattles().RefreshArena([ok](const auto&) { ok(); }, [failed] { failed(); });
      }))
    return;
  const ArenaModel& arena = Gateway().arena;
  if (arena.DailyLimitLeft <= 0 || arena.CooldownLeft > 0) return;
  if (arena.ArenaOpponentList.empty())
    Await([](const Reply& ok, const Reply& failed) {
      Gateway().ArenaBattles().GetArenaOppponentList([ok](const int&) { ok(); }, [failed] { failed(); });
    });
  if (Gateway().arena.ArenaOpponentList.empty()) return;
  const Fight fight = FightBattle([] { Controller().Arena().ArenaStart(0); });
  if (fight == Fight::kWon) ++won_;
  if (fight == Fight::kLost) ++lost_;
  if (verbose_)
    fmt::print(stderr, "day {}: arena {}\n", day_,
               fight == Fight::kWon    ? "won"
               : fight == Fight::kLost ? "lost"
                                       : "refused");
}

// Once a day, when the heroes fill its three teams, a champion battle: the twelve strongest attack and
// defend, against the first opponent drawn. Its three rounds are long, and one a day is as many as a
// ninety-day curve can afford.
void CurvePlayer::PlayChampionArena() {
  std::vector<CharacterPtr> heroes = Gateway().inventory->PurchasedCharacterList;
  if (heroes.size() < kChampionPlaces) return;
  std::ranges::stable_sort(heroes, [](const CharacterPtr& a, const CharacterPtr& b) {
    return a->CurrentPower(Balance()) > b->CurrentPower(Balance());
  });
  UserModel& user = *Gateway().user;
  ThreeTeamCharacterSlotModel& teams = user.ArenaChampionSlotInfo;
  const std::array<std::string*, kChampionPlaces> places = {
      &teams.Slot1, &teams.Slot2, &teams.Slot3, &teams.Slot4,  &teams.Slot5,  &teams.Slot6,
      &teams.Slot7, &teams.Slot8, &teams.Slot9, &teams.Slot10, &teams.Slot11, &teams.Slot12};
  for (std::size_t place = 0; place < places.size(); ++place) *places[place] = heroes[place]->CharacterId;
  user.ArenaChampionDefenceSlotInfo = teams;
  Await([](const Reply& ok, const Reply& failed) {
    Gateway().ChampionBattles().SetChampionArenaDefenceSlotCharacters([ok] { ok(); }, [failed] { failed(); });
  });
  if (!Await([](const Reply& ok, const Reply& failed) {
        Gateway().ChampionBattles().RefreshChampionArena([ok](const auto&) { ok(); }, [failed] { failed(); });
      }))
    return;
  if (Gateway().championArena.DailyLimitLeft <= 0) return;
  if (Gateway().championArena.ArenaOpponentList.empty())
    AwaitOpponents(Gateway().championArena.ArenaOpponentList, [](const Reply& answered) {
      Gateway().ChampionBattles().GetChampionArenaOppponentList([answered](const int&) { answered(); },
                                                                [answered] { answered(); });
    });
  if (Gateway().championArena.ArenaOpponentList.empty()) return;
  const Fight fight = FightBattle([] { Controller().Arena().ChampionArenaStart(0); }, kChampionFrames);
  if (fight == Fight::kWon) ++won_;
  if (fight == Fight::kLost) ++lost_;
  if (verbose_)
    fmt::print(stderr, "day {}: champion arena {}\n", day_,
               fight == Fight::kWon    ? "won"
               : fight == Fight::kLost ? "lost"
                                       : "refused");
}

// Once a day: a public guild of the recommended ones is joined, each member gets a like (which brings
// feathers), the raid boss is fought and the guild battles of the day are played.
void CurvePlayer::PlayGuild() {
  const auto inGuild = [] { return Gateway().guild && !Gateway().guild->GuildId.empty(); };
  if (!inGuild()) {
    Await([](const Reply& ok, const Reply& failed) {
      Gateway().Guilds().GetGuildRecommendation([ok] { ok(); }, [failed] { failed(); });
    });
    if (!Gateway().guild) return;
    const std::vector<RecommendationGuildModel> offered = Gateway().guild->RecommendGuildInfo.GuildList;
    for (const RecommendationGuildModel& row : offered) {
      if (row.IsPrivate) continue;
      if (Await([&](const Reply& ok, const Reply& failed) {
            Gateway().Guilds().GuildJoin(
                row.GuildId, [ok] { ok(); }, [failed](const std::string&) { failed(); });
          }))
        break;
    }
    if (!inGuild()) return;
  }
  Await([](const Reply& ok, const Reply& failed) {
    Gateway().Guilds().GetGuildData([ok](int, int, int, int) { ok(); }, [failed] { failed(); });
  });
  if (!inGuild()) return;
  const std::vector<GuildMemberModel> members = Gateway().guild->GuildMemberData.GuildMemberList;
  for (const GuildMemberModel& member : members) {
    if (member.Id == Gateway().user->BackendId || Gateway().guild->DailyLimitLikeLeft <= 0) continue;
    if (!Await([&](const Reply& ok, const Reply& failed) {
          Gateway().Guilds().GuildSendLikeToMember(
              member.Id, [ok] { ok(); }, [failed] { failed(); });
        }))
      break;
  }

  Await([](const Reply& ok, const Reply& failed) {
    Gateway().GuildRaid().GetGuildRaidData([ok] { ok(); }, [failed] { failed(); });
  });
  Await([](const Reply& ok, const Reply& failed) {
    Gateway().GuildRaid().GuildRaidReceiveReward([ok](int, int, int, int, int, int) { ok(); },
                                                 [failed] { failed(); });
  });
  // The day's raids, each with the four strongest heroes not yet sent against the boss today.
  for (int raids = inGuild() ? Gateway().guild->DailyLimitRaidLeft : 0;
       raids > 0 && inGuild() && Gateway().guild->DailyLimitRaidLeft > 0 &&
       Gateway().guild->GuildRaidData.BossHP > 0;
       --raids) {
    const std::vector<std::string>& used = Gateway().guild->GuildRaidData.UsedCharacterIdList;
    std::vector<CharacterPtr> heroes = Gateway().inventory->PurchasedCharacterList;
    std::erase_if(heroes,
                  [&](const CharacterPtr& hero) { return std::ranges::count(used, hero->CharacterId) > 0; });
    if (heroes.size() < kTeamPlaces) break;
    std::ranges::stable_sort(heroes, [](const CharacterPtr& a, const CharacterPtr& b) {
      return a->CurrentPower(Balance()) > b->CurrentPower(Balance());
    });
    Gateway().user->GuildRaidSlotInfo = {heroes[0]->CharacterId, heroes[1]->CharacterId,
                                         heroes[2]->CharacterId, heroes[3]->CharacterId};
    const Fight raid = FightBattle([] { Controller().GuildBattles().GuildRaidStart(); });
    if (verbose_)
      fmt::print(stderr, "day {}: guild raid {}\n", day_, raid == Fight::kRefused ? "refused" : "fought");
    if (raid == Fight::kRefused || !Await([](const Reply& ok, const Reply& failed) {
          Gateway().GuildRaid().GetGuildRaidData([ok] { ok(); }, [failed] { failed(); });
        }))
      break;
  }

  for (int battle = 0; battle < kGuildBattlesPerDay; ++battle) {
    if (!Await([](const Reply& ok, const Reply& failed) {
          Gateway().GuildBattles().RefreshGuildArena([ok](int, int, int, int) { ok(); },
                                                     [failed] { failed(); });
        }))
      return;
    if (!inGuild() || Gateway().guild->DailyLimitLeft <= 0) return;
    if (Gateway().guild->ArenaOpponentList.empty())
      AwaitOpponents(Gateway().guild->ArenaOpponentList, [](const Reply& answered) {
        Gateway().GuildBattles().GetGuildArenaOpponentList([answered](const int&) { answered(); },
                                                           [answered] { answered(); });
      });
    if (!inGuild() || Gateway().guild->ArenaOpponentList.empty()) return;
    Gateway().user->ArenaGuildSlotInfo = Gateway().user->DungeonSlotInfo;
    const Fight fight = FightBattle([] { Controller().GuildBattles().GuildArenaStart(0); });
    if (verbose_)
      fmt::print(stderr, "day {}: guild battle {}\n", day_, fight == Fight::kRefused ? "refused" : "fought");
    if (fight == Fight::kRefused) return;
  }
}

// Each open mine team digs: one whose time is over comes back with its gems, an empty one is sent down
// with the strongest heroes that no other team holds, and one that digs tries to climb a floor.
void CurvePlayer::PlayMine() {
  if (!Await([](const Reply& ok, const Reply& failed) {
        Gateway().Mine().RefreshMine(
            true, [ok] { ok(); }, [failed] { failed(); });
      }))
    return;
  for (int team = 1; team <= kMineTeams && team <= std::ssize(Gateway().mineList); ++team) MineTeam(team);
}

void CurvePlayer::MineTeam(int teamNumber) {
  const auto mine = [teamNumber]() -> const MineModel& {
    return Gateway().mineList[static_cast<std::size_t>(teamNumber - 1)];
  };
  if (mine().IsLocked) return;
  if (mine().IsDeployed && mine().IsCompleted) {
    Await([teamNumber](const Reply& ok, const Reply& failed) {
      Gateway().Mine().RetreatMineTeam(
          teamNumber, [ok] { ok(); }, [failed] { failed(); });
    });
    Await([](const Reply& ok, const Reply& failed) {
      Gateway().Mine().RefreshMine(
          true, [ok] { ok(); }, [failed] { failed(); });
    });
  }
  if (!mine().IsDeployed) {
    // The heroes that the other teams hold stay where they are.
    UserModel& user = *Gateway().user;
    std::set<std::string> held;
    const std::array<CharacterSlotModel*, kMineTeams> teams = {&user.MineSlot1Info, &user.MineSlot2Info,
                                                               &user.MineSlot3Info, &user.MineSlot4Info};
    for (int other = 1; other <= kMineTeams && other <= std::ssize(Gateway().mineList); ++other) {
      if (other == teamNumber || !Gateway().mineList[static_cast<std::size_t>(other - 1)].IsDeployed)
        continue;
      const CharacterSlotModel& slots = *teams[static_cast<std::size_t>(other - 1)];
      for (const std::string* place : {&slots.Slot1, &slots.Slot2, &slots.Slot3, &slots.Slot4})
        held.insert(*place);
    }
    std::vector<CharacterPtr> heroes = Gateway().inventory->PurchasedCharacterList;
    std::erase_if(heroes, [&](const CharacterPtr& hero) {
      return hero->CharacterLevel() < kMineHeroLevel || held.contains(hero->CharacterId);
    });
    if (heroes.size() < kTeamPlaces) return;
    std::ranges::stable_sort(heroes, [](const CharacterPtr& a, const CharacterPtr& b) {
      return a->CurrentPower(Balance()) > b->CurrentPower(Balance());
    });
    CharacterSlotModel& slots = *teams[static_cast<std::size_t>(teamNumber - 1)];
    slots = {heroes[0]->CharacterId, heroes[1]->CharacterId, heroes[2]->CharacterId, heroes[3]->CharacterId};
    Await([teamNumber](const Reply& ok, const Reply& failed) {
      Gateway().Mine().SetMineTeam(
          teamNumber, [ok] { ok(); }, [failed] { failed(); });
    });
    Await([](const Reply& ok, const Reply& failed) {
      Gateway().Mine().RefreshMine(
          true, [ok] { ok(); }, [failed] { failed(); });
    });
    return;
  }
  if (mine().IsCompleted || mine().Floor < 1 || mine().Floor >= std::ssize(Gateway().mineList)) return;
  // A floor higher: without a fight when there is room, else against the first team found there.
  if (!Await([teamNumber](const Reply& ok, const Reply& failed) {
        Gateway().Mine().GetMineOpponentList(
            teamNumber, [ok](const int&) { ok(); }, [failed] { failed(); });
      }))
    return;
  if (mine().Floor >= std::ssize(Gateway().MineFloorList)) return;
  const MineFloorModel& above = Gateway().MineFloorList[static_cast<std::size_t>(mine().Floor)];
  if (ClimbsWithoutBattle(above, mine())) {
    Await([teamNumber](const Reply& ok, const Reply& failed) {
      Gateway().Mine().AdvanceMineWithNoBattle(
          teamNumber, [ok] { ok(); }, [failed] { failed(); });
    });
    return;
  }
  if (mine().MineBattleOpponentList.empty()) return;
  const MineBattleOpponentModel opponent = mine().MineBattleOpponentList.front();
  const Fight fight =
      FightBattle([teamNumber, opponent] { Controller().Mine().MineBattleStart(teamNumber, opponent); });
  if (verbose_)
    fmt::print(stderr, "day {}: mine team {} {}\n", day_, teamNumber,
               fight == Fight::kWon    ? "won"
               : fight == Fight::kLost ? "lost"
                                       : "refused");
}

// The tokens of the arena, the guild and the summons buy whatever their shops offer and they pay for:
// memory pieces and ingredients are all a hero's growth.
void CurvePlayer::ShopWithTokens() {
  for (const std::string_view shop : kTokenShops) {
    const std::string tokenId(shop);
    if (!Await([&](const Reply& ok, const Reply& failed) {
          if (tokenId == "Gacha")
            Gateway().TokenShop().GetGachaTokenShopItemList([ok] { ok(); }, [failed] { failed(); });
          else
            Gateway().TokenShop().GetTokenShopItemList(
                tokenId, [ok] { ok(); }, [failed] { failed(); });
        }))
      continue;
    const CatalogModel& catalog = *Gateway().catalog;
    const TokenShopInfoModel& offers = tokenId == "Arena"   ? catalog.ArenaTokenShopInfo
                                       : tokenId == "Guild" ? catalog.GuildTokenShopInfo
                                                            : catalog.GachaTokenShopInfo;
    const std::vector<TokenShopItemModel> items = offers.ItemList;
    for (const TokenShopItemModel& item : items) {
      const InventoryModel& inventory = *Gateway().inventory;
      const int tokens = tokenId == "Arena"   ? inventory.ArenaToken
                         : tokenId == "Guild" ? inventory.GuildToken
                                              : inventory.GachaToken;
      if (item.Used || item.Price <= 0 || tokens < item.Price) continue;
      // The summon shop prices one memory piece and sells as many as the tokens pay for.
      const int amount = tokenId == "Gacha" ? tokens / item.Price : 1;
      Await([&](const Reply& ok, const Reply& failed) {
        Gateway().TokenShop().PurchaseTokenShopItem(
            tokenId, item.Id, amount, [ok] { ok(); }, [failed] { failed(); });
      });
    }
  }
}

// A hero not owned yet whose memory pieces reach its first star joins.
void CurvePlayer::UnlockHeroes() {
  const std::vector<MemoryPieceModel> pieces = Gateway().inventory->OwnedMemoryPieceInfo.MemoryPieceList;
  for (const MemoryPieceModel& piece : pieces) {
    if (Owned(piece.Id)) continue;
    const CharacterGrowthInfoModel* growth = Balance().GetCharacterGrowth(piece.Id);
    if (!growth || growth->StartStar() >= kMaxStar ||
        piece.Count < Balance().GetStarUpInfo(growth->StartStar() + 1).MP)
      continue;
    Await([&](const Reply& ok, const Reply& failed) {
      Gateway().Growth().UnlockCharacter(
          piece.Id, [ok] { ok(); }, [failed] { failed(); });
    });
  }
}

void CurvePlayer::NoteLack(const std::string& what, std::optional<std::string> source) {
  if (!stuck_) return;
  curve_.lacks.push_back({day_, what, std::move(source)});
}

// A source that the player can reach: a main-dungeon floor or hard stage that the game lets it enter
// (cleared, or the next one), or a token shop whose stock holds the ingredient and whose tokens it earns:
// the arena's always, the guild's while it belongs to a guild.
std::optional<std::string> CurvePlayer::SourceOfIngredient(const std::string& ingredientId) const {
  const UserModel& user = *Gateway().user;
  for (const DungeonRewardCacheModel& row : Gateway().dungeonRewardList) {
    if (row.IsSpecial) continue;
    if (row.rewardIngredient1 != ingredientId && row.rewardIngredient2 != ingredientId &&
        row.rewardIngredient3 != ingredientId)
      continue;
    const bool open = row.IsHard ? user.CheckDungeonAvailHard(row.DungeonIndex, row.FloorIndex)
                                 : user.CheckDungeonAvailNormal(row.DungeonIndex, row.FloorIndex);
    if (open) return fmt::format("{} {}-{}", row.IsHard ? "hard" : "floor", row.DungeonIndex, row.FloorIndex);
  }
  const bool inGuild = Gateway().guild && !Gateway().guild->GuildId.empty();
  for (const std::string_view shop : kTokenShops) {
    if (shop == "Guild" && !inGuild) continue;
    const auto stock = shopStock_.find(std::string(shop));
    if (stock != shopStock_.end() && stock->second.contains(ingredientId))
      return fmt::format("the {} token shop", shop);
  }
  return std::nullopt;
}

int CurvePlayer::TeamPower() const {
  int power = 0;
  for (const std::string& heroId : TeamIds())
    if (const CharacterPtr hero = Owned(heroId)) power += hero->CurrentPower(Balance());
  return power;
}

}  // namespace lumenfort::curve
