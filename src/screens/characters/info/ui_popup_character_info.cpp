/*
 * Runs the hero growth popup: it binds the layout, redraws from the cache, passes taps on and
 * plays the effects of accepted upgrades. OpenWithValues sets the hero, slot and tab that the
 * later redraws and taps read. Refresh then fetches the cache, finds the hero and draws the dots,
 * the stats and the current tab. Button handlers send upgrades to GrowthActions and do not change
 * the hero themselves. The RefreshWithEffect forms redraw first and then hand an UpgradeEffect to
 * Show, which starts the flash, the blink, the sound or the rank-up show. While that show runs,
 * isShowing makes Close ask for a skip instead of closing.
 */
#include "screens/characters/info/ui_popup_character_info.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "core/ui/shell_services.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "outgame/growth_actions.h"
#include "outgame/outgame_controller.h"
#include "rules/growth/upgrade_rules.h"
#include "screens/characters/cells/hero_figure.h"
#include "screens/characters/cells/hero_stats.h"
#include "screens/characters/cells/rank_look.h"
#include "screens/characters/info/level_tab_rules.h"
#include "screens/characters/list/ui_popup_character_list.h"
#include "screens/home/button_labels.h"

namespace lumenfort {

namespace {

constexpr std::string_view kUpgradeSound = "Upgrade";
constexpr std::string_view kRankUpSound = "RankUp";
// Small, normal, big: kPotionKinds, OwnedPotions, potions_ and the supplies of the level tab use
// the same order, so one index serves them all.
constexpr std::array<ExpPotionType, 3> kPotionTypes = {ExpPotionType::SMALL, ExpPotionType::NORMAL,
                                                       ExpPotionType::BIG};
// The size's row names in the layout, its name key and its catalogue item.
struct PotionKind {
  std::string_view row;
  std::string_view nameKey;
  std::string_view itemId;
};
constexpr std::array<PotionKind, 3> kPotionKinds = {{{"Small Potion", "item_001_01", "exp_potion_small"},
                                                     {"Normal Potion", "item_001_02", "exp_potion_normal"},
                                                     {"Big Potion", "item_001_03", "exp_potion_big"}}};
// Each button pairs by index with an entry of kPotionUseCounts, so the two lists must keep the
// same order.
constexpr std::array<std::string_view, 3> kUseButtons = {"Use Button", "Use 5 Button", "Use 10 Button"};

// Gives 0 for a missing catalogue or item, which suits the sums of the level tab. CatalogPotionExp
// keeps "unknown" apart from 0 for the description text.
int PotionExp(const CatalogModel* catalog, std::string_view itemId) {
  if (!catalog) return 0;
  const auto found = std::ranges::find(catalog->PotionList, itemId, &PotionModel::ItemId);
  return found == catalog->PotionList.end() ? 0 : found->GivingExp;
}

std::optional<int> CatalogPotionExp(const CatalogModel* catalog, std::string_view itemId) {
  if (!catalog) return std::nullopt;
  const auto found = std::ranges::find(catalog->PotionList, itemId, &PotionModel::ItemId);
  if (found == catalog->PotionList.end()) return std::nullopt;
  return found->GivingExp;
}

// Without an inventory the empty braces give three zeros.
std::array<int, 3> OwnedPotions(const InventoryModel* inventory) {
  if (!inventory) return {};
  return {inventory->SmallExpPotion, inventory->NormalExpPotion, inventory->BigExpPotion};
}

GrowthStock StockOf(const InventoryModel& inventory) {
  return {.gold = inventory.Gold,
          .smallPotions = inventory.SmallExpPotion,
          .normalPotions = inventory.NormalExpPotion,
          .bigPotions = inventory.BigExpPotion,
          .ingredients = inventory.OwnedIngredientInfo,
          .memoryPieces = inventory.OwnedMemoryPieceInfo};
}

// The flash: in over a quarter second, out over half a second.
constexpr float kFlashIn = 0.25f;
constexpr float kFlashOut = 0.5f;
// Each tier adds 8 percent to the glow's size, so tier 2 is drawn at 1.16.
constexpr float kFlashTierGrowth = 0.08f;
// The colour of each kind of upgrade's glow, in the order of UpgradeType.
constexpr std::array<engine::Color, 4> kFlashColours = {
    {{255, 214, 107, 255}, {99, 214, 143, 255}, {79, 168, 232, 255}, {199, 125, 255, 255}}};
// The rank-up show: the stage lights up over a second, then holds until skipped or for five seconds.
constexpr float kShowLightUp = 1;
constexpr float kShowHold = 5;
// Shorter than kShowLightUp, so the portrait has settled before the stage is fully lit.
constexpr float kPortraitPop = 0.4f;
constexpr float kRaysDegreesPerSecond = 24;
// The five rank tiers begin at these ranks.
constexpr std::array<int, 5> kRankTierStarts = {0, 1, 3, 6, 10};

// The starts rise, so the last one that the rank reaches decides. Rank 4 passes 1 and 3 but not 6
// and gives tier 3; rank 10 and above give tier 5. Ranks below 1 stay in tier 1.
int RankTier(int rank) {
  int tier = 1;
  for (std::size_t index = 1; index < kRankTierStarts.size(); ++index)
    if (rank >= kRankTierStarts[index]) tier = static_cast<int>(index) + 1;
  return tier;
}

// Turns a 0..1 amount into a colour byte, dropping the fraction: 0.5 gives 127. The clamp comes
// before the cast because a float outside the byte's range has no defined conversion.
std::uint8_t Channel(float amount) {
  return static_cast<std::uint8_t>(std::clamp(amount, 0.0f, 1.0f) * 255);
}

// Eases out with a small overshoot, so that the portrait lands with a bounce.
float Pop(float t) {
  // The curve starts at 0 and ends at 1. Halfway, u is -0.5 and the result 1 + 0.25 * 0.35 =
  // 1.0875; the peak is about 1.1. Times past 1 are clamped and stay at 1.
  constexpr float kOvershoot = 1.7f;
  const float u = std::clamp(t, 0.0f, 1.0f) - 1;
  return 1 + u * u * ((kOvershoot + 1) * u + kOvershoot);
}

// Looked up anew for each action, and null while there is no controller; the handlers then do
// nothing.
GrowthActions* Actions() {
  OutgameController* controller = OutgameController::Instance();
  return controller ? &controller->Growth() : nullptr;
}

}  // namespace

UIPopupCharacterInfo::UIPopupCharacterInfo() {
  addBackground = true;
  onOffTime = 0.1f;
}

// Adds listeners and two RigPreview components on each call, so it belongs once to a layout. It
// must come before any redraw, as most handles are used without a test.
void UIPopupCharacterInfo::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  for (int tab = 0; tab < kTabCount; ++tab) {
    const std::string name = Format("Tab Buttons/Tab {0}", tab);
    tabButtons_[tab] = layout.Get<engine::ui::Button>(name);
    // The current tab, which a tap would not change, stands pressed rather than greyed out.
    tabButtons_[tab]->disabledPicture = tabButtons_[tab]->pressedPicture;
    // The tab number is captured by value, because the loop variable is gone by the time of a tap.
    tabButtons_[tab]->onClick.AddListener([this, tab] { OnTabButtonClicked(tab); });
    tabReddots_[tab] = &layout.Find(name + "/Red Dot");
    basicInfoList_[tab] = &layout.Find(Format("Tab Panel {0}", tab));
  }
  characterName_ = layout.Get<engine::ui::Label>("Character Name");
  characterPreview_ = &layout.Find("Character Preview").AddComponent<RigPreview>();
  holographicCover_ = layout.Get<engine::ui::Image>("Hero Panel/Holographic Cover");
  characterLevel_ = layout.Get<engine::ui::Label>("Character Level/Value");
  characterPower_ = layout.Get<engine::ui::Label>("Character Power/Value");
  for (std::size_t stat = 0; stat < characterStatInfoList_.size(); ++stat)
    characterStatInfoList_[stat] = layout.Get<engine::ui::Label>(Format("Stat Grid/Stat {0}/Value", stat));
  for (std::size_t size = 0; size < potions_.size(); ++size) {
    const std::string row = std::string(kPotionKinds[size].row);
    PotionRow& potion = potions_[size];
    potion.count = layout.Get<engine::ui::Label>(row + "/Count");
    potion.name = layout.Get<engine::ui::Label>(row + "/Name");
    potion.desc = layout.Get<engine::ui::Label>(row + "/Desc");
    for (std::size_t button = 0; button < kUseButtons.size(); ++button) {
      potion.use[button] =
          layout.Get<engine::ui::Button>(row + "/Buttons/" + std::string(kUseButtons[button]));
      // Row and button are captured by value and turned into a type and a count at the tap: size 1
      // with button 2 uses kPotionUseCounts[2] normal potions.
      potion.use[button]->onClick.AddListener(
          [this, size, button] { OnPotionButtonClicked(kPotionTypes[size], kPotionUseCounts[button]); });
    }
    expBlinkList_[size] = layout.Get<engine::ui::Image>(row + "/Blink");
  }
  // The gear, skill and star tabs only report taps through these callbacks; the popup knows the
  // hero and sends the request.
  gearTab_.Bind(layout);
  gearTab_.onItemClicked = [this](ItemSlotType slot) { OnItemCliked(slot); };
  gearTab_.onUpgradeClicked = [this] { OnItemUpgradeButtonClicked(); };
  skillTab_.Bind(layout);
  skillTab_.onUpgradeClicked = [this](int skill) { OnSkillUpgradeButtonClicked(skill); };
  skillTab_.onInfoClicked = [this](int skill) { OnSkillInfoButtonClicked(skill); };
  skillTab_.onAutoClicked = [this] { OnSkillAutoUpgradeButtonClicked(); };
  starTab_.Bind(layout);
  starTab_.onUpgradeClicked = [this] { OnStarUpgradeButtonClicked(); };
  autoPotionUseButton_ = layout.Get<engine::ui::Button>("Auto Potion Use Button");
  autoPotionUseButton_->onClick.AddListener([this] { OnCharacterAutoUpgradeButtonClicker(); });
  expSlider_ = layout.Get<engine::ui::Slider>("Exp Slider");
  expValueText_ = layout.Get<engine::ui::Label>("Exp Value Text");
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
  characterBackground_ = layout.Get<engine::ui::Image>("Character Background");
  // The glow stays off until FlashRoutine enables it.
  characterBackground_->SetEnabled(false);
  rankUpShow_ = &layout.Find("Rank Up Show");
  previewBackgroundImage_ = layout.Get<engine::ui::Image>("Preview Background Image");
  rays_ = &layout.Find("Rays");
  showFrame_ = &layout.Find("Show Frame");
  rankUpCharacterPreview_ = &layout.Find("Rank Up Character Preview").AddComponent<RigPreview>();
  previewNameText_ = layout.Get<engine::ui::Label>("Preview Name Text");
  rankText_ = layout.Get<engine::ui::Label>("Rank Text");
  layout.Get<engine::ui::Button>("Skip Button").onClick.AddListener([this] { OnSkipButtonClicked(); });
}

