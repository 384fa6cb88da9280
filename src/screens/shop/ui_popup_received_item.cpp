/*
 * Fills a popup with the items a player has just received. OpenWithValues stores the list, then
 * Refresh copies a hidden row template once per entry and adds a ListItemReceivedItem, which finds
 * its widgets inside that copy. Bind has to run first, because Refresh uses the template and the
 * list parent found there.
 */
#include "screens/shop/ui_popup_received_item.h"

#include "base/format.h"
#include "base/log.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "screens/home/button_labels.h"
#include "screens/shop/shop_rules.h"

namespace lumenfort {

namespace {
constexpr std::string_view kFile = "shop/received_item.xml";
}  // namespace

void ListItemReceivedItem::Bind(const engine::ui::Layout& layout) {
  // The number in the node name is the icon number UpdateEntity compares with: slot 3 holds
  // "Icons/Icon 3".
  for (std::size_t index = 0; index < itemList_.size(); ++index)
    itemList_[index] = &layout.Find(Format("Icons/Icon {0}", index));
  itemIcon_ = &layout.Find("Icons/Item Icon");
  itemCountText_ = layout.Get<engine::ui::Label>("Count");
}

void ListItemReceivedItem::UpdateEntity(const std::string& itemId, int itemCount) {
  const ReceivedItemRow row = ReceivedItemRowOf(itemId, itemCount);
  // With row.icon at 2 only slot 2 is switched on; with no value all six go off and itemIcon_
  // shows instead.
  for (std::size_t index = 0; index < itemList_.size(); ++index)
    itemList_[index]->SetActive(row.icon && static_cast<std::size_t>(*row.icon) == index);
  itemIcon_->SetActive(!row.icon);
  itemCountText_->text = Format("x {0}", row.count);
}

std::string ListItemReceivedItem::CountText() const {
  return itemCountText_->text;
}

int ListItemReceivedItem::ShownIcon() const {
  for (std::size_t index = 0; index < itemList_.size(); ++index)
    if (itemList_[index]->IsActiveSelf()) return static_cast<int>(index);
  return -1;
}

void UIPopupReceivedItem::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  listParentTransform_ = &layout.Find("List Frame/Scroll/Content");
  listItemReceivedItemTemplate_ = &layout.Find("Row Template");
  // The template itself stays hidden; Refresh switches each copy on.
  listItemReceivedItemTemplate_->SetActive(false);
  layout.Get<engine::ui::Button>("Confirm Button").onClick.AddListener([this] { Close(); });
}

void UIPopupReceivedItem::Open() {
  Log::Warning("UIPopupReceivedItem shouldn't be open without parameters");
}

void UIPopupReceivedItem::OpenWithValues(bool isFeatherLimit, const PostRewardListModel& receivedInfo) {
  UIPopup::Open();
  isFeatherLimit_ = isFeatherLimit;
  if (isFeatherLimit)
    if (const UIManager* ui = UIManager::Instance())
      ui->ShowAlertLocalized("message_mail_get_all_feather_limit");
  // Kept in a member so that Refresh, which takes no arguments, can rebuild the rows again later.
  receivedInfo_ = receivedInfo;
  Refresh();
}

void UIPopupReceivedItem::Refresh() {
  // A row may already be gone, so each handle is tested before its node is destroyed.
  for (const engine::Handle<engine::Node>& node : rowNodes_)
    if (node) node->Destroy();
  // Both lists are emptied together, so the same index in each means the same row.
  rowNodes_.clear();
  rows_.clear();
  for (const PostRewardModel& item : receivedInfo_.ItemList) {
    engine::Node& node = GetWorld().Instantiate(*listItemReceivedItemTemplate_, listParentTransform_.Get());
    node.SetName(item.ItemId);
    node.SetActive(true);
    auto& row = node.AddComponent<ListItemReceivedItem>();
    row.Bind(engine::ui::Layout(std::string(kFile), node));
    row.UpdateEntity(item.ItemId, item.Count);
    rowNodes_.push_back(&node);
    rows_.push_back(&row);
  }
}

}  // namespace lumenfort
