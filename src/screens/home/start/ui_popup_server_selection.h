#pragma once

#include <vector>

#include "outgame/views/login_views.h"
#include "screens/home/home_menu.h"
#include "screens/home/start/server_list.h"

namespace lumenfort::engine::ui {
class Button;
class Image;
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// One server in the list: its number, name and marks, and the start button that joins it.
class ListItemServer : public engine::Component {
 public:
  HomeLinks links;
  int serverIndex = 1;

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(int index, std::string_view serverName, bool isNew, bool isAvail, VirtualServerType type);
  void OnStartButton();

 private:
  engine::Handle<engine::Node> newIcon_;
  engine::Handle<engine::ui::Label> numberText_;
  engine::Handle<engine::ui::Label> nameText_;
  engine::Handle<engine::Node> availText_;
  engine::Handle<engine::Node> notAvailText_;
  engine::Handle<engine::Node> notAvailCover_;
  engine::Handle<engine::ui::Button> startButton_;
};

// The choice of a server for a new player, among those that suit the player's language. It cannot be
// closed: the menu closes it once the chosen server is joined.
class UIPopupServerSelection : public ServerSelectionView {
 public:
  HomeLinks links;

  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  void Refresh() override;
  bool Close() override { return false; }
  void ForceClose() override { UIPopup::Close(); }

  const std::vector<engine::Handle<ListItemServer>>& Rows() const { return rows_; }

 private:
  engine::Handle<engine::Node> listParent_;
  engine::Handle<engine::Node> rowTemplate_;
  std::vector<engine::Handle<ListItemServer>> rows_;
};

}  // namespace lumenfort