// Does not call UIPopup::Open, because without a hero id there is nothing to draw.
void UIPopupCharacterInfo::Open() {
  Log::Warning("UIPopupCharacterInfo shouldn't be open without parameters");
}

void UIPopupCharacterInfo::OpenWithValues(const std::string& selectedCharacterId, bool isReOpen) {
  UIPopup::Open();
  // The roster gives way to the growth screen, even while it is still opening.
  if (OutgameController* controller = OutgameController::Instance())
    if (auto* list = dynamic_cast<UIPopupCharacterList*>(controller->views.characterList.Get());
        list && list->GetNode().ActiveInHierarchy())
      list->Hide();
  // The selection is set before ShowTab and Refresh, which read it. Starting on the gear tab also
  // lets the redraw fill currentItemId and currentItemLevel for this hero.
  currentItemSlotType = ItemSlotType::MainWeapon;
  currentCharacterId = selectedCharacterId;
  lastEffect = {};
  if (characterBackground_) characterBackground_->SetEnabled(false);
  isSkipAsked = false;
  currentTabId = kGearTab;
  ShowTab(currentTabId);
  Refresh();
  // Coming back from a battle, the hero has already spoken.
  if (!isReOpen && links.cache)
    if (const GrowthCache cache = links.cache(); cache.tables)
      PlayCharacterKeyVoice(links, *cache.tables, currentCharacterId);
}

