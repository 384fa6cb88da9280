/*
 * Plays the gacha result popup through whole reveals and checks what it showed, played and called,
 * and when. Reveal builds the popup from its layout on a stage, RunFor and RunToEnd move the world
 * on frame by frame, and RecordingMenu writes down each clip, stop and return home with the game
 * time. Tests then compare gaps between those events and read labels and active nodes by their
 * layout path. Closing means two things here: a skip while the show runs, a real close after it.
 */
#include "screens/home/summon/ui_popup_gacha_result.h"

#include <gmock/gmock.h>

#include "core/ui/popup_layout.h"
#include "core/ui/screen_stage.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lumenfort {
namespace {

using ::testing::ElementsAre;

// Notes what the reveal played and when, in seconds of the world's game time.
class RecordingMenu final : public SummonMenu {
 public:
  // Holds a reference to the fixture's pointer, not a copy: the world does not exist yet when the
  // menu is built, and Reveal fills the pointer in later.
  explicit RecordingMenu(const engine::World*& world) : world_(world) {}
  void Gacha(const std::string&, std::function<void()>) override {}
  void ClaimPickupCharacter(std::function<void()>) override {}
  void ShowSummonLevelInfoPopup() override {}
  void OpenDropTableWeb() override {}
  void LogEvent(std::string_view) override {}
  void ShowHomeMenu() override { Note("home"); }
  bool IsVoiceSkipped() const override { return isVoiceSkipped; }
  void PlayClip(std::string_view clip, bool isVoice) override {
    // The prefix keeps voices apart from effects, and tests look events up by the whole text,
    // prefix included.
    Note(std::string(isVoice ? "voice " : "play ") + std::string(clip));
  }
  void StopClip(bool isVoice) override { Note(isVoice ? "stop voice" : "stop effects"); }

  struct Event {
    std::string what;
    float time;
  };
  std::vector<Event> events;
  bool isVoiceSkipped = false;

  std::vector<std::string> What() const {
    std::vector<std::string> what;
    for (const Event& event : events) what.push_back(event.what);
    return what;
  }
  std::vector<float> TimesOf(std::string_view what) const {
    std::vector<float> times;
    for (const Event& event : events)
      if (event.what == what) times.push_back(event.time);
    return times;
  }

 private:
  void Note(std::string what) {
    events.push_back({std::move(what), world_ ? static_cast<float>(world_->Time().time) : 0.0f});
  }
  const engine::World*& world_;
};

class GachaResultTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;
  // Three frames of tolerance, since events can only fall on frame steps.
  static constexpr float kSlack = 0.05f;

  GachaResultTest() {
    user_.SummonLevel = 3;
    user_.SummonExp = 120;
    benefits_.RequiredExp = {0, 100, 200, 400};
    // The total after the summon: tokens from duplicates are already in it, and the popup has to
    // work back to the amount before.
    inventory_.GachaToken = 40;
    visual_ = {.CharacterId = "character_012", .DisplayAnimation = "display", .Scale = 1, .KeyVoice = 2};
  }

  // Opens the reveal of `draw` on the stage, then leaves it to the test; the popup grows open over
  // `openSeconds` of real time, or at once.
  void Reveal(std::vector<GachaResultModel> draw, float openSeconds = 0) {
    GachaResultListModel result{std::move(draw)};
    rig_.Open({"reveal", [&](const ScreenStage& stage) {
                 // Set before the popup is opened, so that events noted during the opening already
                 // carry a time.
                 world_ = &stage.world;
                 engine::Node& holder = stage.world.CreateNode("Gacha Result Popup", &stage.popupCanvas);
                 popup_ = &BuildScreen<UIPopupGachaResult>(stage.loader, "summon/gacha_result.xml", holder);
                 popup_->links = {.menu = &menu_, .cache = [this] {
                                    return SummonCache{
                                        .user = &user_,
                                        .inventory = &inventory_,
                                        .benefits = &benefits_,
                                        .characterVisual = [this](std::string_view) { return &visual_; },
                                        .characterStar =
                                            [](std::string_view id) {
                                              // Five stars for one hero, none for the unknown one,
                                              // and two for the rest, which decides the reveal
                                              // clip each card plays.
                                              return id == "character_012" ? 5 : id == "unknown" ? 0 : 2;
                                            }};
                                  }};
                 // Both settings must be in place before OpenWithValues, which starts the opening.
                 popup_->skipAnimation = openSeconds == 0;
                 popup_->onOffTime = openSeconds;
                 popup_->OpenWithValues(result, [this] { ++completed_; });
               }});
  }
  void RunFor(float seconds) {
    // Steps whole frames until the time is covered, so it may run slightly over. The world is kept
    // const for the readers, and running a frame needs it writable.
    for (float t = 0; t < seconds; t += kFrame) const_cast<engine::World*>(world_)->RunFrame(kFrame);
  }
  void RunToEnd() {
    // Gives up after 3600 frames, one minute of game time, so a show that never ends fails a later
    // check instead of hanging the run.
    for (int frame = 0; frame < 60 * 60 && popup_->IsShowing(); ++frame) RunFor(kFrame);
  }
  std::string TokenText() const {
    return world_->FindNode("Gacha Result Popup")->GetComponent<UIPopupGachaResult>()
               ? FindLabel("Tokens/Amount")
               : "";
  }
  std::string FindLabel(std::string_view path) const {
    engine::Node* node = world_->FindNode("Gacha Result Popup");
    return engine::ui::Layout("summon/gacha_result.xml", *node).Get<engine::ui::Label>(path).text;
  }
  bool IsActive(std::string_view path) const {
    engine::Node* node = world_->FindNode("Gacha Result Popup");
    // A node counts as active only if its parents are too.
    return engine::ui::Layout("summon/gacha_result.xml", *node).Find(path).ActiveInHierarchy();
  }

