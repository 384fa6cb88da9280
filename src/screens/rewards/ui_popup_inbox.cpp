/*
 * Lists the mailbox and runs a clock on each mail. Refresh clones one row per mail with time left,
 * and each row runs its own routine that reads the menu's time once a second until the mail
 * expires. An attachment of a known kind decides between the Receive and Delete buttons, and
 * expiry turns Receive into Delete. Taps go to the menu links as requests; the rows are not
 * removed here until the next Refresh.
 */
#include "screens/rewards/ui_popup_inbox.h"

#include <array>

#include "base/format.h"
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

constexpr std::string_view kRowFile = "rewards/inbox_row.xml";
// The pictures of the attachment kinds, in the order of MailItemKind.
constexpr std::array<std::string_view, 6> kItemList{"ui/home/gem",          "ui/home/gold",
                                                    "ui/modes/skip_ticket", "ui/home/feather",
                                                    "ui/summon/ticket",     "ui/home/star"};

}  // namespace

// The labels are kept as controls, but the two buttons as nodes, because later code only shows or
// hides them.
void ListItemPost::Bind(const engine::ui::Layout& layout) {
  messageText_ = layout.Get<engine::ui::Label>("Message");
  itemIcon_ = layout.Get<engine::ui::Image>("Item/Icon");
  emptyItemIcon_ = &layout.Find("Item/Empty Icon");
  countText_ = layout.Get<engine::ui::Label>("Item/Count");
  timeText_ = layout.Get<engine::ui::Label>("Time");
  auto& receive = layout.Get<engine::ui::Button>("Receive Button");
  auto& remove = layout.Get<engine::ui::Button>("Delete Button");
  receive.onClick.AddListener([this] { OnReceiveButtonClick(); });
  remove.onClick.AddListener([this] { OnDeleteButtonClick(); });
  receiveButton_ = &receive.GetNode();
  deleteButton_ = &remove.GetNode();
}

void ListItemPost::UpdateEntity(int id, const std::string& message, double expiry,
                                const std::optional<PostRewardModel>& attachedItem) {
  mailId = id;
  // The message may be a text key or plain words: when the lookup gives nothing, the message
  // itself is shown.
  const std::string text = UiText(message);
  messageText_->text = text.empty() ? message : text;
  attachedItemInfo = attachedItem;
  // The kind is empty both for a mail without an attachment and for an attachment that
  // MailAttachmentOf gives no kind. Both cases show the empty icon and the Delete button.
  const std::optional<MailItemKind> kind =
      attachedItem ? MailAttachmentOf(*attachedItem).kind : std::optional<MailItemKind>();
  itemIcon_->GetNode().SetActive(kind.has_value());
  emptyItemIcon_->SetActive(!kind);
  receiveButton_->SetActive(kind.has_value());
  deleteButton_->SetActive(!kind);
  countText_->GetNode().SetActive(kind.has_value());
  if (kind) {
    // The kind is used as an unchecked index, so a new MailItemKind needs its picture in kItemList
    // at the same position.
    itemIcon_->picture = std::string(kItemList[static_cast<std::size_t>(*kind)]);
    countText_->text = MailAttachmentOf(*attachedItem).countText;
  } else if (attachedItem) {
    countText_->text.clear();
  }
  expiredTime = expiry;
  // Tick does nothing until isInit is set, so the flag comes first. The direct call fills in the
  // time at once, before any countdown runs.
  isInit = true;
  Tick();
}

// A row not yet filled, or one without a menu to give the time, returns true, so the countdown
// goes on and tries again a second later.
bool ListItemPost::Tick() {
  if (!isInit || !links.menu) return true;
  clock_ = MailClockOf(MailSecondsLeft(expiredTime, links.menu->Now()));
  const std::string text = UiText(clock_.key);
  // Some clock texts carry a number and some do not; without a value the text is shown as it is.
  timeText_->text = clock_.value ? Format(text, std::to_string(*clock_.value)) : text;
  if (!clock_.expired) return true;
  // A mail without an attachment already shows Delete, so only one with an attachment has its
  // buttons swapped.
  if (attachedItemInfo) {
    receiveButton_->SetActive(false);
    deleteButton_->SetActive(true);
  }
  return false;
}

