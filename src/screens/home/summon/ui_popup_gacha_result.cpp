/*
 * Plays the reveal of a summon as one long routine: cards are dealt face down, uncovered one by
 * one with a cut-in for each hero, and the tokens for heroes already owned are counted up.
 * OpenWithValues stores the result, and Refresh clears the old cards and starts the routine.
 * Skipping works through flags which the routine reads at set points, so it always runs through to
 * its final state. While it runs, Close only asks for a skip; afterwards it closes the popup and
 * calls the completion callback. Bind and the links must come first.
 */
#include "screens/home/summon/ui_popup_gacha_result.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "core/managers/language_manager.h"
#include "core/ui/blink_pulse.h"
#include "core/ui/shell_services.h"
#include "engine/animation/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "screens/home/button_labels.h"
#include "screens/home/summon/rig_preview.h"
#include "screens/home/summon/summon_rules.h"

namespace lumenfort {

namespace {

constexpr std::string_view kCardFile = "summon/gacha_card.xml";
constexpr std::string_view kFacePrefix = "Faces/face_";
constexpr std::string_view kSkinPrefix = "Skins/";
constexpr std::string_view kVoicePrefix = "Voices/";
// The hall's hum as the cards are dealt, and the chime of a turned card, brighter with each star.
constexpr std::string_view kGachaClip = "Audio/Reward/summon";
// The star count is appended, so a four-star hero plays the clip ending in "_4".
constexpr std::string_view kRevealClipPrefix = "Audio/Reward/summon_reveal_";
constexpr std::string_view kTokenClip = "Audio/Reward/coin";
constexpr int kMaxStar = 5;
constexpr float kSwitchSeconds = 1;
constexpr float kDealPopSeconds = 0.25f;
constexpr float kPreviewPopSeconds = 0.45f;
constexpr float kRaysDegreesPerSecond = 18;
constexpr float kFlashSeconds = 0.5f;

// One picture per star count, from one star to five.
constexpr std::string_view kBaseSprites[] = {"ui/rank_frame_stone", "ui/rank_frame_green",
                                             "ui/rank_frame_blue", "ui/rank_frame_violet",
                                             "ui/rank_frame_gold"};
constexpr std::string_view kCoverSprites[] = {"ui/summon/cover_1", "ui/summon/cover_2", "ui/summon/cover_3",
                                              "ui/summon/cover_4", "ui/summon/cover_5"};
constexpr std::string_view kPreviewBackgrounds[] = {
    "ui/summon/cutin_1", "ui/summon/cutin_2", "ui/summon/cutin_3", "ui/summon/cutin_4", "ui/summon/cutin_5"};

// Turns a star count into an index for the picture lists above, which hold five entries each: 1
// gives 0, 5 gives 4, and counts outside the range are held at its ends, so 0 gives 0 and 7 gives
// 4.
std::size_t StarIndex(int star) {
  return static_cast<std::size_t>(std::clamp(star, 1, kMaxStar) - 1);
}

// A count of 3 lights the stars at 0, 1 and 2 and hides the rest; a count of 0 hides them all.
void ShowFirst(const std::vector<engine::Handle<engine::Node>>& stars, int count) {
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (stars[i]) stars[i]->SetActive(static_cast<int>(i) < count);
}

std::vector<engine::Handle<engine::Node>> Children(engine::Node& row) {
  std::vector<engine::Handle<engine::Node>> children;
  for (engine::Node* child : row.Children()) children.emplace_back(child);
  return children;
}

// Starts from nothing and grows to full size, overshooting slightly before it settles. The scale
// must be zeroed first, or a node already at full size would show no growth.
void Pop(engine::Node& node, float seconds) {
  node.SetLocalScale({0, 0, 1});
  engine::ScaleTo(node, {1, 1, 1}, {.seconds = seconds, .ease = engine::Ease::kOutBack});
}

}  // namespace

void ListItemGachaResult::Bind(const engine::ui::Layout& layout) {
  characterInfo_ = &layout.Find("Character Info");
  memoryPieceInfo_ = &layout.Find("Memory Piece Info");
  coverInfo_ = &layout.Find("Cover Info");
  flash_ = &layout.Find("Flash");
  thumbNail_ = layout.Get<engine::ui::Image>("Character Info/Thumbnail");
  baseImage_ = layout.Get<engine::ui::Image>("Base");
  coverImage_ = layout.Get<engine::ui::Image>("Cover Info/Cover");
  starList_ = Children(layout.Find("Character Info/Stars"));
  tokenCountText_ = layout.Get<engine::ui::Label>("Memory Piece Info/Token Count");
  engine::Node& cover = layout.Find("Cover Info/Cover");
  // A cover that already has a pulse keeps it, so binding does not leave two pulses on one cover.
  coverBlink_ =
      cover.GetComponent<BlinkPulse>() ? cover.GetComponent<BlinkPulse>() : &cover.AddComponent<BlinkPulse>();
}

// Fills a card and puts it face down, whatever it showed before. Bind must have run, since the
// parts are used without a check.
void ListItemGachaResult::UpdateEntity(const std::string& characterId, int tokenCount, int characterStar) {
  characterId_ = characterId;
  thumbNail_->picture = std::string(kFacePrefix) + characterId;
  if (characterStar > 0) {
    characterStar_ = characterStar;
    ShowFirst(starList_, characterStar_);
    coverImage_->picture = std::string(kCoverSprites[StarIndex(characterStar_)]);
    baseImage_->picture = std::string(kBaseSprites[StarIndex(characterStar_)]);
  } else {
    // An unknown star count keeps the pictures of the layout but counts as one star, so the reveal
    // chime and the cut-in background still get a count from 1 to 5.
    characterStar_ = 1;
  }
  tokenCount_ = tokenCount;
  tokenCountText_->text = Format("x {0}", tokenCount);
  coverInfo_->SetActive(true);
  characterInfo_->SetActive(false);
  memoryPieceInfo_->SetActive(false);
  flash_->SetActive(false);
}

void ListItemGachaResult::Blink() {
  if (coverBlink_) coverBlink_->Pulse(false);
}

void ListItemGachaResult::UnCover() {
  coverInfo_->SetActive(false);
  memoryPieceInfo_->SetActive(false);
  characterInfo_->SetActive(true);
  // A burst of light where the cover was.
  flash_->SetActive(true);
  // The callback holds a handle of its own, since the card may be destroyed by a new result within
  // the half second that the flash lasts.
  engine::Handle<engine::Node> flash = flash_;
  // The light grows from 0.6 to 1.4 of its size, then hides itself.
  flash_->SetLocalScale({0.6f, 0.6f, 1});
  engine::ScaleTo(*flash_, {1.4f, 1.4f, 1},
                  {.seconds = kFlashSeconds, .ease = engine::Ease::kOutCubic, .onComplete = [flash] {
                     if (flash) flash->SetActive(false);
                   }});
}

void ListItemGachaResult::ShowMemoryPieces() {
  memoryPieceInfo_->SetActive(true);
  characterInfo_->SetActive(false);
}

void ListItemGachaResult::ShowCharacter() {
  memoryPieceInfo_->SetActive(false);
  characterInfo_->SetActive(true);
}

// A card without tokens has no second side and stays on its hero.
void ListItemGachaResult::ShowSwitching() {
  if (tokenCount_ > 0) StartRoutine(Switching());
}

// Shows the hero and the tokens for a second each. The loop has no end of its own and lasts until
// the routine is stopped.
engine::Routine ListItemGachaResult::Switching() {
  for (;;) {
    ShowCharacter();
    co_await engine::Seconds(kSwitchSeconds);
    ShowMemoryPieces();
    co_await engine::Seconds(kSwitchSeconds);
  }
}

void UIPopupGachaResult::Bind(const engine::ui::Layout& layout) {
  using engine::ui::Button;
  using engine::ui::Image;
  using engine::ui::Label;
  HideEmptyButtonLabels(layout.Root());
  itemListParent_ = &layout.Find("Cards");
  gachaResultItemTemplate_ = &layout.Find("Card Template");
  // The template stays hidden; Reveal copies it for each result and activates the copy.
  gachaResultItemTemplate_->SetActive(false);
  backButton_ = &layout.Find("Back Button");
  fullSkipButton_ = &layout.Find("Full Skip Button");
  gachaResultSingle_ = &layout.Find("Cut In");
  rays_ = &layout.Find("Cut In/Rays");
  characterPreview_ = &layout.Find("Cut In/Preview");
  figure_ = &characterPreview_->AddComponent<RigPreview>();
  previewBackgroundImage_ = layout.Get<Image>("Cut In/Background");
  previewNameText_ = layout.Get<Label>("Cut In/Name Plate/Name");
  previewStarList_ = Children(layout.Find("Cut In/Stars"));
  expText_ = layout.Get<Label>("Summon Level/Exp Text");
  levelText_ = layout.Get<Label>("Summon Level/Level");
  expGauage_ = layout.Get<engine::ui::Slider>("Summon Level/Exp Gauge");
  tokenText_ = layout.Get<Label>("Tokens/Amount");
  layout.Get<Button>("Back Button").onClick.AddListener([this] { Close(); });
  layout.Get<Button>("Full Skip Button").onClick.AddListener([this] { OnFullSkipButtonClicked(); });
  layout.Get<Button>("Cut In/Skip Button").onClick.AddListener([this] { OnSkipButtonClicked(); });
}

void UIPopupGachaResult::OpenWithValues(const GachaResultListModel& gachaResultInfo,
                                        std::function<void()> onComplete) {
  UIPopup::Open();
  gachaResultInfo_ = gachaResultInfo;
  onComplete_ = std::move(onComplete);
  Refresh();
  // Clears what the last show may have left. A stale skip would cut short the first hero's cut-in,
  // and a stale full skip would leave out all of them. A skip asked before this point is lost.
  isSkipAsked_ = false;
  isFullSkipAsked_ = false;
}

// There is no result to show here, so the popup stays closed and only a warning is logged.
void UIPopupGachaResult::Open() {
  Log::Warning("UIPopupGachaResult shouldn't be open without parameters");
}

void UIPopupGachaResult::Refresh() {
  if (!itemListParent_ || !links.cache) return;
  for (engine::Node* child : itemListParent_->Children()) child->Destroy();
  cards_.clear();
  const SummonCache cache = links.cache();
  if (!cache.user || !cache.inventory) return;
  // The cached total is taken to include this draw already, so the draw's tokens are subtracted to
  // get the figure the counter starts from: 85 held with 20 just won starts at 65. Reveal adds
  // them back card by card.
  int sum = 0;
  for (const GachaResultModel& result : gachaResultInfo_.GachaResultList) sum += result.Token;
  const int tokensBefore = cache.inventory->GachaToken - sum;
  tokenText_->text = std::to_string(tokensBefore);
  // Only the requirement is used from this; the bar is filled below, where a requirement of 0
  // gives an empty bar.
  const SummonExpLook exp =
      SummonExpOf(*cache.user, cache.benefits ? cache.benefits->RequiredExp : std::vector<int>{});
  expText_->text = "EXP " + std::to_string(cache.user->SummonExp) + " / " + std::to_string(exp.required);
  levelText_->text = std::to_string(cache.user->SummonLevel);
  expGauage_->SetNormalized(
      exp.required > 0 ? std::clamp(static_cast<float>(cache.user->SummonExp) / exp.required, 0.f, 1.f)
                       : 0.f);
  // A new result replaces the show of the last one, which would otherwise run on over the new cards.
  StopRoutine(reveal_);
  reveal_ = StartRoutine(Reveal(tokensBefore));
}

bool UIPopupGachaResult::Close() {
  // During the reveal a close request, from the button or elsewhere, ends the current hero's
  // cut-in and leaves the popup open.
  if (isShowing_) {
    isSkipAsked_ = true;
    return false;
  }
  // While it opens or closes the popup cannot close; stopping the routines then would stop that animation
  // too, and it would stay on screen, off the popup stack, with no way to close it.
  if (IsOpening() || IsClosing() || !GetNode().IsActiveSelf()) return false;
  // Ends the popup's routines before the closing animation starts; done after it, this would stop
  // that animation as well.
  StopAllRoutines();
  // If the base refuses, the home menu is not brought back and the callback is not called, so both
  // happen once for a popup that really closes.
  if (!UIPopup::Close()) return false;
  if (links.menu) {
    links.menu->ShowHomeMenu();
    links.menu->StopClip(false);
  }
  // Comes last, when the popup is closed and the home menu is back, because the callback may open
  // another screen on top.
  if (onComplete_) onComplete_();
  return true;
}

// Runs in four stages: deal, uncover, count tokens, settle. `tokensToShow` is the running total on
// the counter, beginning at the amount held before the draw.
engine::Routine UIPopupGachaResult::Reveal(int tokensToShow) {
  // Raised before the first wait, so that from the start Close skips instead of closing. It falls
  // again on the last line.
  isShowing_ = true;
  gachaResultSingle_->SetActive(false);
  backButton_->SetActive(false);
  fullSkipButton_->SetActive(true);
  if (links.menu) links.menu->PlayClip(kGachaClip, false);

  const SummonCache cache = links.cache();
  int index = 0;
  for (const GachaResultModel& result : gachaResultInfo_.GachaResultList) {
    // Copies go under the card holder, which Refresh empties before the next result.
    engine::Node& node = GetWorld().Instantiate(*gachaResultItemTemplate_, itemListParent_.Get());
    node.SetName("Card " + std::to_string(++index));
    node.SetActive(true);
    ListItemGachaResult& card = node.AddComponent<ListItemGachaResult>();
    // The card's own layout is loaded into the copy and bound before UpdateEntity, which writes to
    // the bound parts.
    card.Bind(engine::ui::Layout(std::string(kCardFile), node));
    card.UpdateEntity(result.CharacterId, result.Token,
                      cache.characterStar ? cache.characterStar(result.CharacterId) : 0);
    Pop(node, kDealPopSeconds);
    // Kept as handles, because the later stages come back to the cards after waits during which
    // one may have been destroyed.
    cards_.emplace_back(&card);
    co_await engine::Seconds(kDealSeconds);
  }
  co_await engine::Seconds(kBeforeUncoverSeconds);

  for (const engine::Handle<ListItemGachaResult>& handle : cards_) {
    if (!handle) continue;
    handle->Blink();
    co_await engine::Seconds(kBlinkSeconds);
    // Checked again, since the blink's wait lies between this and the check above.
    if (!handle) continue;
    handle->UnCover();
    if (links.menu)
      links.menu->PlayClip(std::string(kRevealClipPrefix) + std::to_string(handle->CharacterStar()), false);
    // A full skip leaves out the cut-ins but still blinks, uncovers and sounds each remaining
    // card. The button goes, as there is nothing more for it to skip.
    if (isFullSkipAsked_) {
      fullSkipButton_->SetActive(false);
      continue;
    }
    // Waits for the whole cut-in, so the next card does not blink until this hero has left the
    // screen.
    co_await CutIn(*handle);
  }
  gachaResultSingle_->SetActive(false);

  bool isFirst = true;
  bool anyTokens = false;
  for (const engine::Handle<ListItemGachaResult>& handle : cards_) {
    if (!handle || handle->TokenCount() == 0) continue;
    // The longer pause comes once, before the first card with tokens. With no such card the whole
    // stage passes without a wait.
    if (isFirst) co_await engine::Seconds(kFirstTokenSeconds);
    co_await engine::Seconds(kTokenSeconds);
    isFirst = false;
    anyTokens = true;
    if (!handle) continue;
    if (links.menu) links.menu->PlayClip(kTokenClip, false);
    // With 65 at the start and cards worth 5, 10 and 5, the counter reads 70, 80 and 85.
    tokensToShow += handle->TokenCount();
    tokenText_->text = std::to_string(tokensToShow);
    Pop(tokenText_->GetNode(), kTokenSeconds);
    handle->ShowMemoryPieces();
  }
  if (anyTokens) co_await engine::Seconds(kTokenSeconds);

  // The turning starts after the count, so that it cannot flip a card back to its hero while its
  // tokens are being added.
  for (const engine::Handle<ListItemGachaResult>& handle : cards_)
    if (handle) handle->ShowSwitching();
  backButton_->SetActive(true);
  fullSkipButton_->SetActive(false);
  // The counter ends on the total as cached now, which wins over the running sum if the two
  // differ.
  if (const SummonCache now = links.cache(); now.inventory)
    tokenText_->text = std::to_string(now.inventory->GachaToken);
  // Lowered only when the cards, buttons and counter are in their final state; from here Close
  // really closes.
  isShowing_ = false;
}

// Shows one hero full screen until the time is up or a skip is asked, then hides the stage again.
// Reveal waits for it card by card, so the shared nodes serve one hero at a time.
engine::Routine UIPopupGachaResult::CutIn(const ListItemGachaResult& card) {
  // A copy: the card may be gone by the time the show resumes.
  const std::string id = card.CharacterId();  // NOLINT(performance-unnecessary-copy-initialization)
  // Read before the first wait, for the same reason as the id.
  const int star = card.CharacterStar();
  AddWhitecard();
  gachaResultSingle_->SetActive(true);
  previewBackgroundImage_->picture = std::string(kPreviewBackgrounds[StarIndex(star)]);
  engine::Handle<engine::ui::Image> background = previewBackgroundImage_;
  // Fades the picture in from black: halfway through, the tint level is 128 of 255. The tween runs
  // alongside the steps below, so its callback checks a handle of its own.
  engine::StartTween<UIPopupGachaResult, float>(
      *this, 0, 1, {.seconds = kCutInFadeSeconds}, [background](const float& t) {
        if (!background) return;
        const auto level = static_cast<std::uint8_t>(std::lround(t * 255));
        background->tint = {level, level, level, 255};
      });
  engine::Node& preview = *characterPreview_;
  // The layout's scale is stored on the first cut-in, a negative value meaning not yet. Reading it
  // each time would pick up the last hero's scale, and heroes of scale 1.2 would grow to 1.2, then
  // 1.44, and so on.
  if (characterPreviewOriginalScale_ < 0) characterPreviewOriginalScale_ = preview.LocalScale().x;
  const SummonCache cache = links.cache();
  const CharacterVisualInfoModel* visual = cache.characterVisual ? cache.characterVisual(id) : nullptr;
  // A missing row or a scale of 0 or less counts as 1, so the hero does not vanish.
  const float scale = characterPreviewOriginalScale_ * (visual && visual->Scale > 0 ? visual->Scale : 1);
  // Without a visual row the hero is still attempted, with body type 0 and no clip name.
  figure_->Show(RigOfBody(visual ? visual->BodyType : 0), std::string(kSkinPrefix) + id,
                visual ? std::string_view(visual->DisplayAnimation) : std::string_view());
  preview.SetLocalScale({0, 0, 1});
  engine::ScaleTo(preview, {scale, scale, 1},
                  {.seconds = kPreviewPopSeconds, .ease = engine::Ease::kOutBack});
  previewNameText_->text = ShellText(LanguageDataType::ENTITY, id + "_title") + " " +
                           ShellText(LanguageDataType::ENTITY, id + "_name");
  ShowFirst(previewStarList_, star);
  // Each star takes a tenth of a second longer than the one before, from 0.45 for the first to
  // 0.85 for the fifth, so they settle in turn.
  for (int i = 0; i < star && i < static_cast<int>(previewStarList_.size()); ++i)
    if (previewStarList_[i]) Pop(*previewStarList_[i], kPreviewPopSeconds + 0.1f * i);

  // Skips are not read during the fade; one asked now takes effect as soon as the loop below is
  // reached.
  co_await engine::Seconds(kCutInFadeSeconds);
  if (links.menu && !links.menu->IsVoiceSkipped() && visual)
    links.menu->PlayClip(std::string(kVoicePrefix) + id + "_" + std::to_string(visual->KeyVoice), true);
  float held = 0;
  // Either flag or the full hold time ends the wait. Time is summed from frame lengths, so the
  // hold is the same at any frame rate.
  while (!isSkipAsked_ && !isFullSkipAsked_ && held < kCutInHoldSeconds) {
    co_await engine::NextFrame();
    held += GetWorld().Time().delta;
    // The light behind the hero turns slowly while they stand.
    if (rays_)
      rays_->SetLocalRotation(rays_->LocalRotation() + kRaysDegreesPerSecond * GetWorld().Time().delta);
  }
  // Only the single skip is used up here, so the next hero gets a full show. The full skip stays
  // set for Reveal, which then leaves out the remaining cut-ins.
  isSkipAsked_ = false;
  // Cuts off a voice that is still speaking, so it does not run on over the next card.
  if (links.menu) links.menu->StopClip(true);
  gachaResultSingle_->SetActive(false);
  ShowFirst(previewStarList_, 0);
}

}  // namespace lumenfort
