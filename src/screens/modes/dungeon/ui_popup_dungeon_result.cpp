/*
 * Turns a finished battle's outcome into the result popup and then hands that outcome on to the
 * menu. OpenWithValues stores the outcome, writes the banner and player texts and calls Refresh
 * for the hero rows, and only then starts Stage, which animates what is already in place. Refresh
 * can also run alone: it rebuilds the rows from the stored outcome and restarts the timed close.
 * Bind has to come first, since the other methods work through the handles it fills.
 */
#include "screens/modes/dungeon/ui_popup_dungeon_result.h"

#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "core/managers/option_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "screens/home/button_labels.h"
#include "screens/modes/dungeon/dungeon_texts.h"
#include "screens/modes/dungeon/list_item_result_character.h"
#include "screens/modes/dungeon/ui_popup_dungeon_result_rules.h"

namespace lumenfort {

namespace {

constexpr std::string_view kRowFile = "modes/dungeon_result_character.xml";
constexpr std::string_view kVictoryClip = "Audio/Reward/victory_fanfare";
constexpr float kBannerStartScale = 1.6f;
// The light behind the banner: warm lantern light for a win, a cold dusk for a loss.
constexpr engine::Color kWinLight = engine::kWhite;
constexpr engine::Color kLossLight = {120, 140, 255, 200};

bool IsAutoRetryOn() {
  const OptionManager* options = OptionManager::Instance();
  return options && options->IsAutoRetry;
}

// Sets the start scale at once and eases back to full size. kOutBack overshoots a little before it
// settles, which gives the landing its bounce.
void Pop(engine::Node& node, float from, float seconds) {
  node.SetLocalScale({from, from, 1});
  engine::ScaleTo(node, {1, 1, 1}, {.seconds = seconds, .ease = engine::Ease::kOutBack});
}

}  // namespace

void UIPopupDungeonResult::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  characterListParentTransform_ = &layout.Find("Characters");
  listItemCharacterTemplate_ = &layout.Find("Character Template");
  // The template stays in the layout as a hidden model, and each copy made from it has to be
  // switched on by itself.
  listItemCharacterTemplate_->SetActive(false);
  banner_ = &layout.Find("Banner");
  winBanner_ = &layout.Find("Banner/Win");
  loseBanner_ = &layout.Find("Banner/Lose");
  player_ = &layout.Find("Player");
  glow_ = layout.Get<engine::ui::Image>("Glow");
  resultText_ = layout.Get<engine::ui::Label>("Banner/Result");
  userLevelText_ = layout.Get<engine::ui::Label>("Player/Level");
  addedExpText_ = layout.Get<engine::ui::Label>("Player/Added Exp");
  userExpInfoText_ = layout.Get<engine::ui::Label>("Player/Exp Bar/Exp");
  expSlider_ = layout.Get<engine::ui::Slider>("Player/Exp Bar");
  layout.Get<engine::ui::Button>("Confirm Button").onClick.AddListener([this] { Close(); });
}

void UIPopupDungeonResult::Open() {
  Log::Warning("UIPopupDungeonResult shouldn't be open without parameters");
}

// The outcome is copied because Refresh, Stage and Close read it long after this call has
// returned.
void UIPopupDungeonResult::OpenWithValues(const DungeonOutcome& outcome) {
  UIPopup::Open();
  outcome_ = outcome;
  resultText_->text = UiText(outcome.isCleared ? "title_result_win" : "title_result_lose");
  winBanner_->SetActive(outcome.isCleared);
  loseBanner_->SetActive(!outcome.isCleared);
  glow_->tint = outcome.isCleared ? kWinLight : kLossLight;
  // Without a cache callback an empty cache stands in, so the check of its user below covers both
  // cases.
  const DungeonCache cache = links.cache ? links.cache() : DungeonCache{};
  if (cache.user) {
    userLevelText_->text = Format(UiText("result_player_level") + " {0}", cache.user->Level);
    const PlayerExpLine line = PlayerExpOf(*cache.user, outcome.addedExp);
    userExpInfoText_->text = line.expText;
    // Fill and gain are kept as members because Stage counts up to them later. With 150 of 200
    // experience the fill is 0.75; at the top level it is 1 with a gain of 0.
    expFill_ = line.fill;
    addedExp_ = line.addedExp;
  }
  // Final values are written first, so the bar and label are right even before the count-up in
  // Stage starts from zero.
  expSlider_->SetValueWithoutNotify(expFill_);
  addedExpText_->text = Format("+{0}", addedExp_);
  Refresh();
  // Stage copies the list of rows, so it starts after Refresh has built them. An earlier staging
  // is stopped first, or two would scale the same nodes.
  StopRoutine(staging_);
  staging_ = StartRoutine(Stage());
}

