/*
 * Shows the heroes a player may place in a team beside the four panel cells, with the team's power
 * and the button that starts the battle or saves the team. Bind finds the controls, then the owner
 * sets the links, and OpenWithValues stores the target and draws. Refresh takes the cache anew and
 * redraws the list, the panel and the tabs from it. Choices made in a cell go through CellMenu to
 * the linked menu; the popup itself changes the cached team only to clear heroes stationed in the
 * mine.
 */
#include "screens/characters/deploy/ui_popup_deploy.h"

#include <limits>

#include "base/log.h"
#include "core/ui/popup_layout.h"
#include "core/ui/shell_services.h"
#include "engine/device/preferences.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "outgame/team_editor.h"
#include "rules/balance/balance_tables.h"
#include "rules/models/guild_models.h"
#include "rules/models/inventory_model.h"
#include "rules/models/shop_models.h"
#include "rules/models/user_model.h"
#include "screens/characters/cells/list_item_character_simple.h"
#include "screens/characters/cells/list_item_slot.h"
#include "screens/home/button_labels.h"

namespace lumenfort {

namespace {

constexpr std::string_view kCandidateFile = "characters/character_simple_cell.xml";
constexpr std::string_view kSlotFile = "characters/slot_cell.xml";
// The arrange type is stored under this name, so renaming it loses the player's last choice.
constexpr std::string_view kArrangeTypeKey = "arrange_type";

// The row filter tabs, in the order of the positions they show, all rows first.
constexpr std::array<std::string_view, 4> kPositionButtons = {"All Button", "Front Button", "Centre Button",
                                                              "Rear Button"};
constexpr std::string_view kTabPicture = "ui/tab";
constexpr std::string_view kTabSelectedPicture = "ui/tab_selected";
constexpr engine::Color kTabText{255, 255, 255, 255};
constexpr engine::Color kTabSelectedText{58, 44, 34, 255};

// What the empty list says, by why it is empty.
std::string EmptyReason(EmptyCandidates empty, DeployMode mode) {
  // An empty text for None is what makes RefreshWithArrange hide the label.
  switch (empty) {
    case EmptyCandidates::None: return {};
    case EmptyCandidates::NoHeroes: return ShellText(LanguageDataType::UI, "deploy_no_heroes");
    case EmptyCandidates::NoHeroOfThisRow: return ShellText(LanguageDataType::UI, "deploy_no_heroes_here");
    case EmptyCandidates::AllBusy:
      // Only this case looks at the mode, since what keeps a hero busy differs: a raid already
      // fought, a place in the mine, or a place in another team.
      switch (mode) {
        case DeployMode::GuildRaid: return ShellText(LanguageDataType::UI, "deploy_all_heroes_raided");
        case DeployMode::Mine: return ShellText(LanguageDataType::UI, "deploy_all_heroes_in_mine");
        default: return ShellText(LanguageDataType::UI, "deploy_all_heroes_placed");
      }
  }
  return {};
}

// The modes whose gold action saves the team instead of starting a battle.
bool SavesTeam(DeployMode mode) {
  return mode == DeployMode::ArenaDefence || mode == DeployMode::Mine ||
         mode == DeployMode::ChampionArenaDefence;
}

}  // namespace

// The menu is looked up at the moment of the call, so cells can be bound before the popup's links
// are set and follow them if they change. Without a menu the choice is dropped.
void UIPopupDeploy::CellMenu::PutSlot(const std::string& characterId, SlotType slotType) {
  if (popup_.links.menu) popup_.links.menu->PutSlot(characterId, slotType);
}

void UIPopupDeploy::CellMenu::RemoveSlot(const std::string& characterId, SlotType slotType) {
  if (popup_.links.menu) popup_.links.menu->RemoveSlot(characterId, slotType);
}

// Must run before the popup opens: Refresh returns early without the list's parent node, and the
// later steps use these controls unchecked.
void UIPopupDeploy::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  ownedCharacterListParentTransform_ = &layout.Find("Candidate Cells");
  listItemCharacterSimpleTemplate_ = &layout.Find("Candidate Template");
  // The template stays hidden and serves only to be copied; RefreshWithArrange switches each copy
  // on.
  listItemCharacterSimpleTemplate_->SetActive(false);
  emptyListText_ = layout.Get<engine::ui::Label>("Empty List Text");
  arrangeDropDown_ = layout.Get<engine::ui::Dropdown>("Arrange Dropdown");
  arrangeDropDown_->onChanged.AddListener([this](int id) { OnArrangeDropDown(id); });
  for (std::size_t i = 0; i < partySlotInfoList_.size(); ++i) {
    auto& slot = BindCell<ListItemSlot>(layout, "Party Slot " + std::to_string(i + 1), kSlotFile);
    // Only the menu is known at this point. The inventory and the tables reach the slot with each
    // refresh.
    slot.links.menu = &cellMenu_;
    partySlotInfoList_[i] = &slot;
  }
  for (std::size_t i = 0; i < positionButtons_.size(); ++i) {
    positionButtons_[i] = layout.Get<engine::ui::Button>(kPositionButtons[i]);
    // Tab 0 filters by -1, which is all rows, and tabs 1 to 3 by rows 0 to 2. ShowPositionFilter
    // uses the same shift.
    positionButtons_[i]->onClick.AddListener(
        [this, position = static_cast<int>(i) - 1] { OnPositionButtonClicked(position); });
  }
  curentPartyPowerText_ = layout.Get<engine::ui::Label>("Power Value");
  battleStartButton_ = layout.Get<engine::ui::Button>("Start Button");
  battleStartButton_->onClick.AddListener([this] { OnBattleStartButtonClicked(); });
  battleStartText_ = layout.Get<engine::ui::Label>("Start Button/Label");
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
}

