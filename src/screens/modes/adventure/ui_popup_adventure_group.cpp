/*
 * Shows the group's rank, experience and buff above a list with one row for each listed hero, and
 * sends the player's requests to the menu. The popup draws from the cache: a refresh reads it
 * anew, updates the rank panel, then throws the rows away and builds them again from a template.
 * Each row gets a copy of the popup's links, from which it reads the reward values and reaches the
 * menu. After a successful rank-up the same refresh runs again, so no state of the group is kept
 * here.
 */
#include "screens/modes/adventure/ui_popup_adventure_group.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "core/ui/shell_services.h"
#include "engine/device/preferences.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/scroll_view.h"
#include "screens/home/button_labels.h"
#include "screens/modes/adventure/adventure_rules.h"
#include "screens/modes/dungeon/dungeon_texts.h"

namespace lumenfort {

namespace {

constexpr std::string_view kRowFile = "modes/adventure_master_row.xml";
// Preference that holds the group level last reported to the event log.
constexpr std::string_view kReportedLevelKey = "logevent_collectLevel";
constexpr int kArrowCount = 3;
// The rank pictures, by group level; a level past the list keeps the last.
constexpr std::array<std::string_view, 5> kRankBackgroundList{"ui/rank_frame_stone", "ui/rank_frame_green",
                                                              "ui/rank_frame_blue", "ui/rank_frame_violet",
                                                              "ui/rank_frame_gold"};
// The buff's colour: muted before the first rank, the colour of gain after.
constexpr std::array<engine::Color, 2> kBuffValueTextColorList{
    {{0xB4, 0xBA, 0xE0, 0xFF}, {0x63, 0xD6, 0x8F, 0xFF}}};
// Row pictures: entry 0 for an owned character, entry 1 for one not owned.
constexpr std::array<std::string_view, 2> kBackgroundSpriteList{"ui/cell_back", "ui/inset"};
// A character not owned yet shows a dimmed portrait.
constexpr engine::Color kNotOwnedTint{0x8C, 0x8C, 0x9C, 0xFF};

}  // namespace

void ListItemCharacterMaster::Bind(const engine::ui::Layout& layout) {
  backgroundImage_ = layout.Get<engine::ui::Image>("Portrait/Background");
  thumbnailImage_ = layout.Get<engine::ui::Image>("Portrait/Thumbnail");
  expText_ = layout.Get<engine::ui::Label>("Exp Text");
  expSlider_ = layout.Get<engine::ui::Slider>("Exp Bar");
  auto& reward = layout.Get<engine::ui::Button>("Reward Button");
  reward.onClick.AddListener([this] { OnRequestRewardButtonClicked(); });
  // The node is kept rather than the button, because the row only shows or hides it.
  requestRewardButton_ = &reward.GetNode();
  disableRequestRewardButton_ = &layout.Find("Reward Button Disabled");
  masterPanel_ = &layout.Find("Master Panel");
  layout.Get<engine::ui::Button>("Portrait").onClick.AddListener([this] { OnCharaterButtonClicked(); });
}

// Needs Bind first, for the controls it writes to, and the links, for the reward values and the
// top level.
void ListItemCharacterMaster::UpdateEntity(const std::string& id, int level, int rank, bool isOwned,
                                           bool isMastered) {
  characterId = id;
  thumbnailImage_->picture = "Faces/face_" + id;
  expSlider_->SetRange(0, 1);
  // A mastered row is done here: the panel, "MAX" and a full bar are set, while background, tint
  // and both reward buttons stay as they were.
  if (isMastered) {
    masterPanel_->SetActive(true);
    expText_->text = "MAX";
    expSlider_->SetValueWithoutNotify(1);
    return;
  }
  masterPanel_->SetActive(false);
  const AdventureCache cache = links.cache ? links.cache() : AdventureCache{};
  const AdventureGroupBalanceModel none;
  const MasteryProgress mastery =
      MasteryProgressOf(cache.balance ? *cache.balance : none, cache.setting ? cache.setting->MaxLevel : 0,
                        level, rank, isOwned);
  backgroundImage_->picture = std::string(kBackgroundSpriteList[isOwned ? 0 : 1]);
  thumbnailImage_->tint = isOwned ? engine::kWhite : kNotOwnedTint;
  expText_->text = Format("{0}/{1}", mastery.progress, mastery.goal);
  // 770 of 1150 fills the bar to about 0.67. The clamp holds progress past the goal at a full bar,
  // and a goal of 0 counts as full instead of being divided by.
  expSlider_->SetValueWithoutNotify(
      mastery.goal > 0 ? std::clamp(static_cast<float>(mastery.progress) / mastery.goal, 0.f, 1.f) : 1.f);
  // Exactly one of the two reward buttons shows: the live one once the goal is reached, the
  // disabled one until then.
  requestRewardButton_->SetActive(mastery.IsReached());
  disableRequestRewardButton_->SetActive(!mastery.IsReached());
}

void ListItemCharacterMaster::OnCharaterButtonClicked() {
  if (links.menu) links.menu->ShowLockCharacterInfoPopup(characterId);
}

// Only sends the request; the row itself changes when the list is next rebuilt.
void ListItemCharacterMaster::OnRequestRewardButtonClicked() {
  if (links.menu) links.menu->RequestMasterCharacterReward(characterId);
}

std::string ListItemCharacterMaster::ExpText() const {
  return expText_->text;
}
bool ListItemCharacterMaster::CanRequestReward() const {
  // The panel is checked too, because a mastered row leaves the reward button's state untouched.
  return requestRewardButton_->IsActiveSelf() && !masterPanel_->IsActiveSelf();
}
bool ListItemCharacterMaster::IsMastered() const {
  return masterPanel_->IsActiveSelf();
}

void UIPopupAdventureGroup::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  rankBackground_ = layout.Get<engine::ui::Image>("Rank Panel/Rank Background");
  rankValueText_ = layout.Get<engine::ui::Label>("Rank Panel/Rank Background/Rank Value");
  expText_ = layout.Get<engine::ui::Label>("Rank Panel/Exp Text");
  expSlider_ = layout.Get<engine::ui::Slider>("Rank Panel/Exp Bar");
  rankUpButton_ = layout.Get<engine::ui::Button>("Rank Panel/Rank Up Button");
  rankUpButton_->onClick.AddListener([this] { OnAdventureGroupRankUpButtonClicked(); });
  buffValueText_ = layout.Get<engine::ui::Label>("Rank Panel/Buff/Value");
  // The arrows are looked up by number, "Arrow 1" to "Arrow 3", so the layout has to name them
  // that way.
  for (int i = 1; i <= kArrowCount; ++i)
    buffArrowIconList_.push_back(&layout.Find("Rank Panel/Buff/Arrows/Arrow " + std::to_string(i)));
  layout.Get<engine::ui::Button>("Rank Panel/Info Button").onClick.AddListener([this] {
    OnAdventureGroupInfoButtonClicked();
  });
  listParent_ = &layout.Find("Master Rows");
  rowTemplate_ = &layout.Find("Row Template");
  // The template stays hidden and serves only to be copied; each copy is switched on by itself.
  rowTemplate_->SetActive(false);
  characterMasterRect_ = layout.Get<engine::ui::ScrollView>("Master List");
  // The list does not scroll vertically until OnOpen turns this on.
  characterMasterRect_->vertical = false;
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
}

