/*
 * Declares the popups that open over the guild hall, each holding handles to the controls its Bind
 * finds in a layout. Bind has to come before opening, because the handles start out empty. The
 * plain popups open through Open, while the notice editor and the two reward popups take their
 * values through OpenWithValues. Whatever a popup needs from the game, such as sending a request
 * or reading cached guild data, goes through its public links, which the code that creates the
 * popup fills in.
 */
#pragma once

#include <string>

#include "outgame/views/guild_views.h"
#include "screens/guild/guild_links.h"

namespace lumenfort::engine {
// Forward declarations are enough, since this header names these types just in handles and
// reference parameters.
class Node;
namespace ui {
class Button;
class InputField;
class Label;
class Layout;
class Slider;
class ScrollView;
class Toggle;
}  // namespace ui
}  // namespace lumenfort::engine

namespace lumenfort {

// The guild hall's small popups: founding a guild, finding one by its id, donating gold, editing the
// notice and the privacy, the applicants, the donation board, and the two reward popups. Texts the player
// writes pass the publisher's filter before they are sent; checks that fail leave the popup as it was.

class UIPopupCreateGuild : public UIPopup {
 public:
  // Held by value, so filling the links of one popup leaves those of the others untouched.
  GuildLinks links;
  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  void OnCreateButtonClicked();
  void SetName(const std::string& name);

 private:
  engine::Handle<engine::ui::InputField> textField_;
  engine::Handle<engine::ui::Label> createPriceText_;
  engine::Handle<engine::ui::Toggle> privateToggle_;
};

class UIPopupSearchGuild : public UIPopup {
 public:
  GuildLinks links;
  void Bind(const engine::ui::Layout& layout);
  void OnSearchButtonClicked();
  void SetId(const std::string& id);

 private:
  engine::Handle<engine::ui::InputField> textField_;
};

class UIPopupDonateGuild : public UIPopup {
 public:
  GuildLinks links;
  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  void OnDonateGoldSlider(float value);
  void OnDonateButtonClicked();
  float Maximum() const;
  // Const like Maximum: both can be asked at any time without changing the popup.
  bool CanDonate() const;

 private:
  engine::Handle<engine::ui::Label> contentText_, startValueText_, maxValueText_, valueText_;
  engine::Handle<engine::ui::Slider> slider_;
  engine::Handle<engine::ui::Button> donateButton_;
};

class UIPopupGuildNoticeEdit : public GuildNoticeEditView {
 public:
  GuildLinks links;
  void Bind(const engine::ui::Layout& layout);
  // Refuses: the editor opens on the current notice.
  void Open() override;
  // The way in for this editor, with the notice as it stands now.
  void OpenWithValues(const std::string& oldNotice) override;
  void OnPrivateToggle(bool isOn);
  void OnConfirmButtonClicked();
  void SetNotice(const std::string& notice);

 private:
  engine::Handle<engine::ui::Toggle> privateToggle_;
  engine::Handle<engine::ui::InputField> textField_;
  bool opening_ = false;
};

class UIPopupGuildApplicantList : public UIPopup {
 public:
  GuildLinks links;
  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  void Refresh() override;
  int RowCount() const;

 private:
  // AddListRow numbers a row by the child count of its parent, so rows made under rows_ count from
  // 1 only while rows_ holds nothing else.
  engine::Handle<engine::Node> rows_, template_, emptyText_;
};

class UIPopupGuildDonator : public UIPopup {
 public:
  GuildLinks links;
  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  void Refresh() override;

 protected:
  void OnOpen() override;
  void OnUpdate() override;

 private:
  engine::Handle<engine::Node> rows_, template_;
  engine::Handle<engine::ui::ScrollView> scroll_;
  bool focusPending_ = false;
};

class UIPopupGuildRaidReward : public GuildRaidRewardView {
 public:
  GuildLinks links;
  int gold = 0;
  int token = 0;
  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  // The parameters hide the fields of the same name, so the body has to write this->gold and
  // this->token to reach the fields.
  void OpenWithValues(int gold, int token) override;
  void Refresh() override;
  // The result tells the caller whether the popup closed, as with UIPopup::Close.
  bool Close() override;

 private:
  engine::Handle<engine::ui::Label> goldText_, tokenText_;
};

class UIPopupGuildReward : public GuildRewardView {
 public:
  GuildLinks links;
  GuildBattleReward reward;
  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  // As in the raid reward popup, the parameter hides the field reward.
  void OpenWithValues(const GuildBattleReward& reward) override;
  void Refresh() override;
  bool Close() override;

 private:
  engine::Handle<engine::ui::Label> scoreText_, rankText_, gemText_, tokenText_;
};

}  // namespace lumenfort