// Opens nothing, because without a target there is no mode to draw. Callers go through
// OpenWithValues.
void UIPopupDeploy::Open() {
  Log::Warning("UIPopupCollocate shouldn't be open without parameters");
}

void UIPopupDeploy::OpenWithValues(const DeployTarget& target, std::function<void()> close) {
  // The base popup opens first, since Refresh does nothing while the node is inactive.
  UIPopup::Open();
  target_ = target;
  onClose = std::move(close);
  // With nothing stored, the arrange type keeps the value it already has.
  if (const engine::Preferences* preferences = ShellPreferences();
      preferences && preferences->Has(kArrangeTypeKey)) {
    const auto stored = preferences->GetInt(kArrangeTypeKey);
    // A stored number that does not fit an int becomes -1, which leaves the list in catalogue
    // order. One that fits but names no arrange type, such as 7, is kept and has the same effect
    // on the list.
    arrangeType = stored >= std::numeric_limits<int>::min() && stored <= std::numeric_limits<int>::max()
                      ? static_cast<int>(stored)
                      : -1;
  }
  if (arrangeDropDown_) {
    // The options stand in the order of the keys in ArrangeKey: level 0, power 1, rank 2, stars 3.
    // Moving one here without the other would sort by the wrong value.
    arrangeDropDown_->SetOptions(
        {ShellText(LanguageDataType::VANTORIC, "lv"), ShellText(LanguageDataType::UI, "stat_power"),
         ShellText(LanguageDataType::UI, "stat_rank"), ShellText(LanguageDataType::UI, "stat_star")});
    // Set without raising onChanged, so opening the popup does not pass through OnArrangeDropDown,
    // which stores the choice.
    arrangeDropDown_->SetValueWithoutNotify(arrangeType);
  }
  if (battleStartText_)
    battleStartText_->text =
        ShellText(LanguageDataType::UI, SavesTeam(ModeOf(target_)) ? "deploy_save_team" : "dungeon_start");
  Refresh();
}

