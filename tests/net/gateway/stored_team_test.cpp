// Reading another player's stored team, and the sub-stars that travel with the player's own.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/json.h"
#include "net/gateway/gateway_fixture.h"
#include "net/gateway/script_request.h"
#include "net/gateway/stored_team.h"
#include "rules/balance/balance_tables.h"

namespace lumenfort {
namespace {

// Builds server replies by hand and passes them straight to ReadStoredTeam, so each test controls
// every record. The login in SetUp provides the gateway, and the owned heroes that the last test
// changes.
class StoredTeamTest : public GatewayTest {
 protected:
  void SetUp() override { ASSERT_EQ(Login(), ""); }

  // A record as the server stores an owned hero: the given level and sub-star in its growth.
  static Json Record(const std::string& id, int level = 1, int subStar = 0) {
    // Doubled braces are how fmt writes a literal brace. The sub-star fills the first gap and the
    // level the second, the reverse of the parameters: level 30 with sub-star 0 gives "SubStar":0
    // and "Level":30.
    const std::string growth =
        fmt::format(R"({{"Star":1,"SubStar":{},"Rank":0,"Level":{},"Exp":0}})", subStar, level);
    return {{"instanceId", "i-" + id},
            {"itemId", "character_" + id},
            {"displayName", id},
            {"customData", {{"GrowthInfo", growth}}}};
  }
  std::optional<StoredTeam> Read(const Json& records, int places, const Json& extra = Json::object()) {
    Json result = extra;
    // The records travel as JSON text within the reply, not as a nested array. They are set after
    // extra is copied, so they replace any slotItemList that extra contains.
    result["slotItemList"] = DumpJson(records);
    return ReadStoredTeam(*gateway_, ScriptResult(result), places);
  }
  static std::vector<std::string> Ids(const StoredTeam& team) {
    std::vector<std::string> ids;
    // Cuts the ten characters of "character_", so "character_017" becomes "017". An id shorter
    // than ten characters would throw.
    for (const CharacterPtr& character : team.instanceList) ids.push_back(character->CharacterId.substr(10));
    return ids;
  }
};

TEST_F(StoredTeamTest, AReplyOfAnotherSizeOrWithAnEmptyRecordFails) {
  const Json four = Json::array({Record("001"), Record("002"), Record("003"), Record("004")});
  // Each reply breaks one condition: a record too few, one too many, a null record, four records
  // where twelve are asked for, and an item id that names no known hero.
  const std::vector<std::pair<Json, int>> refused = {
      {Json::array({Record("001"), Record("002"), Record("003")}), 4},
      {Json::array({Record("001"), Record("002"), Record("003"), Record("004"), Record("005")}), 4},
      {Json::array({Record("001"), nullptr, Record("003"), Record("004")}), 4},
      {four, 12},
      {Json::array({Record("001"), Record("002"), Record("003"), Json{{"itemId", "character_999"}}}), 4},
  };
  for (const auto& [records, places] : refused) EXPECT_FALSE(Read(records, places)) << records.dump();
  EXPECT_FALSE(ReadStoredTeam(*gateway_, ScriptResult(Json::object()), 4));
  // The same four records pass when four places are asked for, so the refusals above come from the
  // size or the odd record and not from how Record builds them.
  ASSERT_TRUE(Read(four, 4));
}

TEST_F(StoredTeamTest, SubStarsApplyByStoredPlaceWithinZeroToThree) {
  // Every hero starts at sub-star 1, so a place left alone reads 1 and differs from an applied 0.
  const Json four =
      Json::array({Record("001", 1, 1), Record("002", 1, 1), Record("003", 1, 1), Record("004", 1, 1)});
  // In the first case 3 and 2 are applied, while -1 and 4 lie outside the range and leave the 1. A
  // list shorter than the team changes only the places it names.
  const std::vector<std::pair<std::string, std::vector<int>>> cases = {
      {"[3,-1,4,2]", {3, 1, 1, 2}}, {"[1]", {1, 1, 1, 1}}, {"[0]", {0, 1, 1, 1}}, {"", {1, 1, 1, 1}}};
  for (const auto& [subStars, expected] : cases) {
    const auto team = Read(four, 4, {{"subStars", subStars}});
    ASSERT_TRUE(team);
    std::vector<int> applied;
    for (const std::string id : {"001", "002", "003", "004"}) {
      // The team is reordered while it is read, so each hero is looked up by id to bring the
      // results back into stored order.
      const auto found =
          std::ranges::find(team->instanceList, "character_" + id, &CharacterInstanceModel::CharacterId);
      applied.push_back((*found)->CharacterSubStar());
    }
    EXPECT_EQ(applied, expected) << subStars;
  }
}

TEST_F(StoredTeamTest, EachTeamIsOrderedFrontToRearAndTheSturdierFirst) {
  // Two rear heroes, a front one and a centre one; the second rear hero is the sturdier.
  const auto team = Read(Json::array({Record("017", 1), Record("018", 30), Record("001"), Record("009")}), 4,
                         {{"adventureGroupLevel", 7}, {"templeData", ""}});
  ASSERT_TRUE(team);
  EXPECT_THAT(Ids(*team), ::testing::ElementsAre("001", "009", "018", "017"));
  EXPECT_EQ(team->adventureGroupLevel, 7);
  EXPECT_FALSE(team->templeData);
  EXPECT_EQ(team->serverId, "");

  Json twelve = Json::array();
  for (const std::string id :
       {"001", "002", "003", "004", "017", "018", "019", "001", "009", "010", "011", "012"})
    twelve.push_back(Record(id));
  const auto teams = Read(twelve, 12, {{"serverId", "03"}});
  ASSERT_TRUE(teams);
  // Twelve records are three teams of four, each ordered by itself. Hero 001 is stored last in the
  // second team and moves to index 4, that team's first place.
  EXPECT_EQ(Ids(*teams)[4], "001") << "the front hero of the second team leads the second team only";
  EXPECT_EQ(teams->serverId, "03");
}

TEST_F(StoredTeamTest, TheSubStarTextListsThePlacesInOrder) {
  const Characters& owned = gateway_->Inventory()->PurchasedCharacterList;
  ASSERT_GE(owned.size(), 4u);
  const std::vector<int> subStars = {0, 2, 1, 3};
  CharacterSlotModel team;
  std::array<std::string*, 4> places = {&team.Slot1, &team.Slot2, &team.Slot3, &team.Slot4};
  for (int place = 0; place < 4; ++place) {
    // The reference is to the live inventory, so this changes the very heroes whose sub-stars
    // BuildSlotSubStars looks up by the ids placed in the team.
    owned[place]->SetCharacterSubStar(subStars[place]);
    *places[place] = owned[place]->CharacterId;
  }
  EXPECT_EQ(BuildSlotSubStars(*gateway_, PlacesOf(team)), "[0,2,1,3]");
  team.Slot2 = "";
  EXPECT_EQ(BuildSlotSubStars(*gateway_, PlacesOf(team)), "[0,0,1,3]");
  team.Slot2 = "character_999";
  // An id that is not among the owned heroes yields no text at all, rather than a list with a gap.
  EXPECT_FALSE(BuildSlotSubStars(*gateway_, PlacesOf(team)));
}

}  // namespace
}  // namespace lumenfort