void UIPopupAdventureGroup::Open() {
  UIPopup::Open();
  Refresh();
}

void UIPopupAdventureGroup::OnOpen() {
  characterMasterRect_->vertical = true;
}

bool UIPopupAdventureGroup::Close() {
  // When the base popup refuses to close, the main menu is left alone and the caller gets false.
  if (!UIPopup::Close()) return false;
  if (links.menu) {
    links.menu->ShowMainMenu();
    links.menu->RefreshHome();
  }
  return true;
}

// Does nothing before Bind or without a cached group, so what was drawn last stays.
void UIPopupAdventureGroup::Refresh() {
  if (!links.cache || !listParent_) return;
  const AdventureCache cache = links.cache();
  if (!cache.adventureGroup) return;
  const AdventureGroupModel& group = *cache.adventureGroup;
  const int level = group.Level;
  // Level 0 takes the first picture and level 4 the fifth; from there on the last one is kept.
  rankBackground_->picture =
      std::string(kRankBackgroundList[RankPictureIndex(level, static_cast<int>(kRankBackgroundList.size()))]);
  const bool ranked = level >= 1;
  rankValueText_->text = ranked ? std::to_string(level) : "-";
  // Each refresh passes here, so the stored level keeps the same level from being logged again.
  // Nothing stored reads as 0, which differs from any ranked level, so the first rank is logged as
  // well.
  if (ranked)
    if (engine::Preferences* preferences = ShellPreferences();
        preferences && preferences->GetInt(kReportedLevelKey, 0) != level) {
      if (links.menu) links.menu->LogEvent("collectLevel," + std::to_string(level));
      preferences->SetInt(kReportedLevelKey, level);
    }
  buffValueText_->tint = kBuffValueTextColorList[ranked ? 1 : 0];
  for (const auto& arrow : buffArrowIconList_) arrow->SetActive(ranked);

  expSlider_->SetRange(0, 1);
  if (group.IsMaxLevel) {
    expText_->text = "MAX";
    expSlider_->SetValueWithoutNotify(1);
  } else {
    expText_->text = Format("{0}/{1}", group.Exp, group.NextExp);
    // The required experience may be 0, which shows a full bar rather than dividing by it;
    // experience beyond the requirement, such as 5200 of 5000, is held at 1.
    expSlider_->SetValueWithoutNotify(
        group.NextExp > 0 ? std::clamp(static_cast<float>(group.Exp) / group.NextExp, 0.f, 1.f) : 1.f);
  }
  rankUpButton_->interactable = group.Exp >= group.NextExp;
  // The text takes three values, each twice the level: 8, 8 and 8 at level 4.
  buffValueText_->text = Format(UiText("desc_guild_level_buff"), level * 2, level * 2, level * 2);

  // Everything under the list's parent goes, so the row template has to live outside it to be
  // there for the next copy.
  for (engine::Node* child : listParent_->Children()) child->Destroy();
  rows_.clear();
  const Characters none;
  const std::vector<std::string> noIds;
  for (const MasteryRow& master :
       MasteryRows(cache.catalogCharacters ? *cache.catalogCharacters : none,
                   cache.hiddenCharacters ? cache.hiddenCharacters->HiddenCharacterList : noIds,
                   cache.ownedCharacters ? *cache.ownedCharacters : none, group.MasterCharacterIdList)) {
    engine::Node& node = GetWorld().Instantiate(*rowTemplate_, listParent_.Get());
    node.SetName(master.characterId);
    node.SetActive(true);
    auto& row = node.AddComponent<ListItemCharacterMaster>();
    // The order matters: Bind finds the controls inside this copy, the links give access to the
    // cache, and UpdateEntity uses both.
    row.Bind(engine::ui::Layout(std::string(kRowFile), node));
    row.links = links;
    row.UpdateEntity(master.characterId, master.level, master.rank, master.isOwned, master.isMastered);
    rows_.push_back(&row);
  }
}