// Finds the current hero among the owned ones, skipping null entries. The pointer leads into the
// inventory's list, so use it at once and do not keep it over frames. Null means no inventory or a
// hero that is not held.
const CharacterInstanceModel* UIPopupCharacterInfo::Hero(const GrowthCache& cache) const {
  if (!cache.inventory) return nullptr;
  const Characters& owned = cache.inventory->PurchasedCharacterList;
  const auto found = std::ranges::find_if(
      owned, [&](const CharacterPtr& hero) { return hero && hero->CharacterId == currentCharacterId; });
  return found == owned.end() ? nullptr : found->get();
}

// Switches panels and buttons only. Callers set currentTabId themselves and redraw, since a newly
// shown panel may hold old values.
void UIPopupCharacterInfo::ShowTab(int tabID) {
  for (int tab = 0; tab < kTabCount; ++tab) {
    if (basicInfoList_[tab]) basicInfoList_[tab]->SetActive(tab == tabID);
    // The current tab's button stands pressed.
    if (tabButtons_[tab]) tabButtons_[tab]->interactable = tab != tabID;
  }
}

// Without a cache source, tables or the held hero, the screen keeps what it last showed.
void UIPopupCharacterInfo::Refresh() {
  if (!links.cache) return;
  const GrowthCache cache = links.cache();
  const CharacterInstanceModel* hero = Hero(cache);
  if (!hero || !cache.tables) return;
  // A BalanceError ends the redraw at the step that threw: what was drawn before it stays, and the
  // later steps are left out.
  try {
    RefreshReddot(cache, *hero);
    RefreshCharacterStatInfo(cache, *hero);
    RefreshCurrentTab(cache, *hero);
  } catch (const BalanceError& error) {
    Log::Error("UIPopupCharacterInfo.Refresh: {}", error.what());
  }
}

