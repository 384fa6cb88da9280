/*
 * Fills the guild battle panel and its opponent rows from the hall's cache. Bind creates the row
 * components and must come before Link and the opponent redraw, which dereference the row handles.
 * RefreshGuildBattle is the full redraw: it runs the opponent and team power redraws, then writes
 * the guild's figures and the daily limit. The power redraw also runs alone when a row reports
 * that its deploy popup has closed. Each step asks for the cache anew, so nothing read from it is
 * held between calls.
 */
#include "screens/guild/guild_battle_tab.h"

#include "base/format.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "screens/guild/guild_rows.h"
#include "screens/guild/guild_rules.h"
#include "screens/guild/ui_popup_guild.h"
#include "screens/modes/dungeon/dungeon_texts.h"

namespace lumenfort {

namespace {

constexpr std::string_view kOpponentRowFile = "guild/opponent_row.xml";

}  // namespace

void GuildBattleTab::Bind(const engine::ui::Layout& layout) {
  for (std::size_t i = 0; i < opponentList_.size(); ++i) {
    engine::Node& cell = layout.Find(Format("Opponents/Opponent {0}", i + 1));
    auto& row = cell.AddComponent<ListItemGuildArenaOpponent>();
    // The index counts from 0 although the node name counts from 1: "Opponent 1" gets index 0, its
    // position in ArenaOpponentList.
    row.opponentIndex = static_cast<int>(i);
    row.Bind(engine::ui::Layout(std::string(kOpponentRowFile), cell));
    opponentList_[i] = &row;
  }
  layout.Get<engine::ui::Button>("Opponent Refresh Button").onClick.AddListener([this] {
    OnGuildBattleOpponentRefreshButtonClicked();
  });
}

void GuildBattleTab::Link() {
  for (auto& row : opponentList_) {
    row->links = hall_.links;
    // The hall may be gone by the time the popup closes, so the callback holds a handle and tests
    // it instead of capturing this tab.
    row->onDeployClosed = [handle = engine::Handle<UIPopupGuild>(&hall_)] {
      if (UIPopupGuild* guild = handle.Get()) guild->RefreshGuildArenaTotalPower();
    };
  }
}

void GuildBattleTab::RefreshGuildBattle() {
  if (!IsLinked()) return;
  RefreshOpponentList();
  RefreshGuildArenaTotalPower();
  const GuildCache cache = Cache();
  // The opponents and the team power above are redrawn even without a guild; only the figures
  // below need one.
  if (!cache.guild) return;
  const GuildModel& guild = *cache.guild;
  const engine::ui::Layout layout = Shown();
  layout.Get<engine::ui::Label>("Battle Guild Name").text = guild.GuildName;
  layout.Get<engine::ui::Label>("Battle Guild Rank").text = RankText("#{0}", guild.Position, guild.Score);
  layout.Get<engine::ui::Label>("Battle Guild Score").text = std::to_string(guild.Score);
  engine::ui::Label& availability = layout.Get<engine::ui::Label>("Battle Availability");
  engine::ui::Button& refresh = layout.Get<engine::ui::Button>("Opponent Refresh Button");
  // One label serves both cases: the entries left out of the daily maximum, or, at zero, the time
  // of the daily reset. Zero also locks the opponent refresh.
  if (guild.DailyLimitLeft != 0) {
    availability.text =
        Format(UiText("arena_availability_info_now"), guild.DailyLimitLeft, guild.DailyLimitMaxCount);
    refresh.interactable = true;
  } else {
    availability.text =
        Format(UiText("time_daily_reset"), DailyResetTime(Menu() ? Menu()->UtcOffsetSeconds() : 0));
    refresh.interactable = false;
  }
  hall_.ApplyTabButtonRule(cache);
  if (Menu()) Menu()->ShowDialogue("guild_arena_01");
}

void GuildBattleTab::RefreshOpponentList() {
  if (!IsLinked()) return;
  const GuildCache cache = Cache();
  // Stands in for the opponent list when there is no guild. It is a named local because the
  // reference bound next must stay valid through the loop.
  const std::vector<LeaderboardParticipantModel> none;
  const auto& opponents = cache.guild ? cache.guild->ArenaOpponentList : none;
  for (std::size_t i = 0; i < opponentList_.size(); ++i) {
    ListItemGuildArenaOpponent& row = *opponentList_[i];
    row.links = hall_.links;
    // Rows past the end of the list are blanked, so no earlier opponent stays on show: with two
    // opponents, the row at index 2 is cleared. Entries beyond the third are not drawn.
    if (i >= opponents.size()) {
      row.UpdateEntity(false, 0, 0, "", "", nullptr, 0, 0, nullptr);
      continue;
    }
    const LeaderboardParticipantModel& entry = opponents[i];
    // The adventure group level is doubled here just as in RefreshGuildArenaTotalPower, so both
    // sides' powers rest on the same buff; change them together. Absent temple data is passed as
    // null.
    row.UpdateEntity(true, entry.GuildPosition, entry.GuildScore, entry.GuildName,
                     entry.NickNameWithoutTail(), &entry.CharacterInstanceList, entry.AdventureGroupLevel * 2,
                     entry.GuildLevel, entry.TempleData ? &*entry.TempleData : nullptr);
  }
  Shown().Find("Opponents Empty").SetActive(opponents.empty());
}

// Adds up the buffed power of the heroes in the four guild arena slots. Empty slots and heroes not
// in the inventory add nothing, so powers of 100 and 250 with two empty slots show 350. Without a
// user, inventory or balance tables the label shows 0, and a missing guild counts as guild level
// 0.
void GuildBattleTab::RefreshGuildArenaTotalPower() {
  if (!IsLinked()) return;
  const GuildCache cache = Cache();
  int power = 0;
  if (cache.user && cache.inventory && cache.balance) {
    const CharacterSlotModel& team = cache.user->ArenaGuildSlotInfo;
    for (const std::string* id : {&team.Slot1, &team.Slot2, &team.Slot3, &team.Slot4}) {
      if (id->empty()) continue;
      if (const CharacterPtr hero = cache.inventory->GetPurchasedCharacterInfo(*id))
        power += hero->GetCurrentPowerWithBuffs(cache.adventureGroupLevel * 2,
                                                cache.guild ? cache.guild->GuildLevel : 0, cache.temples,
                                                cache.templeBuffValues, *cache.balance);
    }
  }
  // Written as the opponents' powers beside it are.
  Shown().Get<engine::ui::Label>("My Party Power").text = std::to_string(power);
}

void GuildBattleTab::OnGuildBattleOpponentRefreshButtonClicked() {
  const GuildCache cache = Cache();
  if (Menu() && cache.guild && !cache.guild->ArenaOpponentList.empty()) Menu()->RefreshGuildArenaOpponent();
}

}  // namespace lumenfort