// The close callback runs only when the base popup really closed, so a refused close does not tell
// the opener that the popup is gone.
bool UIPopupDeploy::Close() {
  if (!UIPopup::Close()) return false;
  if (onClose) onClose();
  return true;
}

// Does nothing until the popup is bound, active and linked to a cache with its four required
// parts, so it may be called at any time.
void UIPopupDeploy::Refresh() {
  if (!ownedCharacterListParentTransform_ || !GetNode().ActiveInHierarchy() || !links.cache) return;
  const DeployCache cache = links.cache();
  if (!cache.user || !cache.inventory || !cache.catalog || !cache.balance) return;
  // The list can be drawn before the panel step clears stationed heroes from a mine team, because
  // the mine's list leaves out those same heroes.
  RefreshWithArrange(cache, positionType, arrangeType);
  CurrentPartySlotRefresh(cache);
  ShowPositionFilter();
}

// Cells get the popup's own forwarding menu, not the linked one. The inventory and table pointers
// come from this cache, which is why each refresh hands out new links.
CharacterCellLinks UIPopupDeploy::CellLinks(const DeployCache& cache) {
  return {.menu = &cellMenu_, .inventory = cache.inventory, .balance = cache.balance};
}

// Returns a copy of the ids that the candidate list must not show. A guild raid without a guild
// leaves out nobody.
std::vector<std::string> UIPopupDeploy::LeftOut(const DeployCache& cache) const {
  switch (ModeOf(target_)) {
    case DeployMode::GuildRaid:
      return cache.guild ? cache.guild->GuildRaidData.UsedCharacterIdList : std::vector<std::string>{};
    case DeployMode::Mine:
      return {cache.mineUsedCharacterIdList.begin(), cache.mineUsedCharacterIdList.end()};
    case DeployMode::ChampionArenaAttack:
    case DeployMode::ChampionArenaDefence: {
      // Every hero of the three teams stands in the panel only, so that no hero joins two of them.
      std::vector<std::string> placed;
      const ThreeTeamCharacterSlotModel& teams = ModeOf(target_) == DeployMode::ChampionArenaAttack
                                                     ? cache.user->ArenaChampionSlotInfo
                                                     : cache.user->ArenaChampionDefenceSlotInfo;
      for (const std::string* place :
           {&teams.Slot1, &teams.Slot2, &teams.Slot3, &teams.Slot4, &teams.Slot5, &teams.Slot6, &teams.Slot7,
            &teams.Slot8, &teams.Slot9, &teams.Slot10, &teams.Slot11, &teams.Slot12})
        if (!place->empty()) placed.push_back(*place);
      return placed;
    }
    // The remaining modes leave out nobody: a hero already in the team stays in the list and is
    // marked as selected.
    default: return {};
  }
}

// Looks for the id in the team being edited and fetches a cache of its own, so it also works
// outside a refresh. Without a cache or user the answer is no. An empty id would match an empty
// place, so pass a hero's id.
bool UIPopupDeploy::CheckSelectedCharacterId(const std::string& id) const {
  if (!links.cache) return false;
  const DeployCache cache = links.cache();
  if (!cache.user) return false;
  for (const std::string* place : TeamPlaces(*cache.user, GetSlotTypeToUse()))
    if (*place == id) return true;
  return false;
}