// Draws the visible tab alone; the others are filled when they are opened. Callers must have
// checked cache.tables, which is dereferenced here. Missing settings pass a maximum of 0.
void UIPopupCharacterInfo::RefreshCurrentTab(const GrowthCache& cache, const CharacterInstanceModel& hero) {
  const BalanceTables& tables = *cache.tables;
  const int gold = cache.inventory ? cache.inventory->Gold : 0;
  switch (currentTabId) {
    case kGearTab: {
      // The header is redrawn with the gear tab only; the other tabs leave the name, portrait and
      // shine as they are.
      RefreshHeader(hero);
      const GearTab::Selection selection =
          gearTab_.Refresh(tables, hero, currentItemSlotType, cache.setting ? cache.setting->MaxRank : 0);
      // Kept for OnItemUpgradeButtonClicked, which has no other source for the chosen item and its
      // level.
      currentItemId = selection.itemId;
      currentItemLevel = selection.level;
      break;
    }
    case kLevelTab: RefreshCharacterUpgradeTab(cache); break;
    case kSkillTab: skillTab_.Refresh(tables, hero, gold, cache.setting ? cache.setting->MaxLevel : 0); break;
    case kStarTab: {
      // Stands in for a missing inventory, so that the star tab still gets a list, with no pieces
      // in it.
      static const MemoryPieceListModel kNoPieces;
      const bool atTop =
          starTab_.Refresh(tables, hero, hero.CharacterStar(), hero.CharacterSubStar(),
                           cache.inventory ? cache.inventory->OwnedMemoryPieceInfo : kNoPieces, gold);
      // Runs on each redraw of the star tab, so also after an accepted upgrade, not just when the
      // tab is opened.
      if (OutgameController* controller = OutgameController::Instance()) {
        if (atTop)
          controller->ShowToast(ShellText(LanguageDataType::UI, "message_info_limit_star_upgrade"), true);
        controller->ShowDialogue("star_01");
      }
      break;
    }
    default: break;
  }
}

void UIPopupCharacterInfo::OnItemCliked(ItemSlotType slotNumber) {
  // Stored before the checks, so the choice holds for the next redraw even when this one cannot
  // take place.
  currentItemSlotType = slotNumber;
  if (!links.cache) return;
  const GrowthCache cache = links.cache();
  const CharacterInstanceModel* hero = Hero(cache);
  if (!hero || !cache.tables || !cache.tables->GetCharacterGrowth(hero->CharacterId)) return;
  // A gear tap on another tab brings the gear tab forward first. Only the tab is redrawn
  // afterwards, since the choice of slot is no input to the dots or the stats.
  if (currentTabId != kGearTab) {
    currentTabId = kGearTab;
    ShowTab(kGearTab);
  }
  RefreshCurrentTab(cache, *hero);
}