void UIPopupAdventureGroup::OnAdventureGroupInfoButtonClicked() {
  // The menu shows the text and the cache supplies its numbers; without either function the click
  // does nothing.
  if (!links.menu || !links.cache) return;
  const AdventureCache cache = links.cache();
  const AdventureGroupBalanceModel none;
  const AdventureGroupBalanceModel& balance = cache.balance ? *cache.balance : none;
  links.menu->ShowGenericInfo(Format(UiText("message_adventure_group_info"), balance.UnlockExpReward,
                                     balance.LevelUpExpReward, balance.RankUpExpReward,
                                     balance.MasterCharacterGemReward));
}

void UIPopupAdventureGroup::OnAdventureGroupRankUpButtonClicked() {
  if (!links.menu) return;
  // The answer may come after the popup is gone. The handle is tested before any member is
  // touched, since the captured pointer alone cannot tell.
  links.menu->RequestAdventureGroupLevelUp([this, self = engine::Handle<UIPopupAdventureGroup>(this)] {
    if (!self) return;
    Refresh();
    // The cache is read again here, so the alert speaks of the level after the rise: a group that
    // went from 4 to 5 is told 10.
    const AdventureCache cache = links.cache ? links.cache() : AdventureCache{};
    const int level = cache.adventureGroup ? cache.adventureGroup->Level : 0;
    if (links.menu)
      links.menu->ShowAlert(Format(UiText("message_adventure_group_upgrade_success"), level * 2));
  });
}

std::string UIPopupAdventureGroup::RankValueText() const {
  return rankValueText_->text;
}
std::string UIPopupAdventureGroup::ExpText() const {
  return expText_->text;
}
std::string UIPopupAdventureGroup::RankPicture() const {
  return rankBackground_->picture;
}
bool UIPopupAdventureGroup::CanRankUp() const {
  return rankUpButton_->interactable;
}
bool UIPopupAdventureGroup::ShowsArrows() const {
  // A refresh switches all arrows together, so the first speaks for the rest; the empty check
  // covers a popup not yet bound.
  return !buffArrowIconList_.empty() && buffArrowIconList_.front()->IsActiveSelf();
}

}  // namespace lumenfort
