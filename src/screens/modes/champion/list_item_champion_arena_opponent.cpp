/*
 * Shows one champion arena opponent: who they are, the first hero of each team of four, and the
 * summed power of all their heroes. UpdateEntity stores the team data, then sets the cover for
 * nobody, a known opponent or a known team. A click on the challenge button passes the stored data
 * to onChallenge unless the row is covered. Bind has to come first, as the labels and cells are
 * used without a check.
 */
#include "screens/modes/champion/list_item_champion_arena_opponent.h"

#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "screens/characters/cells/list_item_slot.h"

namespace lumenfort {

namespace {

constexpr std::string_view kSlotFile = "characters/slot_cell.xml";
constexpr std::size_t kPlacesPerTeam = 4;

}  // namespace

void ListItemChampionArenaOpponent::Bind(const engine::ui::Layout& layout) {
  ratingText_ = layout.Get<engine::ui::Label>("Rating");
  rankText_ = layout.Get<engine::ui::Label>("Rank");
  nameText_ = layout.Get<engine::ui::Label>("Name");
  serverNameText_ = layout.Get<engine::ui::Label>("Server Name");
  powerText_ = layout.Get<engine::ui::Label>("Power Value");
  cover_.Bind(layout);
  for (std::size_t i = 0; i < defenceTeamList_.size(); ++i) {
    engine::Node& node = layout.Find("Team Leader " + std::to_string(i + 1));
    auto& cell = node.AddComponent<ListItemSlot>();
    cell.Bind(engine::ui::Layout(std::string(kSlotFile), node));
    defenceTeamList_[i] = &cell;
  }
  layout.Get<engine::ui::Button>("Challenge Button").onClick.AddListener([this] {
    OnChallengebuttonClicked();
  });
}

// templeBuffValues and tables serve this call alone, while the team, the group buff and the
// temples are kept in members.
void ListItemChampionArenaOpponent::UpdateEntity(
    bool isAvail, int rating, int position, const std::string& name, Characters defenderCharacterList,
    int adventureGroupBuff, std::optional<TempleListModel> templeData, const std::string& serverName,
    std::span<const int> templeBuffValues, const BalanceTables* tables) {
  // Kept whatever is shown, for the challenge.
  defenderCharacterList_ = std::move(defenderCharacterList);
  adventureGroupBuff_ = adventureGroupBuff;
  templeData_ = std::move(templeData);
  // Leaves the labels and cells as they were, so PowerText still gives the previous opponent's
  // figure.
  if (!isAvail) {
    cover_.ShowNobody();
    return;
  }
  cover_.ShowWho();
  ratingText_->text = std::to_string(rating);
  rankText_->text = "#" + std::to_string(position);
  nameText_->text = name;
  serverNameText_->text = serverName;
  // Power cannot be worked out without tables, so the team then counts as unknown and stays under
  // the cover, which also blocks the challenge.
  const bool hasTeam = !defenderCharacterList_.empty() && tables;
  cover_.ShowTeam(hasTeam);
  std::int64_t power = 0;
  if (hasTeam) {
    const TeamBuffs buffs{.adventureGroupBuff = adventureGroupBuff_,
                          .temples = templeData_ ? &*templeData_ : nullptr,
                          .templeBuffValues = templeBuffValues};
    for (std::size_t i = 0; i < defenderCharacterList_.size(); ++i) {
      const CharacterPtr& hero = defenderCharacterList_[i];
      // Every hero adds to the power, so this has to come before the test that skips heroes
      // without a cell.
      if (hero) power += BuffedPower(*hero, buffs, *tables);
      // Each cell shows the first place of its team.
      if (i % kPlacesPerTeam != 0 || i / kPlacesPerTeam >= defenceTeamList_.size()) continue;
      // i = 4 gets here, as 4 % 4 = 0, and fills cell 4 / 4 = 1; i = 5 was skipped above.
      ListItemSlot& cell = *defenceTeamList_[i / kPlacesPerTeam];
      if (hero)
        cell.UpdateEntity(hero->CharacterId, hero->CharacterLevel(), hero->CharacterRank(),
                          hero->CharacterStar(), false, SlotType::NONE);
      else
        cell.UpdateEntity("", 0, 0, 0, true, SlotType::NONE);
    }
  }
  // Written without a team too, so the label then reads 0.
  powerText_->text = std::to_string(power);
}

void ListItemChampionArenaOpponent::OnChallengebuttonClicked() {
  if (IsCovered() || !onChallenge) return;
  onChallenge({.opponentIndex = opponentIndex,
               .defenderCharacterList = defenderCharacterList_,
               .adventureGroupBuff = adventureGroupBuff_,
               .templeData = templeData_});
}

bool ListItemChampionArenaOpponent::IsCovered() const {
  return cover_.IsCovered();
}
std::string ListItemChampionArenaOpponent::PowerText() const {
  return powerText_->text;
}
std::string ListItemChampionArenaOpponent::ServerNameText() const {
  return serverNameText_->text;
}

}  // namespace lumenfort