// Asks about the level after the one last drawn: an item at level 4 opens the popup for level 5.
void UIPopupCharacterInfo::OnItemUpgradeButtonClicked() {
  if (GrowthActions* actions = Actions())
    actions->ShowItemUpgradeInfoPopup(currentCharacterId, currentItemId, currentItemSlotType,
                                      currentItemLevel + 1);
}

void UIPopupCharacterInfo::OnSkillUpgradeButtonClicked(int skillNumber) {
  if (GrowthActions* actions = Actions()) actions->SkillUpgrade(currentCharacterId, skillNumber, 1);
}

void UIPopupCharacterInfo::OnSkillAutoUpgradeButtonClicked() {
  if (!links.cache) return;
  const GrowthCache cache = links.cache();
  const CharacterInstanceModel* hero = Hero(cache);
  if (!hero || !cache.tables || !cache.inventory) return;
  // The plan serves only to name the price in the question; the confirmed request carries just the
  // hero's id.
  const SkillPlan plan = PlanAutoSkillUpgrade(*hero, cache.inventory->Gold,
                                              cache.setting ? cache.setting->MaxLevel : 0, *cache.tables);
  const UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // A copy, so that the answer goes to the hero the question was about even if the popup has since
  // moved to another. The callback does not capture the popup.
  const std::string id = currentCharacterId;
  ui->ShowAlert(
      Format(ShellText(LanguageDataType::UI, "message_confirm_gold_use"), Grouped(plan.gold)),
      [id] {
        // The controller is asked for again here, as the answer comes some time after the
        // question.
        if (GrowthActions* actions = Actions()) actions->AutoSkillUpgrade(id);
      },
      [] {});
}

void UIPopupCharacterInfo::OnSkillInfoButtonClicked(int skillNumber) {
  if (!links.cache) return;
  const GrowthCache cache = links.cache();
  const CharacterInstanceModel* hero = Hero(cache);
  if (!hero || !cache.tables) return;
  if (OutgameController* controller = OutgameController::Instance())
    controller->ShowToast(SkillInfoText(*cache.tables, *hero, skillNumber), true);
}

void UIPopupCharacterInfo::OnStarUpgradeButtonClicked() {
  if (GrowthActions* actions = Actions()) actions->StarUpgrade(currentCharacterId);
}

void UIPopupCharacterInfo::Pulse(engine::ui::Image* blink) {
  if (blink) StartRoutine(PulseRoutine(blink));
}

// Takes a handle rather than a bare pointer, because the image may go away between frames; the
// loop and the last step test it.
engine::Routine UIPopupCharacterInfo::PulseRoutine(engine::Handle<engine::ui::Image> blink) {
  // One swell of light over the raised cell.
  constexpr float kPulse = 0.45f;
  blink->GetNode().SetActive(true);
  for (float elapsed = 0; elapsed < kPulse && blink; elapsed += GetWorld().Time().delta) {
    const float t = elapsed / kPulse;
    // The alpha rises over the first 0.3 of the time and falls over the other 0.7. At t = 0.15 and
    // at t = 0.65 it is about half.
    blink->tint = {255, 244, 200, Channel(t < 0.3f ? t / 0.3f : (1 - t) / 0.7f)};
    co_await engine::NextFrame();
  }
  if (blink) blink->GetNode().SetActive(false);
}

void UIPopupCharacterInfo::OnTabButtonClicked(int tabID) {
  // A tap on the open tab does nothing, which spares a redraw.
  if (tabID == currentTabId || tabID < 0 || tabID >= kTabCount) return;
  currentTabId = tabID;
  ShowTab(tabID);
  Refresh();
}

