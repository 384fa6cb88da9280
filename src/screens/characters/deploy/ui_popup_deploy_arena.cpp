/*
 * Runs the team popup for one team at a time and, against an opponent, draws the rival team beside
 * it. OpenWithValues keeps the opponent's heroes, buff and temple data in members, passes the
 * target to the base popup, then sets the texts and calls DrawOpponent. The team number is not
 * stored on its own: TeamNumber works it out from the target's dungeonIndex, so a step to another
 * team is a reopening with a changed target. OpenTeam hands the kept opponent data to the menu
 * together with that target. Bind has to run before an opening can draw anything.
 */
#include "screens/characters/deploy/ui_popup_deploy_arena.h"

#include "base/format.h"
#include "base/log.h"
#include "core/ui/popup_layout.h"
#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "rules/balance/balance_tables.h"
#include "screens/characters/cells/list_item_slot.h"

namespace lumenfort {

namespace {

constexpr std::string_view kSlotFile = "characters/slot_cell.xml";
constexpr int kTeamsPerSide = 3;
constexpr int kPlacesPerTeam = 4;

std::string Ui(std::string_view key) {
  return ShellText(LanguageDataType::UI, key);
}

}  // namespace

void UIPopupDeployArena::Bind(const engine::ui::Layout& layout) {
  UIPopupDeploy::Bind(layout);
  titleText_ = layout.Get<engine::ui::Label>("Title Text");
  partyText_ = layout.Get<engine::ui::Label>("Party Text");
  buttonText_ = layout.Get<engine::ui::Label>("Start Button/Label");
  opponentInfo_ = &layout.Find("Opponent Info");
  opponentText_ = layout.Get<engine::ui::Label>("Opponent Text");
  opponentPowerText_ = layout.Get<engine::ui::Label>("Opponent Power");
  backButtonTransform_ = &layout.Find("Back Button");
  layout.Get<engine::ui::Button>("Back Button").onClick.AddListener([this] { OnBackButtonClicked(); });
  BindCells<ListItemSlot>(layout, "Opponent Slot ", kSlotFile, opponentPartySlotInfoList_);
}

int UIPopupDeployArena::TeamNumber() const {
  return ChampionArenaTeamNumber(Target().dungeonIndex);
}

void UIPopupDeployArena::OpenWithValues(const DeployTarget& target, Characters defenderCharacterList,
                                        int opponentAdventureGroupBuff,
                                        std::optional<TempleListModel> opponentTempleData,
                                        std::function<void()> close) {
  // Read before the move below, which may leave the parameter empty. An empty list marks an
  // opening without an opponent.
  hasDefenders_ = !defenderCharacterList.empty();
  defenderCharacterList_ = std::move(defenderCharacterList);
  opponentAdventureGroupBuff_ = opponentAdventureGroupBuff;
  opponentTempleData_ = std::move(opponentTempleData);
  // Comes before the drawing because TeamNumber and DrawOpponent read the target back through
  // Target().
  UIPopupDeploy::OpenWithValues(target, std::move(close));
  // The label handles are empty until Bind has run; an opening before that keeps its values but
  // draws nothing here.
  if (!titleText_) return;

  const int team = TeamNumber();
  if (target.isChampionArena) {
    titleText_->text = Format(Ui("title_party_collocate_champion"), team);
    partyText_->text = Format(Ui("party_number"), team);
  } else {
    titleText_->text = Ui("title_party_collocate");
    partyText_->text = Ui("current_party");
  }
  // Team 1 has no earlier team to go back to, and team 3 has no next one, so its button confirms
  // instead.
  backButtonTransform_->SetActive(team != 1);
  buttonText_->text = Ui(team == kTeamsPerSide ? "button_confirm" : "button_next");
  opponentText_->text = Format(Ui("opponent_party_number"), team);
  DrawOpponent();
}

void UIPopupDeployArena::DrawOpponent() {
  if (!hasDefenders_) {
    opponentPowerText_->text.clear();
    opponentInfo_->SetActive(false);
    return;
  }
  const DeployCache cache = links.cache ? links.cache() : DeployCache{};
  std::int64_t power = 0;
  // The defenders come as one flat list, four entries a team: team 2 starts at (2 - 1) * 4 = 4 and
  // takes entries 4 to 7.
  const int first = (TeamNumber() - 1) * kPlacesPerTeam;
  for (int k = 0; k < kPlacesPerTeam; ++k) {
    ListItemSlot& slot = *opponentPartySlotInfoList_[static_cast<std::size_t>(k)];
    const std::size_t entry = static_cast<std::size_t>(first) + static_cast<std::size_t>(k);
    // A list that ends early and a null entry both count as an empty place, so the later places
    // still keep their position.
    const CharacterPtr hero = entry < defenderCharacterList_.size() ? defenderCharacterList_[entry] : nullptr;
    if (!hero) {
      slot.UpdateEntity("", 0, 0, 0, true, SlotType::NONE);
      continue;
    }
    // Without balance tables the heroes are still drawn, and the power stays 0.
    if (cache.balance) {
      // A hero whose power can't be worked out is logged and adds nothing to the sum; its slot and
      // the rest of the team are still drawn.
      try {
        power += hero->GetCurrentPowerWithBuffs(opponentAdventureGroupBuff_, 0,
                                                opponentTempleData_ ? &*opponentTempleData_ : nullptr,
                                                cache.templeBuffValues, *cache.balance);
      } catch (const BalanceError& error) {
        Log::Error("UIPopupDeployArena.OpenWithValues: {}", error.what());
      }
    }
    slot.UpdateEntity(hero->CharacterId, hero->CharacterLevel(), hero->CharacterRank(), hero->CharacterStar(),
                      false, SlotType::NONE);
  }
  opponentPowerText_->text = std::to_string(power);
  opponentInfo_->SetActive(true);
}

void UIPopupDeployArena::OnBattleStartButtonClicked() {
  // Outside the champion arena there is just one team, so the base popup's action applies.
  if (!Target().isChampionArena) return UIPopupDeploy::OnBattleStartButtonClicked();
  if (!links.menu || !CanStart()) return;
  const int team = TeamNumber();
  // Teams 1 and 2 only lead on to the next team; the save or the fight below is reached from team
  // 3 alone.
  if (team < kTeamsPerSide) return OpenTeam(team + 1);
  if (Target().additionalInfo.IsDefence) {
    links.menu->SetChampionDefenceTeam();
    Close();
  } else {
    links.menu->ChampionArenaStart(Target().floorIndex);
  }
}

void UIPopupDeployArena::OnBackButtonClicked() {
  const int team = TeamNumber();
  if (team == 1) return;
  OpenTeam(team - 1);
}

void UIPopupDeployArena::OpenTeam(int teamNumber) {
  // Checked before the close, since without the menu nothing could open the popup again.
  if (!links.menu) return;
  // A copy, so the fields other than dungeonIndex carry over and the change leaves the current
  // target as it is.
  DeployTarget next = Target();
  next.dungeonIndex = teamNumber;
  const ArenaDeployOpponent opponent{.defenderCharacterList = defenderCharacterList_,
                                     .adventureGroupBuff = opponentAdventureGroupBuff_,
                                     .templeData = opponentTempleData_};
  // The close gives way to the opening at once, so the popup stays up with its one background.
  Close();
  links.menu->ShowCharacterDeployForArena(next, opponent);
}

std::string UIPopupDeployArena::OpponentPowerText() const {
  return opponentPowerText_->text;
}

bool UIPopupDeployArena::IsOpponentShown() const {
  return opponentInfo_->IsActiveSelf();
}

bool UIPopupDeployArena::IsBackShown() const {
  return backButtonTransform_->IsActiveSelf();
}

std::string UIPopupDeployArena::ButtonText() const {
  return buttonText_->text;
}

std::string UIPopupDeployArena::TitleText() const {
  return titleText_->text;
}

}  // namespace lumenfort