// Stops the earlier routine first, so that a row enabled again does not tick twice a second.
void ListItemPost::OnEnabled() {
  if (countdown_) StopRoutine(countdown_);
  countdown_ = StartRoutine(Countdown());
}

engine::Routine ListItemPost::Countdown() {
  while (Tick()) co_await engine::Seconds(1);
}

void ListItemPost::OnReceiveButtonClick() {
  if (links.menu) links.menu->RequestAttachedItem(mailId);
}

void ListItemPost::OnDeleteButtonClick() {
  if (links.menu) links.menu->RequestDeleteMail(mailId);
}

std::string ListItemPost::MessageText() const {
  return messageText_->text;
}
std::string ListItemPost::TimeText() const {
  return timeText_->text;
}
std::string ListItemPost::CountText() const {
  return countText_->text;
}
std::string ListItemPost::IconPicture() const {
  return itemIcon_->GetNode().IsActiveSelf() ? itemIcon_->picture : std::string();
}
bool ListItemPost::CanReceive() const {
  return receiveButton_->IsActiveSelf();
}
bool ListItemPost::CanDelete() const {
  return deleteButton_->IsActiveSelf();
}

void UIPopupInbox::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  listParent_ = &layout.Find("Mail Rows");
  rowTemplate_ = &layout.Find("Row Template");
  rowTemplate_->SetActive(false);
  noItemText_ = &layout.Find("No Item Text");
  scrollRect_ = layout.Get<engine::ui::ScrollView>("Mail List");
  layout.Get<engine::ui::Button>("Receive All Button").onClick.AddListener([this] {
    OnReceiveAllButtonClick();
  });
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
}

// The rows are rebuilt before the scroll position is set, so the position applies to the new list.
void UIPopupInbox::OnOpen() {
  Refresh();
  scrollRect_->SetNormalizedPosition({0, 1});
}

// Rebuilds all rows from the cached mail. Without a cached mailbox the list is simply empty, while
// without a cache link or list nothing changes.
void UIPopupInbox::Refresh() {
  if (!links.cache || !listParent_) return;
  const RewardCache cache = links.cache();
  for (engine::Node* child : listParent_->Children()) child->Destroy();
  rows_.clear();
  // A named vector lets the reference below bind to either list without copying the mail.
  const std::vector<PostModel> empty;
  const std::vector<PostModel>& mail = cache.post ? cache.post->MailList : empty;
  const double now = links.menu ? links.menu->Now() : 0;
  for (const PostModel& post : mail) {
    // A mail with 0 seconds left is skipped and one with 1 second left is still listed.
    if (MailSecondsLeft(post.ExpiredTime, now) < 1) continue;
    engine::Node& node = GetWorld().Instantiate(*rowTemplate_, listParent_.Get());
    node.SetName("Mail " + std::to_string(post.Id));
    auto& row = node.AddComponent<ListItemPost>();
    row.Bind(engine::ui::Layout(std::string(kRowFile), node));
    row.links = links;
    row.UpdateEntity(post.Id, post.Message, post.ExpiredTime, post.AttachedItem);
    // Switched on last, because OnEnabled starts the countdown, which needs the labels, the links
    // and the expiry already in place.
    node.SetActive(true);
    rows_.push_back(&row);
  }
  // The server keeps expired mail until it is deleted, so a mailbox of nothing but expired mail lists no
  // row and says it is empty, as an empty one does.
  noItemText_->SetActive(rows_.empty());
}

// When the base class refuses to close, the scroll position and the home screen are left alone and
// the refusal is passed on.
bool UIPopupInbox::Close() {
  if (!UIPopup::Close()) return false;
  scrollRect_->SetNormalizedPosition({0, 0});
  if (links.menu) {
    links.menu->ShowMainMenu();
    links.menu->RefreshHome();
  }
  return true;
}

void UIPopupInbox::OnReceiveAllButtonClick() {
  if (links.menu) links.menu->RequestAttachedItemAll();
}

bool UIPopupInbox::ShowsEmptyText() const {
  return noItemText_->IsActiveSelf();
}

}  // namespace lumenfort
