/*
 * Runs the guild's scripts on the backend, from founding and joining to applicants, donations and
 * messages, and keeps the gateway's cached guild and inventory in step with the answers. Changes
 * to the cache happen in the success handlers, so a refused request alters nothing. Member and
 * applicant lists are taken whole from the answer, while a few counters, such as gold given or
 * likes left, are adjusted locally. An empty guild id stands for having no guild: deleting and
 * leaving set it, and GetGuildData reports it as a failure.
 */
#include "net/gateway/guild_requests.h"

#include "base/json.h"
#include "net/gateway/script_request.h"
#include "net/gateway/server_network_manager.h"

namespace lumenfort {
namespace {

// Used by GuildJoin and GetGuildData when the answer names no experience goal. GuildDonate does
// not fall back on it, because there the key is required.
constexpr int kDefaultGuildNextExp = 100000;
// Every write of the stored applicant count goes through this key, and so must any new one, or the
// count read elsewhere goes stale.
const std::string kApplicantCountKey = "applicant_list_count";

// Hands the key back so that the check can sit inside the read itself, as in
// result.Text(Required(result, "guildId")). A missing key throws DataFault before the read takes
// place.
std::string Required(const ScriptResult& result, const std::string& key) {
  if (!result.Has(key)) throw DataFault("the answer lacks \"" + key + "\"");
  return key;
}

// A missing key is a fault, but a key that is present without nested text is read as an empty
// object. The caller's old record is then replaced, not kept.
template <typename Record>
Record RequiredRecord(const ScriptResult& result, const std::string& key) {
  const auto text = result.Nested(Required(result, key));
  return FromJsonText<Record>(text.value_or("{}"));
}

// Without the key, the record passed in keeps its contents. With it, the record is replaced as a
// whole and not merged.
template <typename Record>
void OptionalRecord(const ScriptResult& result, const std::string& key, Record& into) {
  if (const auto text = result.Nested(key)) into = FromJsonText<Record>(*text);
}

// Turns the JSON arguments into text here, so callers pass a Json value. Left out, the request
// carries no arguments at all.
ScriptCall Call(const std::string& script, const std::string& method, const std::string& label,
                std::optional<Json> arguments = std::nullopt) {
  return {.script = script,
          .arguments = arguments ? std::optional(DumpJson(*arguments)) : std::nullopt,
          .entryLine = "ServerNetworkManager." + method,
          .label = label};
}

}  // namespace

void GuildRequests::GuildCreate(const std::string& guildName, bool isPrivate, Reply<> onSuccess,
                                Reply<> onFailure) {
  ScriptCall call = Call("guildCreate", "GuildCreate", "Guild Create",
                         Json{{"guildName", guildName}, {"isPrivate", isPrivate}});
  call.noResultLine = "ServerNetworkManager.guildCreate: No json result exists";
  RunScript(
      gateway_, std::move(call),
      [this, guildName, isPrivate, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        // Name, privacy and master are filled from the call and the player, since only the id, the
        // members and the gems are read from the answer.
        GuildModel& guild = *gateway_.guild;
        guild.GuildId = result.Text(Required(result, "guildId"));
        guild.GuildMemberData = RequiredRecord<GuildMemberListModel>(result, "memberList");
        // The answer gives the gems left after the founding, so the count is replaced. Weekly
        // rewards, in contrast, are amounts to add.
        if (result.Has("currentGemCount")) gateway_.inventory->Gem = result.Int("currentGemCount");
        guild.GuildName = guildName;
        guild.GuildMasterId = gateway_.user->BackendId;
        guild.IsPrivate = isPrivate;  // a private guild must not read as open after founding
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

void GuildRequests::GuildDelete(Reply<> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_, Call("guildDelete", "GuildDelete", "Guild Delete"),
      [this, onSuccess = std::move(onSuccess)](const ScriptResult&) {
        GuildModel& guild = *gateway_.guild;
        // The ids and texts are emptied together with the lists, so nothing of the deleted guild
        // can be shown as current. The empty id is what marks the player as being without a guild.
        guild.GuildId = guild.GuildName = guild.GuildMasterId = guild.Notice = "";
        guild.GuildMemberData = {};
        guild.ApplicantData = {};
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

void GuildRequests::GuildMasterTransfer(const std::string& newGuildMasterId, Reply<> onSuccess,
                                        Reply<> onFailure) {
  RunScript(
      gateway_,
      Call("guildMasterTransfer", "GuildMasterTransfer", "Guild Master Transfer",
           Json{{"newGuildMasterId", newGuildMasterId}}),
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        GuildModel& guild = *gateway_.guild;
        // One answered value becomes both the guild's id and its master's id, so a transfer can
        // change the id of the guild itself. Any guild id copied before this call has to be read
        // again afterwards.
        guild.GuildId = guild.GuildMasterId = result.Text(Required(result, "guildId"));
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

// The cached setting follows only after the backend has agreed, and takes the value that was sent,
// as the answer is not read.
void GuildRequests::GuildPrviateSet(bool isPrivate, Reply<> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_,
      Call("guildPrivateSet", "GuildPrviateSet", "Guild Prviate Set", Json{{"isPrivate", isPrivate}}),
      [this, isPrivate, onSuccess = std::move(onSuccess)](const ScriptResult&) {
        gateway_.guild->IsPrivate = isPrivate;
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

void GuildRequests::GuildApplicantAccept(const std::string& applicantId, Reply<> onSuccess,
                                         Reply<> onFailure) {
  RunScript(
      gateway_,
      Call("guildApplicantAccept", "GuildApplicantAccept", "Guild Applicant Accept",
           Json{{"applicantId", applicantId}}),
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        // Accepting moves someone from one list to the other, so both are required in the answer
        // and both are replaced. The stored count is written along with the applicants to keep the
        // two equal.
        GuildModel& guild = *gateway_.guild;
        guild.ApplicantData = RequiredRecord<ApplicantListModel>(result, "applicantList");
        gateway_.Services().SetPreferenceInt(kApplicantCountKey,
                                             std::ssize(guild.ApplicantData.ApplicantList));
        guild.GuildMemberData = RequiredRecord<GuildMemberListModel>(result, "memberList");
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

namespace {

// The refusal and the list read share one answer: the applicants as they now stand.
std::function<void(const ScriptResult&)> ReadApplicants(ServerNetworkManager& gateway, Reply<> onSuccess) {
  // The handler holds the gateway by reference, so the gateway must outlive the request. It owns
  // onSuccess, which runs last, when the list and the stored count already agree.
  return [&gateway, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
    GuildModel& guild = *gateway.guild;
    guild.ApplicantData = RequiredRecord<ApplicantListModel>(result, "applicantList");
    // Kept as a number: the guild hall compares it with the applicants it shows.
    gateway.Services().SetPreferenceInt(kApplicantCountKey, std::ssize(guild.ApplicantData.ApplicantList));
    onSuccess();
  };
}

}  // namespace

// The refused applicant is not removed from the cached list by hand; the list in the answer takes
// its place, which also picks up applications made in the meantime.
void GuildRequests::GuildApplicantRefuse(const std::string& applicantId, Reply<> onSuccess,
                                         Reply<> onFailure) {
  RunScript(gateway_,
            Call("guildApplicantRefuse", "GuildApplicantRefuse", "Guild Applicant Refuse",
                 Json{{"applicantId", applicantId}}),
            ReadApplicants(gateway_, std::move(onSuccess)), DropReason(std::move(onFailure)));
}

void GuildRequests::GetGuildApplicantList(Reply<> onSuccess, Reply<> onFailure) {
  RunScript(gateway_, Call("getGuildApplicantList", "GetGuildApplicantList", "Get Guild ApplicantList"),
            ReadApplicants(gateway_, std::move(onSuccess)), DropReason(std::move(onFailure)));
}

void GuildRequests::KickGuildMember(const std::string& memberId, Reply<> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_, Call("kickGuildMember", "KickGuildMember", "Kick Guild Member", Json{{"memberId", memberId}}),
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        // The backend's list replaces the cached one, so the kicked member disappears together
        // with any other change since the last read. An answer without the list throws, and the
        // old members stay.
        gateway_.guild->GuildMemberData = RequiredRecord<GuildMemberListModel>(result, "memberList");
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

void GuildRequests::UpdateGuildNotice(const std::string& content, Reply<> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_,
      Call("guildNoticeUpdate", "UpdateGuildNotice", "Update Guild Notice", Json{{"content", content}}),
      [this, content, onSuccess = std::move(onSuccess)](const ScriptResult&) {
        // The handler keeps its own copy of the text, because the caller's string may be gone when
        // the answer arrives. The notice changes only after the backend has accepted it.
        gateway_.guild->Notice = content;
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

void GuildRequests::GetGuildWithId(const std::string& guildId, Reply<> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_, Call("getGuildWithId", "GetGuildWithId", "Get Guild With Id", Json{{"guildId", guildId}}),
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        GuildModel& guild = *gateway_.guild;
        // The guilds found go into the same field that GetGuildRecommendation fills, so a search
        // replaces the recommendations on show. The list is required here but optional there, and
        // the applications are optional in both.
        guild.RecommendGuildInfo = RequiredRecord<RecommendationGuildListModel>(result, "guildList");
        OptionalRecord(result, "applyGuildList", guild.ApplyGuildInfo);
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

// The backend's reason for a refusal is passed on to the caller, as in PrivateGuildJoin; the other
// requests here drop it.
void GuildRequests::GuildJoin(const std::string& guildId, Reply<> onSuccess, Reply<std::string> onFailure) {
  RunScript(
      gateway_, Call("guildJoin", "GuildJoin", "Guild Join", Json{{"guildId", guildId}}),
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        GuildModel& guild = *gateway_.guild;
        guild.GuildName = result.Text(Required(result, "guildName"));
        // As after a transfer, the guild's id also serves as the id of its master.
        guild.GuildId = guild.GuildMasterId = result.Text(Required(result, "guildId"));
        guild.GuildMemberData = RequiredRecord<GuildMemberListModel>(result, "memberList");
        // Two kinds of fallback: level, experience and goal start afresh at 1, 0 and 100000, so
        // the numbers of an earlier guild cannot linger, while the notice and the daily limits
        // keep their cached values when the answer leaves them out.
        guild.GuildLevel = result.Int("guildLevel", 1);
        guild.GuildExp = result.Int("guildExp", 0);
        guild.GuildNextExp = result.Int("guildNextExp", kDefaultGuildNextExp);
        guild.Notice = result.Text("notice", guild.Notice);
        guild.DailyLimitLikeLeft = result.Int("dailyLimitLikeLeft", guild.DailyLimitLikeLeft);
        guild.DailyLimitDonateLeft = result.Int("dailyLimitDonateLeft", guild.DailyLimitDonateLeft);
        onSuccess();
      },
      std::move(onFailure));
}

void GuildRequests::PrivateGuildJoin(const std::string& guildId, Reply<> onSuccess,
                                     Reply<std::string> onFailure) {
  RunScript(
      gateway_,
      Call("privateGuildJoin", "PrivateGuildJoin", "Private Guild Join", Json{{"guildId", guildId}}),
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        // This only files an application. The list of guilds applied to is renewed, while the
        // guild id and members stay unchanged, so success does not mean that the player now
        // belongs to the guild.
        gateway_.guild->ApplyGuildInfo = RequiredRecord<ApplyGuildListModel>(result, "applyGuildList");
        onSuccess();
      },
      std::move(onFailure));
}

void GuildRequests::LeaveGuild(Reply<> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_, Call("guildLeave", "LeaveGuild", "Leave Guild"),
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        GuildModel& guild = *gateway_.guild;
        // The time of leaving comes from the backend; if the answer has none, the earlier time is
        // kept. It is the same field that GetGuildData refreshes.
        guild.LastLeaveGuildTimeStamp = result.Int("lastGuildLeaveTimeStamp", guild.LastLeaveGuildTimeStamp);
        guild.GuildId = guild.GuildName = guild.GuildMasterId = guild.Notice = "";
        // The score belongs to the guild just left and must not be shown for a player without one.
        guild.Score = 0;
        guild.GuildMemberData = {};
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

void GuildRequests::GetGuildRecommendation(Reply<> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_, Call("getGuildRecommendation", "GetGuildRecommendation", "Get Guild Recommendation"),
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        GuildModel& guild = *gateway_.guild;
        // This read can also correct the player's own guild: if the backend names one, its id
        // replaces the cached id, and otherwise the cached id stays. Only the id is set, so
        // GetGuildData is needed for the name and members.
        guild.GuildId = result.Text("myGuildId", guild.GuildId);
        OptionalRecord(result, "guildList", guild.RecommendGuildInfo);
        OptionalRecord(result, "applyGuildList", guild.ApplyGuildInfo);
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

void GuildRequests::GetGuildData(Reply<int, int, int, int> onSuccess, Reply<> onFailure) {
  // Copied before onFailure is moved into the success handler, which needs it for an answer with
  // an empty guild id. Both ways of failing therefore reach the same caller.
  auto onError = DropReason(onFailure);
  RunScript(
      gateway_, Call("getGuildDataAndReward", "GetGuildData", "Get Guild Data"),
      [this, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const ScriptResult& result) {
        GuildModel& guild = *gateway_.guild;
        guild.GuildName = result.Text(Required(result, "guildName"));
        guild.GuildId = guild.GuildMasterId = result.Text(Required(result, "guildId"));
        guild.GuildMemberData = RequiredRecord<GuildMemberListModel>(result, "memberList");
        guild.ApplicantData = RequiredRecord<ApplicantListModel>(result, "applicantList");
        // The same fallbacks as in GuildJoin: growth values get fixed defaults, and the settings
        // and limits after them keep what is cached.
        guild.GuildLevel = result.Int("guildLevel", 1);
        guild.GuildExp = result.Int("guildExp", 0);
        guild.GuildNextExp = result.Int("guildNextExp", kDefaultGuildNextExp);
        guild.IsPrivate = result.Flag("isPrivate", guild.IsPrivate);
        guild.Notice = result.Text("notice", guild.Notice);
        guild.DailyLimitLikeLeft = result.Int("dailyLimitLikeLeft", guild.DailyLimitLikeLeft);
        guild.DailyLimitDonateLeft = result.Int("dailyLimitDonateLeft", guild.DailyLimitDonateLeft);
        // Last week's place is counted from 1 for the caller, with 0 for none: an answered 2
        // becomes 3, and a missing key gives 0.
        const int position = result.Has("lastWeekPosition") ? result.Int("lastWeekPosition") + 1 : 0;
        const int score = result.Int("lastWeekScore");
        const int tokens = result.Int("lastWeekRewardToken");
        const int gems = result.Int("lastWeekRewardGem");
        // Rewards are added to the inventory by this read, so the amounts passed to onSuccess are
        // for display and must not be credited again.
        gateway_.inventory->GuildToken += tokens;
        gateway_.inventory->Gem += gems;
        guild.CurrentServerTimeStamp = result.Int("serverTimeStamp", guild.CurrentServerTimeStamp);
        guild.LastLeaveGuildTimeStamp = result.Int("lastGuildLeaveTimeStamp", guild.LastLeaveGuildTimeStamp);
        // The key must be present, but its text may be empty, which means the player has no guild.
        // The caller then gets onFailure, after the cached guild and the inventory have taken over
        // the answer.
        if (guild.GuildId.empty()) {
          onFailure();
          return;
        }
        onSuccess(position, score, tokens, gems);
      },
      std::move(onError));
}

// Log entries of this request carry the name SendLikeGuildMember, not the name of this method,
// which matters when searching the log.
void GuildRequests::GuildSendLikeToMember(const std::string& memberId, Reply<> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_,
      {.script = "guildSendLikeToMember",
       .arguments = DumpJson(Json{{"memberId", memberId}}),
       .entryLine = "ServerNetworkManager.SendLikeGuildMember",
       .label = "Send Like Guild Member"},
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        // The feathers gained are decided by the backend, while the likes left are counted down by
        // one here. The next GetGuildData or GuildJoin answer that names the limit overrides this
        // local count.
        gateway_.inventory->Feather += result.Int("addedFeather");
        --gateway_.guild->DailyLimitLikeLeft;
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

void GuildRequests::GuildDonate(int donateAmount, Reply<> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_, Call("guildDonate", "GuildDonate", "Guild Donate", Json{{"donateAmount", donateAmount}}),
      [this, donateAmount, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        GuildModel& guild = *gateway_.guild;
        // The required keys are read before the payment is booked, so an answer that lacks one
        // throws before any gold is taken from the cached inventory.
        guild.GuildLevel = result.Int(Required(result, "guildLevel"));
        guild.GuildExp = result.Int(Required(result, "guildExp"));
        guild.GuildNextExp = result.Int(Required(result, "guildNextExp"));
        // The answer is not read for the cost or the member list, so both are worked out here.
        // Donating 1000 with 5000 gold, 3 donations left and 200 given so far leaves 4000 gold, 2
        // donations and a total of 1200.
        gateway_.inventory->Gold -= donateAmount;
        --guild.DailyLimitDonateLeft;
        auto& rows = guild.GuildMemberData.GuildMemberList;
        const auto own = std::ranges::find(rows, gateway_.user->BackendId, &GuildMemberModel::Id);
        // The player's own row is found by backend id. If the cached list has no such row, only
        // the total is skipped; the gold and the limit have already been adjusted.
        if (own != rows.end()) own->TotalDonate += donateAmount;
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

void GuildRequests::RefreshGuildMessage(Reply<> onSuccess, Reply<> onFailure) {
  // The label is left empty because this request sets its result line directly, as AddGuildMessage
  // does.
  ScriptCall call = Call("guildMessageRefresh", "RefreshGuildMessage", "");
  call.resultLine = "Refresh Guild Message: ";
  RunScript(
      gateway_, std::move(call),
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        GuildModel& guild = *gateway_.guild;
        // An answer without messages keeps those already cached, so a refresh never empties the
        // chat by omission. The server time is renewed alongside them and likewise kept if
        // missing.
        OptionalRecord(result, "messageRecord", guild.GuildMessageList);
        guild.CurrentServerTimeStamp = result.Int("serverTimeStamp", guild.CurrentServerTimeStamp);
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

void GuildRequests::AddGuildMessage(const std::string& message, Reply<> onSuccess, Reply<> onFailure) {
  ScriptCall call = Call("guildMessageAdd", "AddGuildMessage", "", Json{{"message", message}});
  call.resultLine = "Add Guild Message: ";
  RunScript(
      gateway_, std::move(call),
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        // The new message is not appended locally. It shows up through the record in the answer,
        // which also brings what others wrote since the last refresh; without that record the
        // cached messages stay as they are.
        OptionalRecord(result, "messageRecord", gateway_.guild->GuildMessageList);
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

}  // namespace lumenfort