void UIPopupCharacterInfo::RefreshReddot(const GrowthCache& cache, const CharacterInstanceModel& hero) {
  // The rules need stock, limits and player level together; if one is missing, the dots stay as
  // they were.
  if (!cache.inventory || !cache.setting || !cache.user) return;
  const GrowthStock stock = StockOf(*cache.inventory);
  const GrowthContext context{.tables = *cache.tables,
                              .maxRank = cache.setting->MaxRank,
                              .maxLevel = cache.setting->MaxLevel,
                              .playerLevel = cache.user->Level,
                              .stock = stock};
  // All false at first, so a hero without a growth row shows no gear dots.
  std::array<bool, 6> gearDots{};
  if (const CharacterGrowthInfoModel* growth = cache.tables->GetCharacterGrowth(hero.CharacterId)) {
    const std::vector<std::string> gearIds = GearIdsOf(*growth);
    for (std::size_t index = 0; index < kGearDisplayOrder.size(); ++index) {
      // Two orders meet here: index is the place on the screen, while slot picks the entry of
      // gearIds. ShowDots expects the order of the screen.
      const ItemSlotType slot = kGearDisplayOrder[index];
      gearDots[index] = IsAvailableUpgradeEquipment(hero, gearIds[static_cast<std::size_t>(slot)],
                                                    GearLevel(hero, slot), context);
    }
  }
  gearTab_.ShowDots(gearDots);
  const bool gear = std::ranges::any_of(gearDots, [](bool dot) { return dot; });
  // The entries follow the tab numbers kGearTab to kStarTab. The gear tab has a dot as soon as one
  // of its six slots has one.
  const std::array<bool, kTabCount> dots = {gear, IsAvailableUpgradeLevel(hero, context),
                                            IsAvailableUpgradeSkill(hero, context),
                                            IsAvailableUpgradeStar(hero, hero.CharacterStar(), context)};
  for (int tab = 0; tab < kTabCount; ++tab)
    if (tabReddots_[tab]) tabReddots_[tab]->SetActive(dots[tab]);
}

void UIPopupCharacterInfo::RefreshCharacterStatInfo(const GrowthCache& cache,
                                                    const CharacterInstanceModel& hero) {
  ShowHeroStats(cache, hero, *characterLevel_, *characterPower_, characterStatInfoList_);
}

void UIPopupCharacterInfo::RefreshHeader(const CharacterInstanceModel& hero) {
  const std::string name = ShellText(LanguageDataType::ENTITY, hero.CharacterId + "_name");
  // A hero of rank 0 is shown by name alone, without the rank text.
  const int rank = hero.CharacterRank();
  characterName_->text =
      rank > 0 ? Format(ShellText(LanguageDataType::UI, "character_name_with_rank"), rank, name) : name;
  ShowHeroFigure(*characterPreview_, links.cache ? links.cache().tables : nullptr, hero.CharacterId);
  ShowRankShine(*holographicCover_, rank);
}

// Fills the three potion rows and gathers their supplies, then lets LevelTab decide the buttons,
// the bar and the numbers. Hero may be null by its contract, and LevelTab gets it as it is.
void UIPopupCharacterInfo::RefreshCharacterUpgradeTab(const GrowthCache& cache) {
  const std::array<int, 3> owned = OwnedPotions(cache.inventory);
  std::array<PotionSupply, 3> supplies{};
  for (std::size_t size = 0; size < potions_.size(); ++size) {
    PotionRow& row = potions_[size];
    row.name->text = ShellText(LanguageDataType::ENTITY, kPotionKinds[size].nameKey);
    // An item that the catalogue lacks keeps its earlier description rather than claiming 0
    // experience.
    if (const std::optional<int> exp = CatalogPotionExp(cache.catalog, kPotionKinds[size].itemId))
      row.desc->text = Format(ShellText(LanguageDataType::UI, "desc_item_potion"), *exp);
    row.count->text = Format(ShellText(LanguageDataType::UI, "character_potion_count"), owned[size]);
    supplies[size] = {PotionExp(cache.catalog, kPotionKinds[size].itemId), owned[size]};
  }
  // Without user data the player counts as level 1.
  const LevelTabState state =
      LevelTab(Hero(cache), cache.user ? cache.user->Level : 1, supplies, *cache.tables);
  for (std::size_t size = 0; size < potions_.size(); ++size)
    for (std::size_t button = 0; button < kUseButtons.size(); ++button)
      potions_[size].use[button]->interactable = state.useEnabled[size][button];
  // An empty autoEnabled leaves the button's state alone, just as an empty value leaves the
  // experience text.
  if (state.autoEnabled) autoPotionUseButton_->interactable = *state.autoEnabled;
  expSlider_->SetValueWithoutNotify(state.bar);
  if (state.value)
    expValueText_->text =
        Format(ShellText(LanguageDataType::UI, "character_exp_value"), (*state.value)[0], (*state.value)[1]);
}

