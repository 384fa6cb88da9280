/*
 * Runs the guild calls a player can make: founding, joining, applying, administering, liking,
 * donating and chatting. A handler that changes a guild loads or builds it as a working copy,
 * edits that JSON and writes it back whole with Save; a broken rule throws a Refusal. A guild is
 * stored under its master's player id, so the role check is a comparison of ids. Membership and
 * applications are each kept twice, in the guild and in the player's own data, and both sides have
 * to change together.
 */
#include <algorithm>

#include "backend/economy/day_turn.h"
#include "backend/economy/reward_grants.h"
#include "backend/errors.h"
#include "backend/guild/guild_seasons.h"
#include "backend/guild/guild_store.h"
#include "backend/guild/rival_guilds.h"
#include "backend/leaderboards.h"
#include "backend/scripts/script.h"
#include "backend/storage/accounts.h"
#include "base/json.h"
#include "base/utf8.h"

namespace lumenfort::backend {
namespace {

// --- Membership and administration. A player's guild is the read-only "guild_id"; the guilds they have
// asked to join are "apply_guild_list"; "last_guild_leave_timestamp" starts the wait before a new guild. ---

constexpr int kMaxIdUnits = 64;
constexpr int kMinNameUnits = 3;
constexpr int kMaxNameUnits = 16;
constexpr int kMaxNoticeUnits = 100;
constexpr int kMaxMessageUnits = 100;
constexpr std::size_t kMaxApplications = 5;
constexpr std::size_t kMaxApplicants = 30;
constexpr std::size_t kRecommended = 10;
constexpr std::int64_t kDefaultFoundingGems = 500;
// The exp for the next level is answered as level times this, so a level 3 guild is shown 300,000.
constexpr std::int64_t kExpPerLevel = 100'000;
constexpr int kLikesPerDay = 5;
constexpr std::int64_t kFeathersPerLike = 2;
constexpr std::int64_t kSecondsPerHour = 3600;

const std::string kGuildKey = "guild_id";
const std::string kLeaveKey = "last_guild_leave_timestamp";

// The list goes out as JSON text inside the answer, not as nested JSON, and the member, applicant
// and guild lists do the same.
std::string ApplicationsText(PlayerStore& player) {
  return DumpJson(Json{{"ApplyGuildList", Applications(player)}});
}

std::int64_t Level(const Json& guild, const Title& title) {
  return GuildLevel(guild, title);
}

// A member or applicant row as the guild screens read it; the day counts read 0 once their day is over.
Json PersonRow(SQLite::Database& connection, const std::string& id, const Json& counts, std::int64_t now) {
  PlayerStore person(connection, id);
  Json row = {{"Id", id},
              {"Name", Accounts(connection).DisplayName(id)},
              {"Level", person.Number(DataStore::kReadOnly, "level", 1)}};
  for (const char* key : {"Score", "LastTimeStamp", "TotalDonate", "RaidScore", "ScoreCount",
                          "ScoreTimeStamp", "RaidCount", "RaidTimeStamp"})
    row[key] = counts.value(key, std::int64_t{0});
  // ScoreTimeStamp and RaidTimeStamp hold day numbers, not seconds, so they compare directly with
  // DayOf. Only the copy in the row is reset; the stored counts stay as they are.
  const std::int64_t today = DayOf(now);
  if (row["ScoreTimeStamp"] != today) row["ScoreCount"] = 0;
  if (row["RaidTimeStamp"] != today) row["RaidCount"] = 0;
  return row;
}

std::string MemberListText(SQLite::Database& connection, const Json& guild, std::int64_t now) {
  Json rows = Json::array();
  for (const auto& [id, counts] : guild["members"].items())
    rows.push_back(PersonRow(connection, id, counts, now));
  return DumpJson(Json{{"GuildMemberList", rows}});
}

std::string ApplicantListText(SQLite::Database& connection, const Json& guild, std::int64_t now) {
  Json rows = Json::array();
  for (const Json& id : guild["applicants"])
    rows.push_back(PersonRow(connection, id.get<std::string>(), Json::object(), now));
  return DumpJson(Json{{"ApplicantList", rows}});
}

// A guild id with a working copy of the guild's JSON. Changes to the copy reach the store only
// through Save, so a handler that throws first leaves the stored guild without them.
struct Held {
  std::string id;
  Json guild;
};

// The player's guild, where the rivals among its members have lived through the time since last seen, and
// rivals without a guild have asked to join.
Held RequireGuild(ScriptCall& call) {
  const std::string id = GuildOf(call.player);
  GuildStore store(call.player.Connection());
  auto guild = store.Find(id);
  if (!guild) throw Refusal("not_in_guild");
  // The chat result is kept in a variable so that LetRivalsApply still runs when rivals have
  // chatted; with the calls joined by || the other way round, it would be skipped. One save covers
  // both, so even a call that only reads can write the guild.
  const bool chatted = LetRivalsChat(call.player.Connection(), id, *guild, call.now);
  if (LetRivalsApply(call.player.Connection(), id, *guild, call.now) || chatted) store.Save(id, *guild);
  return {id, std::move(*guild)};
}

// Every action of the master's checks the role first.
Held RequireMaster(ScriptCall& call) {
  Held held = RequireGuild(call);
  // The guild's id is the master's player id, so no separate role is stored.
  if (held.id != call.player.Id()) throw Refusal("not_master");
  return held;
}

void Save(ScriptCall& call, const Held& held) {
  GuildStore(call.player.Connection()).Save(held.id, held.guild);
}

// Takes a player into a guild with room: their applications elsewhere are withdrawn.
void AddMember(ScriptCall& call, Held& held, const std::string& playerId) {
  // Checked before TakeIntoGuild so that a full guild refuses before the player's data is touched.
  // The caller still has to Save the guild afterwards.
  if (held.guild["members"].size() >= kGuildMaxMembers) throw Refusal("guild_full");
  TakeIntoGuild(call.player.Connection(), held.id, held.guild, playerId, call.now);
}

// Drops the member's whole row, counts and donation total included, and starts the wait for a new
// guild whether they left or were kicked. The leaver's own data is written at once but the guild
// only in the working copy, so the caller must Save.
void RemoveMember(ScriptCall& call, Held& held, const std::string& playerId) {
  held.guild["members"].erase(playerId);
  PlayerStore leaver(call.player.Connection(), playerId);
  leaver.SetData(DataStore::kReadOnly, kGuildKey, "");
  leaver.SetData(DataStore::kReadOnly, kLeaveKey, std::to_string(call.now));
}

void RequireFreeToJoin(ScriptCall& call) {
  if (!GuildOf(call.player).empty()) throw Refusal("already_in_guild");
  // Without a stored leave time this reads 0 and there is nothing to wait for. Having left at
  // 10,000 with a wait of 3,600, a player is refused at 13,599 and let through at 13,600.
  const std::int64_t left = call.player.Number(DataStore::kReadOnly, kLeaveKey, 0);
  if (left > 0 && call.now < left + call.title.settings.GuildReJoinCoolTime) throw Refusal("rejoin_wait");
}

std::string GuildName(ScriptCall& call) {
  std::string name = call.arguments.Text("guildName", kMaxNameUnits);
  if (Utf16Length(name) < kMinNameUnits) throw Refusal("name_too_short");
  return name;
}

Json GuildCreate(ScriptCall& call) {
  const std::string name = GuildName(call);
  const bool isPrivate = call.arguments.Flag("isPrivate");
  RequireFreeToJoin(call);
  if (GuildStore(call.player.Connection()).IdOfName(name)) throw Refusal("name_taken");
  const std::int64_t price =
      TitleJson(call.title, "guild_create_price", Json(kDefaultFoundingGems)).get<std::int64_t>();
  call.player.AddCurrency("GE", -price);
  // The founder's id becomes the guild's id and so makes them master. The member list starts empty
  // and they come in through AddMember like anyone else, which is why GuildDelete sees a guild of
  // one when only the master is left.
  Held held{call.player.Id(),
            {{"name", name},
             {"isPrivate", isPrivate},
             {"notice", ""},
             {"exp", 0},
             {"members", Json::object()},
             {"applicants", Json::array()},
             {"messages", Json::array()}}};
  AddMember(call, held, call.player.Id());
  Save(call, held);
  return {{"guildId", held.id},
          {"memberList", MemberListText(call.player.Connection(), held.guild, call.now)},
          {"currentGemCount", call.player.Currency("GE")}};
}

// The master dissolves the guild once alone in it.
Json GuildDelete(ScriptCall& call) {
  Held held = RequireMaster(call);
  if (held.guild["members"].size() > 1) throw Refusal("guild_has_members");
  // Applicants lose the guild's id from their own lists; left there, it would go on using up one
  // of their five applications.
  for (const Json& applicant : held.guild["applicants"]) {
    PlayerStore person(call.player.Connection(), applicant.get<std::string>());
    std::vector<std::string> applied = Applications(person);
    std::erase(applied, held.id);
    SetApplications(person, applied);
  }
  // Only the membership is cleared. Unlike RemoveMember this writes no leave time, so dissolving a
  // guild starts no wait.
  call.player.SetData(DataStore::kReadOnly, kGuildKey, "");
  if (held.guild.contains("board"))
    Leaderboards(call.player.Connection()).Remove(held.guild["board"], held.id);
  GuildStore(call.player.Connection()).Remove(held.id);
  return Json::object();
}

// The guild moves to the new master's id: every member's guild and every applicant's application follow.
Json GuildMasterTransfer(ScriptCall& call) {
  const std::string newMaster = call.arguments.Text("newGuildMasterId", kMaxIdUnits);
  Held held = RequireMaster(call);
  if (newMaster == held.id || !held.guild["members"].contains(newMaster)) throw Refusal("not_a_member");
  SQLite::Database& connection = call.player.Connection();
  // The old master is in this list too and stays on as an ordinary member under the new id.
  for (const auto& [id, counts] : held.guild["members"].items())
    PlayerStore(connection, id).SetData(DataStore::kReadOnly, kGuildKey, newMaster);
  for (const Json& applicant : held.guild["applicants"]) {
    PlayerStore person(connection, applicant.get<std::string>());
    std::vector<std::string> applied = Applications(person);
    std::ranges::replace(applied, held.id, newMaster);
    SetApplications(person, applied);
  }
  if (held.guild.contains("board")) {
    Leaderboards boards(connection);
    boards.Remove(held.guild["board"], held.id);
    boards.SetValue(held.guild["board"], newMaster, held.guild.value("score", std::int64_t{0}));
  }
  GuildStore store(connection);
  // Removed before it is saved under the new id, so the store at no point holds the same guild
  // twice.
  store.Remove(held.id);
  store.Save(newMaster, held.guild);
  return {{"guildId", newMaster}};
}

Json GuildPrivateSet(ScriptCall& call) {
  const bool isPrivate = call.arguments.Flag("isPrivate");
  Held held = RequireMaster(call);
  // Decides between GuildJoin and PrivateGuildJoin from now on. Applicants already listed stay
  // there, and GuildApplicantAccept takes them whatever this flag says.
  held.guild["isPrivate"] = isPrivate;
  Save(call, held);
  return Json::object();
}

// Accepting and refusing both go through here, so the master can act only on players in the
// guild's own list.
std::string RequireApplicant(ScriptCall& call, const Held& held) {
  std::string applicant = call.arguments.Text("applicantId", kMaxIdUnits);
  const Json& applicants = held.guild["applicants"];
  if (std::ranges::find(applicants, Json(applicant)) == applicants.end()) throw Refusal("not_an_applicant");
  return applicant;
}

Json GuildApplicantAccept(ScriptCall& call) {
  Held held = RequireMaster(call);
  const std::string applicant = RequireApplicant(call, held);
  PlayerStore person(call.player.Connection(), applicant);
  // Checked against the applicant's own data, because taking in someone who belongs elsewhere
  // would leave them in two member lists.
  if (!GuildOf(person).empty()) throw Refusal("applicant_in_guild");
  AddMember(call, held, applicant);
  Save(call, held);
  return {{"applicantList", ApplicantListText(call.player.Connection(), held.guild, call.now)},
          {"memberList", MemberListText(call.player.Connection(), held.guild, call.now)}};
}

Json GuildApplicantRefuse(ScriptCall& call) {
  Held held = RequireMaster(call);
  const std::string applicant = RequireApplicant(call, held);
  // WithdrawApplication clears the guild's side and the lines below it the player's. With only one
  // of them done, the player would still count as applying, or the guild would still list them.
  WithdrawApplication(held.guild, applicant);
  PlayerStore person(call.player.Connection(), applicant);
  std::vector<std::string> applied = Applications(person);
  std::erase(applied, held.id);
  SetApplications(person, applied);
  Save(call, held);
  return {{"applicantList", ApplicantListText(call.player.Connection(), held.guild, call.now)}};
}

Json GetGuildApplicantList(ScriptCall& call) {
  const Held held = RequireMaster(call);
  return {{"applicantList", ApplicantListText(call.player.Connection(), held.guild, call.now)}};
}

Json KickGuildMember(ScriptCall& call) {
  const std::string member = call.arguments.Text("memberId", kMaxIdUnits);
  Held held = RequireMaster(call);
  // The master can't be kicked, because the guild's id is their own.
  if (member == held.id || !held.guild["members"].contains(member)) throw Refusal("not_a_member");
  RemoveMember(call, held, member);
  Save(call, held);
  return {{"memberList", MemberListText(call.player.Connection(), held.guild, call.now)}};
}

Json GuildNoticeUpdate(ScriptCall& call) {
  const std::string notice = call.arguments.Text("content", kMaxNoticeUnits);
  Held held = RequireMaster(call);
  held.guild["notice"] = notice;
  Save(call, held);
  return Json::object();
}

// A guild as the lists to join show it, with its place from 0 on its battle board (-1 while unranked).
Json RecommendationRow(SQLite::Database& connection, const std::string& id, const Json& guild) {
  int ranking = -1;
  if (guild.contains("board")) {
    Leaderboards boards(connection);
    if (boards.Value(guild["board"], id)) ranking = boards.Position(guild["board"], id);
  }
  return {{"GuildId", id},
          {"GuildNotice", guild.value("notice", "")},
          {"GuildName", guild.value("name", "")},
          {"GuildRanking", ranking},
          {"GuildScore", guild.value("score", 0)},
          {"IsPrivate", guild.value("isPrivate", false)},
          {"GuildMemberCount", guild["members"].size()}};
}

Json GetGuildWithId(ScriptCall& call) {
  const std::string guildId = call.arguments.Text("guildId", kMaxIdUnits);
  // An unknown id answers with an empty list, not a refusal, and the player needs no guild of
  // their own to look one up.
  Json rows = Json::array();
  if (const auto guild = GuildStore(call.player.Connection()).Find(guildId))
    rows.push_back(RecommendationRow(call.player.Connection(), guildId, *guild));
  return {{"guildList", DumpJson(Json{{"GuildList", rows}})},
          {"applyGuildList", ApplicationsText(call.player)}};
}

Json GuildJoin(ScriptCall& call) {
  const std::string guildId = call.arguments.Text("guildId", kMaxIdUnits);
  RequireFreeToJoin(call);
  auto guild = GuildStore(call.player.Connection()).Find(guildId);
  if (!guild) throw Refusal("guild_not_found");
  if (guild->value("isPrivate", false)) throw Refusal("guild_is_private");
  Held held{guildId, std::move(*guild)};
  AddMember(call, held, call.player.Id());
  Save(call, held);
  return {{"guildName", held.guild["name"]},
          {"guildId", held.id},
          {"memberList", MemberListText(call.player.Connection(), held.guild, call.now)},
          {"guildLevel", Level(held.guild, call.title)},
          {"guildExp", held.guild.value("exp", 0)},
          {"guildNextExp", Level(held.guild, call.title) * kExpPerLevel},
          {"notice", held.guild.value("notice", "")},
          {"dailyLimitLikeLeft", kLikesPerDay},
          {"dailyLimitDonateLeft", call.title.settings.LimitGuildDonate}};
}

// An application to a private guild, which its master accepts or refuses later.
Json PrivateGuildJoin(ScriptCall& call) {
  const std::string guildId = call.arguments.Text("guildId", kMaxIdUnits);
  RequireFreeToJoin(call);
  GuildStore store(call.player.Connection());
  auto guild = store.Find(guildId);
  if (!guild) throw Refusal("guild_not_found");
  // Only a private guild's master answers applications; an open guild is joined directly.
  if (!guild->value("isPrivate", false)) throw Refusal("guild_is_public");
  std::vector<std::string> applied = Applications(call.player);
  if (std::ranges::find(applied, guildId) != applied.end()) throw Refusal("already_applied");
  if (applied.size() >= kMaxApplications) throw Refusal("too_many_applications");
  Json& applicants = (*guild)["applicants"];
  if (applicants.size() >= kMaxApplicants) throw Refusal("guild_full");
  applicants.push_back(call.player.Id());
  (*guild)[kAskedHoursKey][call.player.Id()] = call.now / kSecondsPerHour;
  store.Save(guildId, *guild);
  applied.push_back(guildId);
  SetApplications(call.player, applied);
  return {{"applyGuildList", ApplicationsText(call.player)}};
}

Json GuildLeave(ScriptCall& call) {
  Held held = RequireGuild(call);
  // The guild is stored under the master's id, so the master hands it over with
  // GuildMasterTransfer or dissolves it with GuildDelete instead.
  if (held.id == call.player.Id()) throw Refusal("master_cannot_leave");
  RemoveMember(call, held, call.player.Id());
  Save(call, held);
  return {{"lastGuildLeaveTimeStamp", call.now}};
}

// Guilds with room, open ones first.
Json GetGuildRecommendation(ScriptCall& call) {
  const std::string own = GuildOf(call.player);
  GuildStore store(call.player.Connection());
  std::vector<Json> rows;
  // One more than needed is asked for, because the player's own guild may be among them: 11 less
  // their own leaves 10. When it isn't, the size check drops the eleventh.
  for (const std::string& id : store.WithRoom(kRecommended + 1)) {
    if (id != own && rows.size() < kRecommended)
      rows.push_back(RecommendationRow(call.player.Connection(), id, *store.Find(id)));
  }
  return {{"myGuildId", own},
          {"guildList", DumpJson(Json{{"GuildList", rows}})},
          {"applyGuildList", ApplicationsText(call.player)}};
}

// --- The guild as a whole, likes, donations and chat. Each member's daily likes and donations are counted
// in their row with the day they were made. ---

int LeftToday(const Json& row, const std::string& key, int perDay, std::int64_t now) {
  // The default of -1 is no real day, so a row without the key counts as unused. With 3 likes made
  // today and 5 allowed, 2 are left; with the same 3 made yesterday, 5 are. A limit lowered after
  // the counting can give a negative number, so callers test for <= 0.
  return row.value(key + "Day", std::int64_t{-1}) == DayOf(now) ? perDay - row.value(key, 0) : perDay;
}
// Checks no limit, so LeftToday has to be asked first. The first use of a new day starts again at
// 1 whatever the old count was.
void CountToday(Json& row, const std::string& key, std::int64_t now) {
  const bool today = row.value(key + "Day", std::int64_t{-1}) == DayOf(now);
  row[key] = (today ? row.value(key, 0) : 0) + 1;
  row[key + "Day"] = DayOf(now);
}

// Gives a reference into the working copy, creating the row if there is none, and marks the member
// as seen, in hours, not seconds. The mark lasts only if the caller then saves.
Json& OwnRow(ScriptCall& call, Held& held) {
  Json& row = held.guild["members"][call.player.Id()];
  row["LastTimeStamp"] = call.now / kSecondsPerHour;
  return row;
}

Json GetGuildDataAndReward(ScriptCall& call) {
  // Seasons are closed before the guild is loaded. The Save further down writes the whole guild,
  // so an older copy would overwrite anything the closing had changed in it.
  CloseEndedGuildSeasons(call.player.Connection(), call.now);
  Held held = RequireGuild(call);
  Json& row = OwnRow(call, held);
  const int likes = LeftToday(row, "likes", kLikesPerDay, call.now);
  const int donations = LeftToday(row, "donations", call.title.settings.LimitGuildDonate, call.now);
  Save(call, held);
  // The week's result is the base and the guild's fields are laid over it; on a shared key the
  // guild's value wins.
  Json answer = CollectLastWeek(call.player, held.guild);
  answer.update(Json{{"guildName", held.guild["name"]},
                     {"guildId", held.id},
                     {"memberList", MemberListText(call.player.Connection(), held.guild, call.now)},
                     {"applicantList", ApplicantListText(call.player.Connection(), held.guild, call.now)},
                     {"guildLevel", Level(held.guild, call.title)},
                     {"guildExp", held.guild.value("exp", 0)},
                     {"guildNextExp", Level(held.guild, call.title) * kExpPerLevel},
                     {"isPrivate", held.guild.value("isPrivate", false)},
                     {"notice", held.guild.value("notice", "")},
                     {"dailyLimitLikeLeft", likes},
                     {"dailyLimitDonateLeft", donations},
                     {"serverTimeStamp", call.now},
                     {"lastGuildLeaveTimeStamp", call.player.Number(DataStore::kReadOnly, kLeaveKey, 0)}});
  return answer;
}

Json GuildSendLikeToMember(ScriptCall& call) {
  const std::string member = call.arguments.Text("memberId", kMaxIdUnits);
  Held held = RequireGuild(call);
  if (member == call.player.Id() || !held.guild["members"].contains(member)) throw Refusal("not_a_member");
  Json& row = OwnRow(call, held);
  if (LeftToday(row, "likes", kLikesPerDay, call.now) <= 0) throw Refusal("exceeded_daily_limit");
  CountToday(row, "likes", call.now);
  // The sender is paid, and the liked member's row isn't touched: five likes bring the sender ten
  // feathers.
  call.player.AddCurrency("FE", kFeathersPerLike);
  Save(call, held);
  return {{"addedFeather", kFeathersPerLike}};
}

Json GuildDonate(ScriptCall& call) {
  // The lower bound of 1 matters, since a negative amount would add currency and take away guild
  // exp below.
  const std::int64_t amount =
      call.arguments.Integer("donateAmount", 1, call.title.settings.MaxGuildDonateValue);
  Held held = RequireGuild(call);
  Json& row = OwnRow(call, held);
  if (LeftToday(row, "donations", call.title.settings.LimitGuildDonate, call.now) <= 0)
    throw Refusal("exceeded_daily_limit");
  // Counts donations, not their size; the amount goes into TotalDonate, which carries on from day
  // to day.
  CountToday(row, "donations", call.now);
  row["TotalDonate"] = row.value("TotalDonate", std::int64_t{0}) + amount;
  call.player.AddCurrency("GD", -amount);
  // Each unit given adds one exp, and the level is asked for only after this, from the updated
  // guild.
  held.guild["exp"] = held.guild.value("exp", std::int64_t{0}) + amount;
  Save(call, held);
  return {{"guildLevel", Level(held.guild, call.title)},
          {"guildExp", held.guild["exp"]},
          {"guildNextExp", Level(held.guild, call.title) * kExpPerLevel}};
}

Json GuildMessageRefresh(ScriptCall& call) {
  // RequireGuild lets rivals chat before this reads, so an ordinary refresh can already bring new
  // lines.
  const Held held = RequireGuild(call);
  return {{"messageRecord", DumpJson(held.guild["messages"])}, {"serverTimeStamp", call.now}};
}

// A chat line is kept as written; the oldest go once the chat is full.
Json GuildMessageAdd(ScriptCall& call) {
  const std::string message = call.arguments.Text("message", kMaxMessageUnits);
  Held held = RequireGuild(call);
  Json& messages = held.guild["messages"];
  // The name is stored with the line, so a later change of name leaves old lines as they were.
  messages.push_back({{"Id", call.player.Id()},
                      {"Name", Accounts(call.player.Connection()).DisplayName(call.player.Id())},
                      {"Message", message},
                      {"TimeStamp", call.now}});
  if (messages.size() > kGuildKeptMessages) messages.erase(messages.begin());
  // Called only to mark the member as seen; the returned row isn't needed.
  OwnRow(call, held);
  Save(call, held);
  return {{"messageRecord", DumpJson(messages)}};
}

}  // namespace

void AddGuildScripts(ScriptRegistry& registry) {
  registry.Add("guildCreate", GuildCreate);
  registry.Add("guildDelete", GuildDelete);
  registry.Add("guildMasterTransfer", GuildMasterTransfer);
  registry.Add("guildPrivateSet", GuildPrivateSet);
  registry.Add("guildApplicantAccept", GuildApplicantAccept);
  registry.Add("guildApplicantRefuse", GuildApplicantRefuse);
  registry.Add("getGuildApplicantList", GetGuildApplicantList);
  registry.Add("kickGuildMember", KickGuildMember);
  registry.Add("guildNoticeUpdate", GuildNoticeUpdate);
  registry.Add("getGuildWithId", GetGuildWithId);
  registry.Add("guildJoin", GuildJoin);
  registry.Add("privateGuildJoin", PrivateGuildJoin);
  registry.Add("guildLeave", GuildLeave);
  registry.Add("getGuildRecommendation", GetGuildRecommendation);
  registry.Add("getGuildDataAndReward", GetGuildDataAndReward);
  registry.Add("guildSendLikeToMember", GuildSendLikeToMember);
  registry.Add("guildDonate", GuildDonate);
  registry.Add("guildMessageRefresh", GuildMessageRefresh);
  registry.Add("guildMessageAdd", GuildMessageAdd);
}

}  // namespace lumenfort::backend
