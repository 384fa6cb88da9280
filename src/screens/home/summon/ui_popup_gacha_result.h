#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/time/routine.h"
#include "outgame/views/summon_views.h"
#include "screens/home/summon/summon_links.h"

namespace lumenfort::engine::ui {
class Image;
class Label;
class Layout;
class Slider;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class BlinkPulse;
class RigPreview;

// One summoned hero as a card: covered at first, then the hero's face with their stars, and for a hero the
// player already had, the summon tokens given instead, shown in turn with the face.
class ListItemGachaResult : public engine::Component {
 public:
  void Bind(const engine::ui::Layout& layout);
  // `characterStar` is the hero's catalogue star count, 0 for a hero the catalogue lacks.
  void UpdateEntity(const std::string& characterId, int tokenCount, int characterStar);
  void Blink();
  void UnCover();
  void ShowMemoryPieces();
  void ShowCharacter();
  // A duplicate keeps turning between its face and its tokens, a second each.
  void ShowSwitching();

  const std::string& CharacterId() const { return characterId_; }
  int CharacterStar() const { return characterStar_; }
  int TokenCount() const { return tokenCount_; }

 private:
  engine::Routine Switching();

  std::string characterId_;
  int characterStar_ = 1;
  int tokenCount_ = 0;
  engine::Handle<engine::Node> characterInfo_, memoryPieceInfo_, coverInfo_, flash_;
  engine::Handle<engine::ui::Image> thumbNail_, baseImage_, coverImage_;
  std::vector<engine::Handle<engine::Node>> starList_;
  engine::Handle<engine::ui::Label> tokenCountText_;
  engine::Handle<BlinkPulse> coverBlink_;
};

// The reveal of a summon: the cards are dealt face down, turned one by one, and every hero gets a
// full-size presentation with name, stars and voice; at the end the tokens of the duplicates are counted
// up. A tap ends one presentation, "skip all" every later one; closing while it runs is such a tap.
class UIPopupGachaResult : public GachaResultView {
 public:
  static constexpr float kDealSeconds = 0.3f;
  static constexpr float kBeforeUncoverSeconds = 0.5f;
  static constexpr float kBlinkSeconds = 0.5f;
  static constexpr float kCutInFadeSeconds = 1;
  static constexpr float kCutInHoldSeconds = 3;
  static constexpr float kFirstTokenSeconds = 0.3f;
  static constexpr float kTokenSeconds = 0.15f;

  SummonLinks links;

  void Bind(const engine::ui::Layout& layout);
  void OpenWithValues(const GachaResultListModel& gachaResultInfo, std::function<void()> onComplete) override;
  void Open() override;
  void Refresh() override;
  bool Close() override;
  void OnSkipButtonClicked() { isSkipAsked_ = true; }
  void OnFullSkipButtonClicked() { isFullSkipAsked_ = true; }

  bool IsShowing() const { return isShowing_; }
  const std::vector<engine::Handle<ListItemGachaResult>>& Cards() const { return cards_; }

 private:
  engine::Routine Reveal(int tokensToShow);
  engine::Routine CutIn(const ListItemGachaResult& card);

  GachaResultListModel gachaResultInfo_;
  std::function<void()> onComplete_;
  bool isSkipAsked_ = false;
  bool isFullSkipAsked_ = false;
  bool isShowing_ = false;
  engine::RoutineHandle reveal_;
  float characterPreviewOriginalScale_ = -1;

  engine::Handle<engine::Node> itemListParent_, gachaResultItemTemplate_, backButton_, fullSkipButton_,
      gachaResultSingle_, rays_;
  engine::Handle<engine::Node> characterPreview_;
  engine::Handle<RigPreview> figure_;
  engine::Handle<engine::ui::Image> previewBackgroundImage_;
  engine::Handle<engine::ui::Label> previewNameText_, expText_, levelText_, tokenText_;
  std::vector<engine::Handle<engine::Node>> previewStarList_;
  engine::Handle<engine::ui::Slider> expGauage_;
  std::vector<engine::Handle<ListItemGachaResult>> cards_;
};

}  // namespace lumenfort
