// The arena, guild, mine and tower requests that add up a reward or a price in the cache themselves,
// through the real gateway and the embedded backend: after each, a full inventory reload must read
// exactly what the cache already shows.
#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>

#include <map>

#include "net/gateway/arena_requests.h"
#include "net/gateway/gateway_fixture.h"
#include "net/gateway/guild_battle_requests.h"
#include "net/gateway/guild_requests.h"
#include "net/gateway/inventory_requests.h"
#include "net/gateway/mine_requests.h"
#include "net/gateway/tower_requests.h"

namespace lumenfort {
namespace {

// The counters are copied into a plain map, so a snapshot keeps its numbers after a later request
// or reload has changed the inventory, and a mismatch prints the currency by name.
std::map<std::string, int> Holdings(const InventoryModel& inventory) {
  return {{"gold", inventory.Gold},
          {"gems", inventory.Gem},
          {"feathers", inventory.Feather},
          {"arena tokens", inventory.ArenaToken},
          {"guild tokens", inventory.GuildToken}};
}

class ModeMirrors : public GatewayTest {
 protected:
  // Runs a mirrored request and checks that the backend then holds what the cache shows, and that the
  // request moved something.
  template <typename Send>
  void ExpectMirrored(const std::string& step, Send send) {
    // Three snapshots are compared: before the request, after it, and after the reload. The middle
    // one must be taken before GetInventory runs, since the reload writes the backend's numbers
    // over the mirrored ones.
    const auto before = Holdings(*gateway_->Inventory());
    // An ASSERT inside a helper leaves just the helper. A failed step is reported under its name,
    // and the test goes on with the next request.
    ASSERT_TRUE(Run(send)) << step;
    const auto mirrored = Holdings(*gateway_->Inventory());
    // Without this check a request that moved nothing would pass, because an unchanged cache also
    // agrees with the backend.
    EXPECT_NE(mirrored, before) << step << " changed nothing in the cache";
    ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Stock().GetInventory(false, ok, fail); })) << step;
    EXPECT_EQ(Holdings(*gateway_->Inventory()), mirrored) << "after " << step;
  }
  // Sets the amount for each account instead of adding to it, and goes around the gateway, so the
  // cache shows the old number until the next Reload.
  void GiveEveryone(const std::string& code, int amount) {
    Drain();
    SQLite::Database raw((folder_.Path() / "world.db").string(), SQLite::OPEN_READWRITE);
    // SQLite needs the WHERE true here: after a bare SELECT ... FROM accounts, its parser would
    // take ON CONFLICT for the ON of a join.
    raw.exec("INSERT INTO currencies SELECT player_id, '" + code + "', " + std::to_string(amount) +
             " FROM accounts WHERE true ON CONFLICT(player_id, code) DO UPDATE SET amount = excluded.amount");
  }
  void Reload() {
    ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Stock().GetInventory(false, ok, fail); }));
  }
  // Copies the arena team into the other modes' slots of the signed-in user in memory. No request
  // is sent here, and the founder and the member each need it after their own first sign-in.
  void FieldArenaTeams() {
    UserModel& user = *gateway_->user;
    user.ArenaDefenceSlotInfo = user.ArenaSlotInfo;
    user.ArenaGuildSlotInfo = user.ArenaSlotInfo;
    user.TowerSlotInfo = user.ArenaSlotInfo;
    user.MineSlot1Info = user.ArenaSlotInfo;
  }
};