  PopupRig rig_{{640, 360}};
  const engine::World* world_ = nullptr;
  RecordingMenu menu_{world_};
  UIPopupGachaResult* popup_ = nullptr;
  int completed_ = 0;
  UserModel user_;
  InventoryModel inventory_;
  SummonLevelBenefitModel benefits_;
  CharacterVisualInfoModel visual_;
};

TEST_F(GachaResultTest, DuplicatesAreCountedUpFromTheTokensBeforeTheSummonAfterTheLastPresentation) {
  // Two of three are duplicates, worth 5 and 10 tokens. The count must therefore start at 40 - 15
  // = 25 and end at 40.
  Reveal({{"character_012", 0}, {"character_003", 5}, {"character_007", 10}});
  EXPECT_EQ(FindLabel("Summon Level/Exp Text"), "EXP 120 / 400");
  EXPECT_EQ(TokenText(), "25");
  EXPECT_TRUE(popup_->IsShowing());
  RunToEnd();
  // One coin sounds for each duplicate, and a voice stop marks the end of each presentation. That
  // lets the gaps be measured without looking into the popup.
  const std::vector<float> coins = menu_.TimesOf("play Audio/Reward/coin");
  const std::vector<float> voiceStops = menu_.TimesOf("stop voice");
  ASSERT_EQ(coins.size(), 2u);
  ASSERT_EQ(voiceStops.size(), 3u) << "every hero is presented";
  EXPECT_NEAR(coins[0] - voiceStops.back(), 0.45f, kSlack);
  EXPECT_NEAR(coins[1] - coins[0], 0.15f, kSlack);
  EXPECT_THAT(menu_.TimesOf("voice Voices/character_012_2").size(), 1u);
  EXPECT_EQ(TokenText(), "40");
  EXPECT_TRUE(IsActive("Back Button"));
  EXPECT_FALSE(IsActive("Full Skip Button"));
  // The end of the show does not complete the summon; closing the popup does.
  EXPECT_EQ(completed_, 0);
  EXPECT_TRUE(popup_->Close());
  EXPECT_EQ(completed_, 1);
  const std::vector<std::string> what = menu_.What();
  // The return home is noted before the effects are stopped, and both come last.
  EXPECT_THAT(std::vector(what.end() - 2, what.end()), ElementsAre("home", "stop effects"));
}

TEST_F(GachaResultTest, ClosingDuringThePresentationOnlyShortensItAndSkipAllEndsEveryLaterOne) {
  Reveal({{"character_012", 0}, {"character_003", 0}, {"character_003", 0}, {"character_003", 0}});
  // Dealing 1.2 s, waiting 0.5 s, turning 0.5 s, then the presentation's first second.
  RunFor(2.2f + 1.5f);
  ASSERT_TRUE(IsActive("Cut In"));
  EXPECT_FALSE(popup_->Close()) << "the back key is a skip while the reveal runs";
  // The skip takes hold as the show runs on, so it gets two frames before the result is read.
  RunFor(2 * kFrame);
  EXPECT_FALSE(IsActive("Cut In"));
  EXPECT_EQ(completed_, 0);
  // Half a second turns the next card, and the remaining 1.2 s lands inside its presentation.
  RunFor(0.5f + 1.2f);
  ASSERT_TRUE(IsActive("Cut In")) << "the next hero is presented";
  popup_->OnFullSkipButtonClicked();
  RunFor(2 * kFrame);
  EXPECT_FALSE(IsActive("Cut In"));
  const float skippedAt = world_->Time().time;
  RunToEnd();
  // The two stops belong to the two presentations that were cut short.
  EXPECT_EQ(menu_.TimesOf("stop voice").size(), 2u) << "no later hero is presented";
  // The last two cards still turn half a second apart.
  const std::vector<float> turns = menu_.TimesOf("play Audio/Reward/summon_reveal_2");
  // The first hero has five stars and another clip, so these are cards two to four. Only the last
  // two turned after the skip.
  ASSERT_EQ(turns.size(), 3u);
  EXPECT_NEAR(turns[2] - turns[1], 0.5f, kSlack);
  EXPECT_GT(turns[1], skippedAt);
  EXPECT_FALSE(IsActive("Full Skip Button"));
}