void UIPopupDungeonResult::Refresh() {
  // An empty handle means that Bind has not run or the list node is gone; either way there is
  // nowhere to put rows.
  if (!characterListParentTransform_) return;
  for (engine::Node* child : characterListParentTransform_->Children()) child->Destroy();
  // The handles go together with their nodes, so Rows() lists only the rows built below.
  rows_.clear();
  const DungeonCache cache = links.cache ? links.cache() : DungeonCache{};
  if (cache.inventory && cache.balance) {
    for (const ResultCharacterRow& hero :
         ResultCharacterRows(outcome_.characterIdList, *cache.inventory, *cache.balance)) {
      engine::Node& node =
          GetWorld().Instantiate(*listItemCharacterTemplate_, characterListParentTransform_.Get());
      node.SetName(hero.characterId);
      // The copy comes from a switched-off template and would stay hidden without this.
      node.SetActive(true);
      auto& row = node.AddComponent<ListItemResultCharacter>();
      row.links = links;
      row.Bind(engine::ui::Layout(std::string(kRowFile), node));
      row.UpdateEntity(hero.characterId, hero.level, hero.exp, hero.requiredExp);
      rows_.push_back(&row);
    }
  }
  if (RetriesByItself(outcome_, IsAutoRetryOn())) {
    // A second Refresh begins the 1.5 second wait again instead of leaving two closes pending.
    StopRoutine(autoRetry_);
    autoRetry_ = StartRoutine(AutoRetryCoroutine());
  }
}

bool UIPopupDungeonResult::Close() {
  // When the base popup refuses to close, nothing else happens: the timer keeps running and the
  // menu is not told, so the way onward is taken only after a real close.
  if (!UIPopup::Close()) return false;
  StopRoutine(autoRetry_);
  if (!links.menu) return true;
  if (outcome_.isCleared)
    links.menu->ShowDungeonRewardResult(outcome_);
  else
    links.menu->OnDungeonResultComplete();
  return true;
}

// Goes through the same Close as the confirm button, so a timed close leads to the same next step
// as a tap.
engine::Routine UIPopupDungeonResult::AutoRetryCoroutine() {
  co_await engine::Seconds(kAutoCloseSeconds);
  Close();
}

// The banner lands, the player's bar fills as the experience counts up, then each hero steps in.
engine::Routine UIPopupDungeonResult::Stage() {
  if (outcome_.isCleared && links.menu) links.menu->PlayClip(kVictoryClip);
  Pop(*banner_, kBannerStartScale, kBannerSeconds);
  // Flattened to zero height, the player's part hides its bar and texts until the banner has
  // nearly landed.
  player_->SetLocalScale({1, 0, 1});
  // A redraw while the heroes step in replaces the rows; the ones gone are passed over.
  const std::vector<engine::Handle<ListItemResultCharacter>> rows = rows_;
  // The rows are shrunk before the first wait, so that they don't show at full size while the
  // banner lands.
  for (const auto& row : rows)
    if (row) row->GetNode().SetLocalScale({0, 0, 1});
  // 0.6 of 0.45 seconds is 0.27, so the player's part opens while the banner is still settling.
  co_await engine::Seconds(kBannerSeconds * 0.6f);

  engine::ScaleTo(*player_, {1, 1, 1}, {.seconds = 0.2f, .ease = engine::Ease::kOutCubic});
  // The tween works on copies of the target values, so a later change of the members can't shift a
  // count already under way.
  const float fill = expFill_;
  const int added = addedExp_;
  engine::Handle<engine::ui::Slider> bar = expSlider_;
  engine::Handle<engine::ui::Label> count = addedExpText_;
  engine::StartTween<UIPopupDungeonResult, float>(
      *this, 0, 1, {.seconds = kCountSeconds, .ease = engine::Ease::kOutCubic},
      [bar, count, fill, added](const float& t) {
        // Both parts follow the same t. With a fill of 0.75 and a gain of 40, t = 0.5 shows 0.375
        // and "+20". The handles are checked because the widgets may be gone before the tween
        // ends.
        if (bar) bar->SetValueWithoutNotify(fill * t);
        if (count) count->text = Format("+{0}", static_cast<int>(std::lround(added * t)));
      });
  co_await engine::Seconds(0.25f);

  for (const auto& row : rows) {
    if (!row) continue;
    row->Reveal();
    // The pause comes after each reveal, so a row that is gone costs no time.
    co_await engine::Seconds(kCharacterStepSeconds);
  }
}

}  // namespace lumenfort