// One gateway plays two players in turn. Both sign in before the money is handed out, because
// GiveEveryone reaches just the accounts already in the table. The steps build on each other, so
// their order matters.
TEST_F(ModeMirrors, EveryRewardAndPriceTheGatewayAddsUpIsWhatTheBackendHolds) {
  SignInAs("member");
  SignInAs("founder");
  // Copied now, because gateway_->user stands for the member after the next sign-in, while the
  // like and both battles still have to name the founder.
  const std::string founderId = gateway_->user->BackendId;
  GiveEveryone("GE", 5000);
  GiveEveryone("GD", 100'000);
  // Brings the granted money into the cache. Otherwise the first comparison would find the grant
  // as a difference and blame it on founding the guild.
  Reload();
  FieldArenaTeams();

  ExpectMirrored("founding a guild",
                 [&](auto ok, auto fail) { gateway_->Guilds().GuildCreate("Lanterns", false, ok, fail); });
  ExpectMirrored("a donation", [&](auto ok, auto fail) { gateway_->Guilds().GuildDonate(1000, ok, fail); });
  ASSERT_TRUE(
      Run([&](auto ok, auto fail) { gateway_->ArenaBattles().SetArenaDefenceSlotCharacters(ok, fail); }));
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Mine().SetMineTeam(1, ok, fail); }));
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Mine().RefreshMine(true, ok, fail); }));

  SignInAs("member");
  FieldArenaTeams();
  // The join is written out to keep the refusal's reason, which Run reduces to a bool: an empty
  // text is success, "no answer" means that no callback came. EXPECT stands inside the lambda
  // because ASSERT cannot be used in a function that returns a value.
  ASSERT_EQ(
      [&] {
        std::optional<std::string> outcome;
        gateway_->Guilds().GuildJoin(
            founderId, [&] { outcome = ""; }, [&](const std::string& reason) { outcome = reason; });
        EXPECT_TRUE(Pump([&] { return outcome.has_value(); }));
        return outcome.value_or("no answer");
      }(),
      "");
  ExpectMirrored("a like",
                 [&](auto ok, auto fail) { gateway_->Guilds().GuildSendLikeToMember(founderId, ok, fail); });

  // A won arena battle puts the member on the board, whose place pays tokens by the hour.
  ASSERT_TRUE(
      Run([&](auto ok, auto fail) { gateway_->ArenaBattles().ReportArenaStart(founderId, ok, fail); }));
  ExpectMirrored("a won arena battle",
                 [&](auto ok, auto fail) { gateway_->ArenaBattles().ReportArenaEnd(true, ok, fail); });
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->ArenaBattles().RefreshArena(ok, fail); }));
  // One refresh came before the clock moves and one follows it, so the change that ExpectMirrored
  // demands spans 3 * 3600 = 10800 seconds.
  clock_.Advance(3 * 3600);
  ExpectMirrored("the arena's hourly tokens",
                 [&](auto ok, auto fail) { gateway_->ArenaBattles().RefreshArena(ok, fail); });

  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Tower().ReportTowerStart(1, ok, fail); }));
  ExpectMirrored("a tower floor",
                 [&](auto ok, auto fail) { gateway_->Tower().ReportTowerEnd(true, ok, fail); });

  // A mine battle against the founder's team on the floor above leaves a cooldown to buy off.
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Mine().SetMineTeam(1, ok, fail); }));
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Mine().RefreshMine(true, ok, fail); }));
  SignInAs("founder");
  // Each player's moves go through the same gateway, so moving the founder's team takes a sign-in
  // there and another one back.
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Mine().AdvanceMineWithNoBattle(1, ok, fail); }));
  SignInAs("member");
  ASSERT_TRUE(
      Run([&](auto ok, auto fail) { gateway_->Mine().ReportMineBattleStart(1, founderId, 1, ok, fail); }));
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Mine().ReportMineBattleEnd(false, ok, fail); }));
  ExpectMirrored("a bought-off mine cooldown",
                 [&](auto ok, auto fail) { gateway_->Mine().ResetMineBattleCooldown(ok, fail); });

  // The guild's week of battles pays each member once, through either refresh.
  gateway_->user->ArenaGuildSlotInfo = gateway_->user->ArenaSlotInfo;
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->GuildBattles().RefreshGuildArena(ok, fail); }));
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->GuildBattles().ReportGuildArenaStart(ok, fail); }));
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->GuildBattles().ReportGuildArenaEnd(900, ok, fail); }));
  // Eight days are longer than a week, so the guild's battle week has ended whatever weekday the
  // clock started on.
  clock_.Advance(8 * 86'400);
  // Starts the next comparison from the backend's numbers after the jump, so that a difference
  // belongs to the refresh alone.
  Reload();
  ExpectMirrored("the guild battle week",
                 [&](auto ok, auto fail) { gateway_->GuildBattles().RefreshGuildArena(ok, fail); });
  // The member has already had the week's pay, so the second path to it is tried with the founder,
  // who has not.
  SignInAs("founder");
  ExpectMirrored("the guild week through the guild's data",
                 [&](auto ok, auto fail) { gateway_->Guilds().GetGuildData(ok, fail); });
  ExpectMirrored("the mine's gems on retreat",
                 [&](auto ok, auto fail) { gateway_->Mine().RetreatMineTeam(1, ok, fail); });
}

}  // namespace
}  // namespace lumenfort
