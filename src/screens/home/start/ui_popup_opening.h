#pragma once

#include "core/ui/ui_popup.h"
#include "screens/home/home_menu.h"

namespace lumenfort::engine::ui {
class Image;
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// The opening story, told in three pages before the first login: each press of next adds a page to the
// text and turns the picture above it to that page's, and the press after the last page marks the story
// as seen and starts the login, once.
class UIPopupOpening : public UIPopup {
 public:
  static constexpr int kPages = 3;

  HomeLinks links;
  int currentValue = 0;
  engine::Handle<engine::ui::Label> storyText;
  engine::Handle<engine::ui::Image> storyPicture;

  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  void OnNextButtonClicked();
};

// The narrative key of a page from 1: "opening_01".
std::string OpeningPageKey(int page);
// The picture of a page from 1: "ui/story/opening_01".
std::string OpeningPagePicture(int page);

}  // namespace lumenfort