void UIPopupDeploy::RefreshWithArrange(const DeployCache& cache, int position, int arrange) {
  for (engine::Node* child : ownedCharacterListParentTransform_->Children()) {
    child->SetActive(false);
    child->Destroy();
  }
  // These are bare pointers to components of the cells just destroyed, so they go before the new
  // cells are added.
  candidates_.clear();
  const std::vector<std::string> leftOut = LeftOut(cache);
  const CandidateList list = BuildCandidates(cache.catalog->CharacterList, *cache.inventory, *cache.balance,
                                             arrange, position, leftOut);
  const SlotType slotType = GetSlotTypeToUse();
  for (const DeployCandidate& candidate : list.candidates) {
    const CharacterInstanceModel& hero = *candidate.character;
    engine::Node& node =
        GetWorld().Instantiate(*listItemCharacterSimpleTemplate_, ownedCharacterListParentTransform_.Get());
    node.SetName("Candidate " + hero.CharacterId);
    node.SetActive(true);
    auto& cell = node.AddComponent<ListItemCharacterSimple>();
    // Each copy is bound and linked before UpdateEntity fills it, so the cell has its controls and
    // data by then.
    cell.Bind(engine::ui::Layout(std::string(kCandidateFile), node));
    cell.links = CellLinks(cache);
    // The level limit is passed on to the cell and removes nobody from the list.
    cell.UpdateEntity(slotType, hero.CharacterId, hero.CharacterLevel(), candidate.position,
                      hero.CharacterRank(), hero.CharacterStar(), CheckSelectedCharacterId(hero.CharacterId),
                      target_.additionalInfo.MinLevel);
    candidates_.push_back(&cell);
  }
  emptyListText_->text = EmptyReason(list.empty, ModeOf(target_));
  emptyListText_->GetNode().SetActive(!emptyListText_->text.empty());
}

// Reads the first four places of the team and puts their heroes in battle order. If the tables
// cannot order them, the team counts as empty, which leaves the panel empty and the button off.
Characters UIPopupDeploy::PartyMembers(const DeployCache& cache) const {
  const auto places = TeamPlaces(*cache.user, GetSlotTypeToUse());
  const std::array<const std::string*, 4> read = {places[0], places[1], places[2], places[3]};
  try {
    return BattleOrder(read, *cache.inventory, *cache.balance);
  } catch (const BalanceError& error) {
    Log::Error("UIPopupDeploy.CurrentPartySlotRefresh: {}", error.what());
    return {};
  }
}

void UIPopupDeploy::CurrentPartySlotRefresh(const DeployCache& cache) {
  const SlotType slotType = GetSlotTypeToUse();
  const DeployMode mode = ModeOf(target_);
  // Writes to the cached user itself and must come before PartyMembers reads the places, or a
  // stationed hero would still show in the panel and count towards the power.
  if (mode == DeployMode::Mine)
    ClearStationedPlaces(TeamPlaces(*cache.user, slotType), cache.mineUsedCharacterIdList);
  const auto cells = PanelOrder(PartyMembers(cache));
  const bool guildMode = mode == DeployMode::GuildArena || mode == DeployMode::GuildRaid;
  // The guild's level counts in the two guild modes only; elsewhere, or without a guild, it is 0.
  const int guildBuff = guildMode && cache.guild ? cache.guild->GuildLevel : 0;

  std::int64_t power = 0;
  bool canStart = true;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    ListItemSlot& slot = *partySlotInfoList_[i];
    slot.links = CellLinks(cache);
    // Looks the member up again among the owned heroes; one the player does not own is shown as an
    // empty cell.
    const CharacterPtr hero =
        cells[i] ? cache.inventory->GetPurchasedCharacterInfo(cells[i]->CharacterId) : nullptr;
    if (!hero) {
      slot.UpdateEntity("", 0, 0, 0, 0, true, slotType);
      // One empty cell is enough to switch the button off, so a team needs four heroes to start or
      // to be saved.
      canStart = false;
      continue;
    }
    int position = 0;
    // If the tables fail for a hero, the cell is still filled and the button is not blocked; the
    // hero just adds no power. The row is read first, so it survives a failure in the power alone.
    try {
      position = hero->SortOrderByPosition(*cache.balance);
      // The group level goes in doubled: level 5 is passed as 10.
      power += hero->GetCurrentPowerWithBuffs(cache.adventureGroupLevel * 2, guildBuff, cache.temples,
                                              cache.templeBuffValues, *cache.balance);
    } catch (const BalanceError& error) {
      Log::Error("UIPopupDeploy.CurrentPartySlotRefresh: {}", error.what());
    }
    slot.UpdateEntity(hero->CharacterId, hero->CharacterLevel(), position, hero->CharacterRank(),
                      hero->CharacterStar(), false, slotType);
  }
  curentPartyPowerText_->text = std::to_string(power);
  battleStartButton_->interactable = canStart;
}