void UIPopupCharacterInfo::OnPotionButtonClicked(ExpPotionType potionType, int count) {
  if (GrowthActions* actions = Actions()) actions->UsePotion(currentCharacterId, potionType, count);
}

void UIPopupCharacterInfo::OnCharacterAutoUpgradeButtonClicker() {
  if (GrowthActions* actions = Actions()) actions->AutoUsePotion(currentCharacterId);
}

bool UIPopupCharacterInfo::Close() {
  // The back key and the close button end a running show first; the screen stays.
  if (isShowing) {
    // RankUpShow reads this flag in its hold phase, so a skip during the light-up takes effect
    // when that second is over.
    isSkipAsked = true;
    return false;
  }
  // If the base class refuses to close, the home view and the hero list are left alone.
  if (!UIPopup::Close()) return false;
  if (OutgameController* controller = OutgameController::Instance()) {
    Redraw(controller->views.home, [](HomeView& home) { home.Refresh(); });
    controller->Growth().ShowCharacterListPopup();
  }
  return true;
}

void UIPopupCharacterInfo::CloseWithOutAction() {
  // The show is stopped first, so that its routine and isShowing do not outlast the popup.
  if (isShowing) EndShow();
  UIPopup::Close();
}

void UIPopupCharacterInfo::OnSkipButtonClicked() {
  isSkipAsked = true;
}

// Starts each part of the effect without waiting for it, so flash, show, blink and sound can
// overlap. The show's handle is kept for EndShow.
void UIPopupCharacterInfo::Show(const UpgradeEffect& effect) {
  lastEffect = effect;
  if (effect.flash) ShowUpgradeEffect(*effect.flash, effect.tier);
  if (effect.rankUpShow) show_ = StartRoutine(RankUpShow());
  switch (effect.blinkRow) {
    case BlinkRow::Gear: Pulse(gearTab_.Blink(effect.blinkIndex)); break;
    case BlinkRow::Exp:
      // The range is checked before the cast, since a negative index would turn into a huge one.
      if (effect.blinkIndex >= 0 && effect.blinkIndex < 3)
        Pulse(expBlinkList_[static_cast<std::size_t>(effect.blinkIndex)].Get());
      break;
    case BlinkRow::Skill: Pulse(skillTab_.Blink(effect.blinkIndex)); break;
    case BlinkRow::None: break;
  }
  if (effect.sound) ShellPlaySound(kUpgradeSound);
}

void UIPopupCharacterInfo::ShowUpgradeEffect(UpgradeType upgradeType, int tier) {
  // Two flashes would write the same tint in turn, so the running one is stopped and the new one
  // starts from dark.
  StopRoutine(flash_);
  flash_ = StartRoutine(FlashRoutine(upgradeType, tier));
}

engine::Routine UIPopupCharacterInfo::FlashRoutine(UpgradeType upgradeType, int tier) {
  engine::ui::Image* glow = characterBackground_.Get();
  if (!glow) co_return;
  const engine::Color colour = kFlashColours[static_cast<std::size_t>(upgradeType)];
  // Tier 0 keeps the normal size; tier 3 gives 1 + 0.08 * 3 = 1.24.
  const float size = 1 + kFlashTierGrowth * static_cast<float>(tier);
  glow->GetNode().SetLocalScale({size, size, 1});
  glow->SetEnabled(true);
  // Only the alpha changes; the colour stays that of the upgrade type, whose value is the index
  // into kFlashColours.
  const auto fade = [&](float amount) { glow->tint = {colour.r, colour.g, colour.b, Channel(amount)}; };
  fade(0);
  for (float elapsed = 0; elapsed < kFlashIn; elapsed += GetWorld().Time().delta) {
    fade(elapsed / kFlashIn);
    co_await engine::NextFrame();
  }
  for (float elapsed = 0; elapsed < kFlashOut; elapsed += GetWorld().Time().delta) {
    fade(1 - elapsed / kFlashOut);
    co_await engine::NextFrame();
  }
  // The loop's last step may leave a little light, depending on the frame time. The image stays
  // enabled, but fully transparent.
  fade(0);
}

