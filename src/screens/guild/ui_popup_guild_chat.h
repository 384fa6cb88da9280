#pragma once

#include <string>

#include "core/ui/ui_popup.h"
#include "screens/guild/guild_links.h"

namespace lumenfort::engine {
class Node;
namespace ui {
class Button;
class Image;
class InputField;
class Label;
class Layout;
class ScrollView;
}  // namespace ui
}  // namespace lumenfort::engine

namespace lumenfort {

// One message of the guild chat: how long ago, the writer and the words, on the player's own colour or
// the others'. The words are shown exactly as written.
class ListItemGuildMessage : public engine::Component {
 public:
  void Bind(const engine::ui::Layout& layout);
  // `serverNow` is the server's time of the last refresh, in seconds since 1970.
  void UpdateEntity(int serverNow, int timeStamp, const std::string& name, const std::string& message,
                    bool isMine);

 private:
  engine::Handle<engine::ui::Label> timeText_, nameText_, messageText_;
  engine::Handle<engine::ui::Image> background_;
};

// The guild's message board, newest at the foot, with the input and the send button. Sending waits five
// seconds after the last message and passes the publisher's filter; what the player is typing survives the
// redraws that arriving messages bring, and is cleared only on opening and after the player's own send.
// Closing remembers the newest message, so that the guild hall can mark what arrives later.
class UIPopupGuildChat : public UIPopup {
 public:
  static constexpr int kSendWaitSeconds = 5;

  GuildLinks links;
  int longListItemCount = 0;

  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  void Refresh() override;
  bool Close() override;
  void CheckInputField();
  void OnSendButtonClicked();

  void Type(const std::string& text);
  std::string Typed() const;
  bool CanSend() const;

 protected:
  // The rows have their sizes once the frame has laid them out: the list is brought to its foot then.
  void OnEndOfFrame() override;

 private:
  engine::Handle<engine::Node> rows_, template_, emptyText_;
  engine::Handle<engine::ui::ScrollView> scroll_;
  engine::Handle<engine::ui::InputField> textField_;
  engine::Handle<engine::ui::Button> sendButton_;
  bool focusPending_ = false;
};

}  // namespace lumenfort
