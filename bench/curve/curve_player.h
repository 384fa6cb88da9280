#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "curve_record.h"
#include "rules/models/arena_models.h"

namespace lumenfort::bench {
class BenchGame;
}

namespace lumenfort::curve {

// A free player who plays day by day from a new account, through the whole game on a stepped clock: the
// real menu controller, gateway, embedded backend and battles, with neither the store nor ads. Each day
// it claims what the day gives, raises its heroes with what it holds (buying potions in the shop with the
// gold that the gear leaves), summons with the gems it earned and spends its feathers on the next floor
// of the campaign, the hard stages, the special dungeons and the tower. It fights in both arenas, belongs
// to a guild (likes, raid and guild battles), keeps its heroes digging in the mine, spends its tokens in
// the token shops and makes heroes of the memory pieces it gathered. A floor that beats it waits until
// the team has grown, and meanwhile it farms the cleared floor that drops what its gear waits for.
// Whatever it needed and did not have when a floor beat it is noted with where it could come from.
class CurvePlayer {
 public:
  // `verbose` tells each battle on the error stream as it ends.
  CurvePlayer(std::uint64_t seed, bool verbose);
  ~CurvePlayer();
  CurvePlayer(const CurvePlayer&) = delete;
  CurvePlayer& operator=(const CurvePlayer&) = delete;

  // Signs a new guest in through the start screens and leaves the tutorial behind.
  void Start();
  // Plays one more day, in this many sittings of its eight, and notes where it ended.
  static constexpr int kSittingsPerDay = 8;
  void PlayDay(int sittings = kSittingsPerDay);
  const Curve& Record() const { return curve_; }

 private:
  enum class Fight { kWon, kLost, kRefused };
  using Reply = std::function<void()>;

  bool Await(const std::function<void(Reply ok, Reply failed)>& send);
  void AwaitOpponents(const std::vector<LeaderboardParticipantModel>& offered,
                      const std::function<void(Reply answered)>& send);
  void StepFor(double seconds);
  void ClosePopups();
  void ReloadInventory();

  void CollectTheDay();
  void PlaySitting(int sitting);
  void RaiseHeroes();
  void RaiseGear(const std::string& heroId);
  void BuyPotions();
  void NoteHungryHeroes();
  void Summon();
  void ChooseTeam();
  void AdvanceCampaign();
  void ClearHardStages();
  void PlaySpecialDungeons();
  void ClimbTower();
  void Farm();
  int FloorToFarm() const;
  void PlayArena();
  void PlayChampionArena();
  void PlayGuild();
  void PlayMine();
  void MineTeam(int teamNumber);
  void ShopWithTokens();
  void UnlockHeroes();

  Fight FightFloor(int dungeon, int floor, bool hard, bool special);
  Fight FightBattle(const std::function<void()>& start, int maxFrames = kBattleFrames);
  static constexpr int kBattleFrames = 60 * 60 * 6;
  int FeathersPerRun(int dungeon, bool hard, bool special) const;
  int Feathers() const;
  void NoteLack(const std::string& what, std::optional<std::string> source);
  void NoteStuck(const std::string& what);
  std::optional<std::string> SourceOfIngredient(const std::string& ingredientId) const;
  int HighestFloor() const;
  int TeamPower() const;

  std::unique_ptr<bench::BenchGame> game_;
  Curve curve_;
  int day_ = 0;
  int won_ = 0;
  int lost_ = 0;
  std::vector<int> triedFloors_;  // campaign floors fought at least once
  bool towerBeaten_ = false;      // the tower's next floor beat the team today
  std::set<int> farmBeaten_;      // cleared floors that beat the team when farmed today
  std::set<int> specialsSpent_;   // special dungeons that refused an entry today, locked or spent
  bool verbose_ = false;
  bool stuck_ = false;            // raising the heroes after a floor beat them, when every lack counts
  std::set<std::string> wanted_;  // ingredients that the gear waited for this sitting
  std::map<int, int> beatenAt_;   // campaign floors that beat the team, with the team's power then
  std::map<std::string, std::set<std::string>> shopStock_;  // by token shop, the ids its offers draw from
};

}  // namespace lumenfort::curve
