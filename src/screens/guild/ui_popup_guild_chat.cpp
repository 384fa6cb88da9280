/*
 * Fills the guild chat popup from the cached guild and passes the player's own words on to the
 * menu. Bind must run first, as it collects the widgets and hangs the handlers the other methods
 * rely on. Refresh throws the old rows away, builds one per cached message and leaves a flag, by
 * which OnEndOfFrame brings the list to its foot. A send runs through the menu in two steps, check
 * and then add, and the popup redraws itself once the add has answered.
 */
#include "screens/guild/ui_popup_guild_chat.h"

#include "base/format.h"
#include "core/ui/shell_services.h"
#include "engine/device/preferences.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/scroll_view.h"
#include "screens/guild/guild_rules.h"
#include "screens/guild/list_row.h"
#include "screens/home/button_labels.h"
#include "screens/modes/dungeon/dungeon_texts.h"

namespace lumenfort {

namespace {

constexpr std::string_view kRowFile = "guild/message_row.xml";
constexpr std::string_view kLastSeenKey = "guild_message_last_timestamp";
// The player's own messages sit in the inset, the others' on raised panels.
constexpr std::string_view kOwnBack = "ui/inset";
constexpr std::string_view kOtherBack = "ui/panel_plain";

}  // namespace

void ListItemGuildMessage::Bind(const engine::ui::Layout& layout) {
  timeText_ = &layout.Get<engine::ui::Label>("Time");
  nameText_ = &layout.Get<engine::ui::Label>("Name");
  messageText_ = &layout.Get<engine::ui::Label>("Message");
  background_ = &layout.Get<engine::ui::Image>("Back");
}

void ListItemGuildMessage::UpdateEntity(int serverNow, int timeStamp, const std::string& name,
                                        const std::string& message, bool isMine) {
  background_->picture = std::string(isMine ? kOwnBack : kOtherBack);
  const KeyedText age = ChatAge(serverNow, timeStamp);
  timeText_->text = Format(UiText(age.key), age.value);
  nameText_->text = WithoutTail(name);
  messageText_->text = message;
}

void UIPopupGuildChat::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  rows_ = &layout.Find("Message Rows");
  template_ = &layout.Find("Message Row Template");
  // The pattern must not show as a message itself; AddListRow is handed it for each new row.
  template_->SetActive(false);
  emptyText_ = &layout.Find("Empty Text");
  scroll_ = &layout.Get<engine::ui::ScrollView>("Message List");
  textField_ = &layout.Get<engine::ui::InputField>("Message Field");
  textField_->onChanged.AddListener([this](const std::string&) { CheckInputField(); });
  sendButton_ = &layout.Get<engine::ui::Button>("Send Button");
  sendButton_->onClick.AddListener([this] { OnSendButtonClicked(); });
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
}

void UIPopupGuildChat::Open() {
  UIPopup::Open();
  // Setting the text this way raises no change, so the send button is brought in line by the
  // CheckInputField call at the start of Refresh.
  textField_->SetTextWithoutNotify("");
  Refresh();
}

void UIPopupGuildChat::Refresh() {
  // Before Bind there is nowhere to put rows, so a refresh that comes too early does nothing.
  if (!rows_) return;
  CheckInputField();
  longListItemCount = 0;
  for (engine::Node* child : rows_->Children()) {
    // Gone from the layout at once, not only at the end of the frame.
    child->SetActive(false);
    child->Destroy();
  }
  const GuildCache cache = links.cache ? links.cache() : GuildCache{};
  if (cache.guild) {
    const std::string ownId = cache.user ? cache.user->BackendId : "";
    for (const GuildMessageModel& message : cache.guild->GuildMessageList) {
      auto& row = AddListRow<ListItemGuildMessage>(*rows_, *template_, kRowFile);
      row.UpdateEntity(cache.guild->CurrentServerTimeStamp, message.TimeStamp, message.Name, message.Message,
                       message.Id == ownId);
      ++longListItemCount;
    }
  }
  emptyText_->SetActive(longListItemCount == 0);
  // Movement stays free until the end of the frame, when the rows have their sizes and
  // OnEndOfFrame puts the elastic limits back.
  scroll_->movement = engine::ui::ScrollView::Movement::kUnrestricted;
  focusPending_ = true;
}

void UIPopupGuildChat::OnEndOfFrame() {
  // One refresh brings one jump to the foot; on other frames the player can scroll back through
  // older messages undisturbed.
  if (!focusPending_) return;
  focusPending_ = false;
  scroll_->movement = engine::ui::ScrollView::Movement::kElastic;
  // The newest message stands at the foot of the view.
  scroll_->StopMovement();
  scroll_->SetNormalizedPosition({0, 0});
}

bool UIPopupGuildChat::Close() {
  // When the base class declines to close, the last-seen time stays as it was.
  if (!UIPopup::Close()) return false;
  const GuildCache cache = links.cache ? links.cache() : GuildCache{};
  // With an empty list there is no last message to read, and the stored time is kept.
  if (cache.guild && !cache.guild->GuildMessageList.empty())
    if (engine::Preferences* preferences = ShellPreferences())
      preferences->SetInt(kLastSeenKey, cache.guild->GuildMessageList.back().TimeStamp);
  return true;
}

void UIPopupGuildChat::CheckInputField() {
  sendButton_->interactable = !textField_->Text().empty();
}

void UIPopupGuildChat::OnSendButtonClicked() {
  if (!links.menu) return;
  GuildMenu& menu = *links.menu;
  // With the last message at second 100 and the clock at 102 the wait is 100 + 5 - 102 = 3; from
  // second 105 on it is 0 and the send goes ahead.
  const int wait = std::max(menu.LastGuildMessageSecond() + kSendWaitSeconds - menu.RealSecond(), 0);
  if (wait > 0) {
    menu.ShowToast(Format(UiText("message_cooldown"), wait), true);
    return;
  }
  const std::string text = textField_->Text();
  // The answers may arrive after the popup is gone, so the callback holds a handle and asks it
  // again before touching the field.
  const auto handle = engine::Handle<UIPopupGuildChat>(this);
  menu.CheckMessageLegal(
      text,
      [&menu, text, handle] {
        // The text was copied before the check, so the words that are added are the ones that were
        // checked, whatever the field holds by then.
        menu.AddGuildMessage(text, [handle] {
          if (UIPopupGuildChat* chat = handle.Get()) {
            chat->textField_->SetTextWithoutNotify("");
            chat->Refresh();
          }
        });
      },
      [&menu](const std::string& message) { menu.Alert(message); });
}

void UIPopupGuildChat::Type(const std::string& text) {
  textField_->SetText(text);
}
std::string UIPopupGuildChat::Typed() const {
  return textField_->Text();
}
bool UIPopupGuildChat::CanSend() const {
  return sendButton_->interactable;
}

}  // namespace lumenfort
