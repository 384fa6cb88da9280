/*
 * Draws the list of daily quests and passes its clicks on to the menu. Refresh takes one cache
 * from the links, throws away the old rows and builds a new one per quest from a hidden template,
 * then adds the line with the reset time. A row has to be bound to its layout before UpdateEntity
 * fills it. Clicks go through the row's own copy of the links, and the rows do not change their
 * own state in response. The small getters read back what the controls currently show.
 */
#include "screens/rewards/ui_popup_daily_quest.h"

#include <array>

#include "base/format.h"
#include "core/ui/button_restrictor.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/scroll_view.h"
#include "screens/home/button_labels.h"
#include "screens/modes/dungeon/dungeon_texts.h"
#include "screens/rewards/reward_rules.h"

namespace lumenfort {

namespace {

constexpr std::string_view kRowFile = "rewards/daily_quest_row.xml";
// The pictures of the goods a quest gives, by QuestRewardIcon: gold, guild token, arena token.
constexpr std::array<std::string_view, 3> kGoodsIconList{"ui/home/gold", "ui/shop/token_guild",
                                                         "ui/shop/token_arena"};

}  // namespace

void ListItemDailyQuest::Bind(const engine::ui::Layout& layout) {
  completePanel_ = &layout.Find("Complete Panel");
  titleText_ = layout.Get<engine::ui::Label>("Title");
  progressText_ = layout.Get<engine::ui::Label>("Progress Text");
  progressSlider_ = layout.Get<engine::ui::Slider>("Progress Bar");
  goodsIcon_ = layout.Get<engine::ui::Image>("Reward/Goods Icon");
  skipTicketIcon_ = &layout.Find("Reward/Skip Ticket Icon");
  countText_ = layout.Get<engine::ui::Label>("Reward/Count");
  auto& complete = layout.Get<engine::ui::Button>("Complete Button");
  complete.onClick.AddListener([this] { OnCompleteClicked(); });
  completeButton_ = &complete.GetNode();
  uncompleteButton_ = &layout.Find("Go Button");
  // The restrictor is added here in code, and the row listens to its click rather than to the
  // button's. UpdateEntity later gives it the level for the quest.
  auto& restrictor = uncompleteButton_->AddComponent<ButtonRestrictor>();
  restrictor.onClick.AddListener([this] { OnInProgressClicked(); });
  restrictor_ = &restrictor;
}

void ListItemDailyQuest::UpdateEntity(const std::string& id, int goal, int current,
                                      const std::string& rewardId, int rewardCount, bool isCompleted) {
  questId = id;
  restrictor_->requiredUserLevel = QuestLevelGate(id);
  titleText_->text = Format(UiText("desc_daily_" + id), goal);
  // Progress is held at the goal, so 7 of 5 reads "(5/5)" with a full bar.
  const QuestProgress progress = QuestProgressOf(current, goal);
  progressText_->text = Format("({0}/{1})", progress.shown, goal);
  // The bar is fed a fraction, so its range stays 0 to 1 whatever the goal.
  progressSlider_->SetRange(0, 1);
  progressSlider_->SetValueWithoutNotify(progress.fraction);
  // Exactly one of the two buttons shows: the claim once the goal is reached, the way to the quest
  // before that.
  completeButton_->SetActive(progress.isReached);
  uncompleteButton_->SetActive(!progress.isReached);
  const QuestRewardIcon icon = QuestRewardIconOf(rewardId);
  const bool isGoods = icon != QuestRewardIcon::SkipTicket;
  goodsIcon_->GetNode().SetActive(isGoods);
  skipTicketIcon_->SetActive(!isGoods);
  // The enum value is the index, so kGoodsIconList must keep the order of QuestRewardIcon.
  // SkipTicket would index past its end and has a node of its own instead.
  if (isGoods) goodsIcon_->picture = std::string(kGoodsIconList[static_cast<std::size_t>(icon)]);
  countText_->text = QuestCountText(rewardCount);
  // QuestCountText is empty for a count below two, and the label is then hidden altogether.
  countText_->GetNode().SetActive(!countText_->text.empty());
  // The seal follows the completion flag alone and leaves the buttons as the progress set them.
  completePanel_->SetActive(isCompleted);
}

void ListItemDailyQuest::OnCompleteClicked() {
  if (links.menu) links.menu->RequestDailyQuestComplete(questId);
}

void ListItemDailyQuest::OnInProgressClicked() {
  if (links.menu) links.menu->GuideDailyQuest(questId);
}

std::string ListItemDailyQuest::ProgressText() const {
  return progressText_->text;
}
float ListItemDailyQuest::ProgressValue() const {
  return progressSlider_->Value();
}
std::string ListItemDailyQuest::CountText() const {
  return countText_->text;
}
// The picture name counts only while the goods icon is shown, since a hidden icon may still hold
// the one from its template.
std::string ListItemDailyQuest::RewardPicture() const {
  return goodsIcon_->GetNode().IsActiveSelf() ? goodsIcon_->picture : std::string("skip ticket");
}
bool ListItemDailyQuest::CanClaim() const {
  return completeButton_->IsActiveSelf();
}
bool ListItemDailyQuest::IsCompleted() const {
  return completePanel_->IsActiveSelf();
}
int ListItemDailyQuest::RequiredLevel() const {
  return restrictor_->requiredUserLevel;
}

// Both templates are hidden here and copied by Refresh. They must lie outside "Quest Rows", whose
// children Refresh destroys before it copies them.
void UIPopupDailyQuest::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  listParent_ = &layout.Find("Quest Rows");
  rowTemplate_ = &layout.Find("Row Template");
  rowTemplate_->SetActive(false);
  resetRowTemplate_ = &layout.Find("Reset Row Template");
  resetRowTemplate_->SetActive(false);
  scrollRect_ = layout.Get<engine::ui::ScrollView>("Quest List");
  completeButton_ = &layout.Find("Complete All Button");
  uncompleteButton_ = &layout.Find("Complete All Button Disabled");
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
}