engine::Routine UIPopupCharacterInfo::RankUpShow() {
  // These exits come before isShowing is set, so a show that cannot start does not hold up Close.
  if (!links.cache || !rankUpShow_) co_return;
  const CharacterInstanceModel* hero = Hero(links.cache());
  if (!hero) co_return;
  // Rank and id are copied before the first wait; the hero pointer is not used after it.
  const int rank = hero->CharacterRank();
  const std::string id = hero->CharacterId;
  isShowing = true;
  ShellPlaySound(kRankUpSound);
  AddWhitecard();
  rankUpShow_->SetActive(true);
  ShowHeroFigure(*rankUpCharacterPreview_, links.cache().tables, id);
  previewNameText_->text = Format(ShellText(LanguageDataType::UI, "character_rank_up_name"), rank,
                                  ShellText(LanguageDataType::ENTITY, id + "_title"),
                                  ShellText(LanguageDataType::ENTITY, id + "_name"));
  // Rank 7 lies in tier 4 and so reads the key "rank_type_04".
  rankText_->text = ShellText(LanguageDataType::ENTITY, Format("rank_type_0{0}", RankTier(rank)));
  // The stage comes out of the dark while the portrait springs in and the rays turn.
  float elapsed = 0;
  // Elapsed lives on after this loop, so the rays go on turning from the same angle in the hold
  // phase. At 24 degrees a second they have turned about 24 degrees by then.
  for (; elapsed < kShowLightUp; elapsed += GetWorld().Time().delta) {
    const std::uint8_t light = Channel(elapsed / kShowLightUp);
    previewBackgroundImage_->tint = {light, light, light, 255};
    const float scale = Pop(elapsed / kPortraitPop);
    showFrame_->SetLocalScale({scale, scale, 1});
    rays_->SetLocalRotation(elapsed * kRaysDegreesPerSecond);
    co_await engine::NextFrame();
  }
  // The last frame of the loop falls short of full light, so the end values are set outright.
  previewBackgroundImage_->tint = engine::kWhite;
  showFrame_->SetLocalScale({1, 1, 1});
  // The hero answers its new rank in its own voice, in place of the show's sound.
  if (const GrowthCache cache = links.cache(); cache.tables) PlayCharacterKeyVoice(links, *cache.tables, id);
  // Ends after five seconds or on the first frame that finds a skip asked; a skip from the
  // light-up passes over the hold altogether.
  for (float held = 0; held < kShowHold && !isSkipAsked; held += GetWorld().Time().delta) {
    elapsed += GetWorld().Time().delta;
    rays_->SetLocalRotation(elapsed * kRaysDegreesPerSecond);
    co_await engine::NextFrame();
  }
  FinishShow();
}

void UIPopupCharacterInfo::EndShow() {
  // A stopped routine does not reach its own last step, so FinishShow is called here in its place.
  StopRoutine(show_);
  FinishShow();
}

void UIPopupCharacterInfo::FinishShow() {
  isShowing = false;
  // Cleared with the show, or the next one would lose its hold phase to an old skip.
  isSkipAsked = false;
  if (rankUpShow_) rankUpShow_->SetActive(false);
}

// Redraws before the effect, so the glow plays over the new values. The hero is looked up again
// because GearUpgradeEffect works from its present state; if it is no longer held, no effect
// plays.
void UIPopupCharacterInfo::RefreshWithEffect(ItemSlotType itemSlotType) {
  Refresh();
  if (!links.cache) return;
  if (const CharacterInstanceModel* hero = Hero(links.cache())) Show(GearUpgradeEffect(*hero, itemSlotType));
}

// The argument types choose the overload: this one is for potions, the int form for skills, and
// the one without arguments for stars.
void UIPopupCharacterInfo::RefreshWithEffect(ExpPotionType expPotionType, bool didGetExp, bool isAutoUse) {
  Refresh();
  Show(PotionUpgradeEffect(expPotionType, didGetExp, isAutoUse));
}

void UIPopupCharacterInfo::RefreshWithEffect(int skillNumber, bool isAutoUpgrade) {
  Refresh();
  Show(SkillUpgradeEffect(skillNumber, isAutoUpgrade));
}

void UIPopupCharacterInfo::RefreshWithEffect() {
  Refresh();
  Show(StarUpgradeEffect());
}

}  // namespace lumenfort
