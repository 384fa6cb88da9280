#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "outgame/views/team_views.h"
#include "screens/characters/cells/character_cell_links.h"
#include "screens/characters/deploy/deploy_links.h"
#include "screens/characters/deploy/deploy_rules.h"

namespace lumenfort::engine::ui {
class Button;
class Dropdown;
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class ListItemCharacterSimple;
class ListItemSlot;

// The team popup of every battle mode but the champion arena's three teams: the four places of the team
// being formed, the front-most at the right, with the team's power; below them the player's heroes,
// filtered by row and sorted by level, power, rank or stars, each put in or taken out with a tap. The gold
// action starts the mode's battle, or saves the arena's defence team or a mine team. The popup never edits
// a team itself: every change goes through the controller's team editor, which redraws it.
class UIPopupDeploy : public virtual DeployView {
 public:
  DeployLinks links;
  // Survives closing and reopening.
  int positionType = kAllPositions;
  // Re-read from the preference store at every opening.
  int arrangeType = 0;
  std::function<void()> onClose;

  void Bind(const engine::ui::Layout& layout);

  // Refuses: the popup needs its mode.
  void Open() override;
  void OpenWithValues(const DeployTarget& target, std::function<void()> onClose) override;
  void Refresh() override;
  bool Close() override;

  void OnBattleStartButtonClicked() override;
  void OnAllButtonClicked() { OnPositionButtonClicked(kAllPositions); }
  void OnFrontButtonClicked() { OnPositionButtonClicked(0); }
  void OnMidButtonClicked() { OnPositionButtonClicked(1); }
  void OnRareButtonClicked() { OnPositionButtonClicked(2); }
  void OnArrangeDropDown(int id);

  SlotType GetSlotTypeToUse() const { return SlotTypeOf(target_); }
  bool CheckSelectedCharacterId(const std::string& id) const;

  const DeployTarget& Target() const override { return target_; }
  bool IsTowerBattle() const { return target_.isTowerBattle; }
  bool IsMineBattle() const { return target_.isMineBattle; }
  bool IsGuildRaid() const { return target_.isGuildRaid; }
  bool IsGuildArena() const { return target_.isGuildArena; }
  bool IsArena() const { return target_.isArena; }
  bool IsChampionArena() const { return target_.isChampionArena; }

  const std::vector<engine::Handle<ListItemCharacterSimple>>& Candidates() const { return candidates_; }
  const std::array<engine::Handle<ListItemSlot>, 4>& PartySlots() const { return partySlotInfoList_; }
  std::string PowerText() const;
  bool CanStart() const;
  // The line the empty candidate list shows; empty while it lists heroes.
  std::string EmptyListText() const;

 private:
  // Forwards the cells' team edits to the menu.
  class CellMenu final : public CharacterCellMenu {
   public:
    explicit CellMenu(UIPopupDeploy& popup) : popup_(popup) {}
    void PutSlot(const std::string& characterId, SlotType slotType) override;
    void RemoveSlot(const std::string& characterId, SlotType slotType) override;
    void ShowHeroInfo(const std::string&) override {}
    void ShowLockCharacterInfoPopup(const std::string&) override {}
    void UnlockCharacter(const std::string&) override {}
    void AskYesNo(const std::string&, Action) override {}

   private:
    UIPopupDeploy& popup_;
  };

  void OnPositionButtonClicked(int position);
  void RefreshWithArrange(const DeployCache& cache, int positionType, int arrangeType);
  void CurrentPartySlotRefresh(const DeployCache& cache);
  // The members of the team being edited, in battle order.
  Characters PartyMembers(const DeployCache& cache) const;
  std::vector<std::string> LeftOut(const DeployCache& cache) const;
  void ShowPositionFilter();
  CharacterCellLinks CellLinks(const DeployCache& cache);

  DeployTarget target_;
  CellMenu cellMenu_{*this};
  engine::Handle<engine::Node> ownedCharacterListParentTransform_;
  engine::Handle<engine::Node> listItemCharacterSimpleTemplate_;
  engine::Handle<engine::ui::Label> emptyListText_;
  engine::Handle<engine::ui::Dropdown> arrangeDropDown_;
  std::array<engine::Handle<ListItemSlot>, 4> partySlotInfoList_;
  std::array<engine::Handle<engine::ui::Button>, 4> positionButtons_;
  engine::Handle<engine::ui::Label> curentPartyPowerText_;
  engine::Handle<engine::ui::Button> battleStartButton_;
  engine::Handle<engine::ui::Label> battleStartText_;
  std::vector<engine::Handle<ListItemCharacterSimple>> candidates_;
};

}  // namespace lumenfort
