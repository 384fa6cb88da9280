/*
 * Draws the daily rewards as a grid of cells, one per entry of the reward table. Refresh combines
 * the table with the player's claim count, tickets and inventory: the reward rules decide what is
 * offered and how each day stands, and the cell only translates that into visible parts. A click
 * on a cell goes to the menu as a request, and the cell does not change its own look. Cells must
 * be bound before they are updated.
 */
#include "screens/rewards/ui_popup_daily_reward.h"

#include <array>
#include <utility>

#include "base/format.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "screens/home/button_labels.h"
#include "screens/modes/dungeon/dungeon_texts.h"

namespace lumenfort {

namespace {

constexpr std::string_view kCellFile = "rewards/daily_reward_cell.xml";
// Item ids with their pictures. Memory pieces are missing on purpose, as they show a character's
// face in a panel of their own.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kItemList{
    {{"gem", "ui/home/gem"},
     {"gold", "ui/home/gold"},
     {"skip", "ui/modes/skip_ticket"},
     {"feather", "ui/home/feather"},
     {"gacha", "ui/summon/ticket"}}};

}  // namespace

void ListItemDailyReward::Bind(const engine::ui::Layout& layout) {
  itemInfo_ = &layout.Find("Item Info");
  itemIcon_ = layout.Get<engine::ui::Image>("Item Info/Icon");
  memoryPieceInfo_ = &layout.Find("Memory Piece Info");
  faceIcon_ = layout.Get<engine::ui::Image>("Memory Piece Info/Face");
  countText_ = layout.Get<engine::ui::Label>("Count");
  dayText_ = layout.Get<engine::ui::Label>("Day");
  receivedBackground_ = &layout.Find("Received Background");
  availableBackground_ = &layout.Find("Available Background");
  receivedIcon_ = &layout.Find("Received Icon");
  blockPanel_ = &layout.Find("Block Panel");
  blockPanelNotAcquired_ = &layout.Find("Block Panel Not Acquired");
  // The whole cell is the button.
  if (auto* button = layout.Root().GetComponent<engine::ui::Button>())
    button->onClick.AddListener([this] { OnDailyRewardClicked(); });
}

void ListItemDailyReward::UpdateEntity(int day, const DailyRewardModel& reward, DailyRewardState state,
                                       bool memoryPieceFull) {
  isMemoryPieceFull = memoryPieceFull;
  // Both reward panels start hidden, because the code below only switches on the one that fits. An
  // id that fits neither leaves a cell with just its count and day.
  itemInfo_->SetActive(false);
  memoryPieceInfo_->SetActive(false);
  blockPanel_->SetActive(false);
  blockPanelNotAcquired_->SetActive(false);
  // The three states exclude one another: received shows the block panel, its background and the
  // icon, locked shows the other block panel, and open shows the available background.
  const bool received = state == DailyRewardState::Received;
  const bool locked = state == DailyRewardState::Locked;
  blockPanel_->SetActive(received);
  receivedBackground_->SetActive(received);
  receivedIcon_->SetActive(received);
  blockPanelNotAcquired_->SetActive(!received && locked);
  availableBackground_->SetActive(!received && !locked);

  for (const auto& [id, picture] : kItemList) {
    if (reward.ItemId != id) continue;
    itemInfo_->SetActive(true);
    itemIcon_->picture = std::string(picture);
  }
  if (reward.ItemId.find("memoryPiece") != std::string::npos) {
    memoryPieceInfo_->SetActive(true);
    // The item code of a memory piece is the character's id, so "character_007" gives
    // "Faces/face_character_007".
    faceIcon_->picture = "Faces/face_" + reward.ItemCode;
  }
  countText_->text = Format("{0}", reward.ItemCount);
  // Days count from 0 in the code and from 1 on screen.
  dayText_->text = Format(UiText("daily_reward_day"), day + 1);
}

// The request names no day, just whether the pieces were swapped for tickets, which is why
// UpdateEntity stores that flag.
void ListItemDailyReward::OnDailyRewardClicked() {
  if (links.menu) links.menu->RequestDailyReward(isMemoryPieceFull);
}

std::string ListItemDailyReward::CountText() const {
  return countText_->text;
}
// Empty when neither reward panel is shown.
std::string ListItemDailyReward::Picture() const {
  if (itemInfo_->IsActiveSelf()) return itemIcon_->picture;
  if (memoryPieceInfo_->IsActiveSelf()) return faceIcon_->picture;
  return {};
}
// Read from the panels that UpdateEntity set; a day that is neither received nor locked is open.
bool ListItemDailyReward::IsReceived() const {
  return blockPanel_->IsActiveSelf();
}
bool ListItemDailyReward::IsLocked() const {
  return blockPanelNotAcquired_->IsActiveSelf();
}

void UIPopupDailyReward::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  grid_ = &layout.Find("Reward Grid");
  cellTemplate_ = &layout.Find("Cell Template");
  cellTemplate_->SetActive(false);
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
}

void UIPopupDailyReward::Open() {
  // The base class opens first, then the cells are built from the cache as it stands at that
  // moment.
  UIPopup::Open();
  Refresh();
}

void UIPopupDailyReward::Refresh() {
  if (!links.cache || !grid_) return;
  const RewardCache cache = links.cache();
  // Checked before anything is destroyed, so an incomplete cache leaves the cells already drawn in
  // place.
  if (!cache.user || !cache.inventory || !cache.balance || !cache.dailyRewardTable) return;
  for (engine::Node* child : grid_->Children()) child->Destroy();
  cells_.clear();
  const auto& rewards = cache.dailyRewardTable->DailyRewardList;
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    const int day = static_cast<int>(i);
    // The swap comes before drawing, so the cell shows what the player would get: 10 spare pieces
    // of "character_003" appear as one ticket, with the flag set for the request.
    const OfferedDailyReward offered = OfferedDailyRewardOf(rewards[i], *cache.inventory, *cache.balance);
    engine::Node& node = GetWorld().Instantiate(*cellTemplate_, grid_.Get());
    node.SetName("Day " + std::to_string(day + 1));
    node.SetActive(true);
    auto& cell = node.AddComponent<ListItemDailyReward>();
    // Bind fills the handles that UpdateEntity writes through, so this order is required.
    cell.Bind(engine::ui::Layout(std::string(kCellFile), node));
    cell.links = links;
    cell.UpdateEntity(
        day, offered.reward,
        DailyRewardStateOf(day, cache.user->DailyRewardCount, cache.inventory->DailyRewardTicket),
        offered.isMemoryPieceFull);
    cells_.push_back(&cell);
  }
}

bool UIPopupDailyReward::Close() {
  // The menu is told to refresh the home screen only after the base class has agreed to close.
  if (!UIPopup::Close()) return false;
  if (links.menu) links.menu->RefreshHome();
  return true;
}

}  // namespace lumenfort