void UIPopupDailyQuest::OnOpen() {
  Refresh();
  // Set after the rows are built, and only on opening: a later Refresh does not reset the position
  // itself.
  scrollRect_->SetNormalizedPosition({0, 1});
}

void UIPopupDailyQuest::Refresh() {
  // Without a cache source, or before Bind has found the list, there is nothing to draw.
  if (!links.cache || !listParent_) return;
  const RewardCache cache = links.cache();
  for (engine::Node* child : listParent_->Children()) child->Destroy();
  // The handles point at the rows just destroyed, so they go together with them.
  rows_.clear();
  // Without a quest list the popup still shows the reset line.
  if (cache.dailyQuests) {
    for (const DailyQuestModel& quest : *cache.dailyQuests) {
      engine::Node& node = GetWorld().Instantiate(*rowTemplate_, listParent_.Get());
      node.SetName(quest.QuestId);
      auto& row = node.AddComponent<ListItemDailyQuest>();
      row.Bind(engine::ui::Layout(std::string(kRowFile), node));
      row.links = links;
      row.UpdateEntity(quest.QuestId, quest.GoalValue, quest.QuestProgressInfo.CurrentValue,
                       quest.Reward.ItemId, quest.Reward.ItemCount, quest.QuestProgressInfo.IsComplete);
      // The copy is switched on only once it is filled.
      node.SetActive(true);
      rows_.push_back(&row);
    }
  }
  engine::Node& reset = GetWorld().Instantiate(*resetRowTemplate_, listParent_.Get());
  reset.SetName("Reset Time");
  reset.SetActive(true);
  // The label belongs to the line just created, so it is looked up again on each refresh.
  resetText_ = engine::ui::Layout("rewards/daily_quest_reset_row.xml", reset).Get<engine::ui::Label>("Text");
  // Without a menu the offset is 0 and the reset time reads "00:00:00".
  const int offset = links.menu ? links.menu->UtcOffsetSeconds() : 0;
  resetText_->text = Format(UiText("daily_quest_reset"), QuestResetTime(offset));
  // Claiming every quest at once is not offered.
  completeButton_->SetActive(false);
  uncompleteButton_->SetActive(false);
}

bool UIPopupDailyQuest::Close() {
  // The home screen is refreshed only if the base class did close the popup; a refused close has
  // no side effect here.
  if (!UIPopup::Close()) return false;
  if (links.menu) links.menu->RefreshHome();
  return true;
}

std::string UIPopupDailyQuest::ResetText() const {
  return resetText_ ? resetText_->text : std::string();
}

bool UIPopupDailyQuest::ShowsCompleteAll() const {
  return completeButton_->IsActiveSelf() || uncompleteButton_->IsActiveSelf();
}

}  // namespace lumenfort
