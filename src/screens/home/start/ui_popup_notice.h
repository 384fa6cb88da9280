#pragma once

#include <string>
#include <vector>

#include "core/ui/ui_popup.h"
#include "screens/home/home_menu.h"

namespace lumenfort::engine::ui {
class Button;
class Image;
class Label;
class Layout;
class UiRect;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class UIPopupNotice;

// One notice in the list: its date and title, a "new" badge, and a look that tells the selected one.
class ListItemNotice : public engine::Component {
 public:
  std::string noticeId;
  engine::Handle<UIPopupNotice> popup;

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(std::string_view id, std::string_view date, std::string_view titleText, bool isNew,
                    bool isSelected);
  void OnListItemClicked();

 private:
  engine::Handle<engine::ui::Label> titleText_;
  engine::Handle<engine::ui::Label> dateText_;
  engine::Handle<engine::Node> newBadge_;
  engine::Handle<engine::Node> selectedLook_;
  engine::Handle<engine::ui::Button> button_;
};

// The title's notices, newest first, with the selected one's content beside the list. Whatever it lists
// counts as read for the home screen's notice mark.
class UIPopupNotice : public UIPopup {
 public:
  HomeLinks links;
  std::string selectedId;
  // Redraws the home screen once the popup closes.
  std::function<void()> onClosed;

  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  void Refresh() override;
  void SelectNotice(std::string_view id);
  bool Close() override;

  const std::vector<engine::Handle<ListItemNotice>>& Rows() const { return rows_; }
  engine::ui::UiRect* ContentView() const { return contentView_.Get(); }

 private:
  engine::Handle<engine::Node> listParent_;
  engine::Handle<engine::Node> rowTemplate_;
  engine::Handle<engine::ui::UiRect> contentView_;
  engine::Handle<engine::ui::Label> contentText_;
  std::vector<engine::Handle<ListItemNotice>> rows_;
};

// The preference that holds the newest notice time read.
inline constexpr std::string_view kLastReadNoticeKey = "last_read_notice_time_stamp";

}  // namespace lumenfort