TEST_F(GachaResultTest, ANewHeroAloneHasNoTokenStepAndAnUnknownOneShowsAsOneStar) {
  // Set before the reveal starts, so that no voice can slip through at its beginning.
  menu_.isVoiceSkipped = true;
  Reveal({{"unknown", 0}});
  RunToEnd();
  EXPECT_TRUE(menu_.TimesOf("play Audio/Reward/coin").empty());
  EXPECT_EQ(menu_.TimesOf("play Audio/Reward/summon_reveal_1").size(), 1u);
  // Looks for the word at the very start of the text, so "stop voice" is still allowed while a
  // played voice fails.
  for (const RecordingMenu::Event& event : menu_.events) EXPECT_NE(event.what.rfind("voice", 0), 0u);
  EXPECT_EQ(TokenText(), "40");
  ASSERT_EQ(popup_->Cards().size(), 1u);
  // A star count of 0 is raised to 1, and the clip and the cover picture follow the raised number.
  EXPECT_EQ(popup_->Cards()[0]->CharacterStar(), 1);
  engine::Node& card = popup_->Cards()[0]->GetNode();
  EXPECT_EQ(
      engine::ui::Layout("summon/gacha_card.xml", card).Get<engine::ui::Image>("Cover Info/Cover").picture,
      "ui/summon/cover_1");
}

TEST_F(GachaResultTest, AShowThatEndsWhileThePopupStillOpensClosesOnceItIsOpen) {
  // The opening counts real time and the show game time, so a slow frame can end the show first.
  Reveal({{"unknown", 0}}, 30);
  popup_->OnFullSkipButtonClicked();
  RunToEnd();
  ASSERT_TRUE(popup_->IsOpening());
  EXPECT_FALSE(popup_->Close()) << "nothing closes while it opens";
  EXPECT_EQ(completed_, 0);
  // The frames already run count too, so thirty more are sure to finish the opening.
  RunFor(30);
  EXPECT_FALSE(popup_->IsOpening());
  EXPECT_TRUE(popup_->Close()) << "the opening was not stopped";
  EXPECT_EQ(completed_, 1);
}

TEST_F(GachaResultTest, ASecondTapOnDoneWhileThePopupClosesLetsItClose) {
  Reveal({{"unknown", 0}}, 0.1f);
  popup_->OnFullSkipButtonClicked();
  RunToEnd();
  ASSERT_FALSE(popup_->IsOpening());
  // The first close is accepted and starts the closing; the popup's node is switched off later,
  // once that has ended.
  EXPECT_TRUE(popup_->Close());
  RunFor(kFrame);
  EXPECT_FALSE(popup_->Close()) << "it is closing already";
  RunFor(0.5f);
  EXPECT_FALSE(popup_->GetNode().IsActiveSelf()) << "the close was not stopped";
  // The refused second close must not complete the summon again.
  EXPECT_EQ(completed_, 1);
}

TEST_F(GachaResultTest, ASecondResultReplacesTheShowOfTheFirst) {
  Reveal({{"character_012", 0}, {"character_003", 0}, {"character_003", 0}, {"character_003", 0}});
  popup_->OnFullSkipButtonClicked();
  RunFor(3);
  // Opened again on the same popup while the first show is still under way, with one card in place
  // of four.
  popup_->OpenWithValues(GachaResultListModel{{{"character_003", 5}}}, [this] { ++completed_; });
  RunFor(3);
  EXPECT_TRUE(popup_->IsShowing()) << "the first show's end does not end the second";
  EXPECT_FALSE(IsActive("Back Button"));
  RunToEnd();
  // The old cards are gone rather than added to, and the count ends on the inventory's total
  // again.
  EXPECT_EQ(popup_->Cards().size(), 1u);
  EXPECT_EQ(TokenText(), "40");
}

}  // namespace
}  // namespace lumenfort