void UIPopupDeploy::ShowPositionFilter() {
  for (std::size_t i = 0; i < positionButtons_.size(); ++i) {
    engine::ui::Button& button = *positionButtons_[i];
    // Filter 2 matches index 3, the rear tab, and filter -1 matches index 0, the tab for all rows.
    const bool chosen = static_cast<int>(i) - 1 == positionType;
    const std::string picture(chosen ? kTabSelectedPicture : kTabPicture);
    // Sets both the picture the button returns to and the one its image holds now, so that the two
    // agree.
    button.normalPicture = picture;
    if (auto* image = button.GetNode().GetComponent<engine::ui::Image>()) image->picture = picture;
    if (engine::Node* label = button.GetNode().Find("Label"))
      if (auto* text = label->GetComponent<engine::ui::Label>())
        text->font.colour = chosen ? kTabSelectedText : kTabText;
  }
}

void UIPopupDeploy::OnPositionButtonClicked(int position) {
  positionType = position;
  Refresh();
}

// Choosing the same type again neither stores nor redraws. A new choice is stored at once, and the
// next OpenWithValues reads it back.
void UIPopupDeploy::OnArrangeDropDown(int id) {
  if (id == arrangeType) return;
  arrangeType = id;
  if (engine::Preferences* preferences = ShellPreferences()) preferences->SetInt(kArrangeTypeKey, id);
  Refresh();
}

void UIPopupDeploy::OnBattleStartButtonClicked() {
  // The button's state is checked here too, so a direct call cannot start with a team that has an
  // empty cell.
  if (!links.menu || !battleStartButton_->interactable) return;
  DeployMenu& menu = *links.menu;
  const DeployPopupAdditionalInfo& info = target_.additionalInfo;
  switch (ModeOf(target_)) {
    case DeployMode::Dungeon:
      menu.DungeonStart(target_.dungeonIndex, target_.floorIndex, info.IsHard, info.IsSpecial);
      break;
    // In the two arena modes the target's floor index carries the opponent's index.
    case DeployMode::ArenaAttack: menu.ArenaStart(target_.floorIndex); break;
    case DeployMode::ArenaDefence:
      menu.SetDefenceTeam();
      // The modes that save a team close the popup after handing it over; those that start a
      // battle leave it to the menu.
      CloseWhenOpen();
      break;
    case DeployMode::GuildArena: menu.GuildArenaStart(target_.floorIndex); break;
    case DeployMode::GuildRaid: menu.GuildRaidStart(); break;
    case DeployMode::Mine:
      menu.SetMineTeam(MineTeamNumber(target_.dungeonIndex));
      CloseWhenOpen();
      break;
    case DeployMode::Tower: menu.TowerStart(target_.floorIndex); break;
    // These two modes only log a warning here, and no menu action is called.
    case DeployMode::ChampionArenaAttack:
    case DeployMode::ChampionArenaDefence:
      Log::Warning("UIPopupDeploy: the champion arena's teams start from their own popup");
      break;
  }
}

std::string UIPopupDeploy::PowerText() const {
  return curentPartyPowerText_->text;
}

bool UIPopupDeploy::CanStart() const {
  return battleStartButton_->interactable;
}

std::string UIPopupDeploy::EmptyListText() const {
  // A hidden label counts as no text.
  return emptyListText_->GetNode().IsActiveSelf() ? emptyListText_->text : std::string();
}

}  // namespace lumenfort
