/*
 * Loads the menu scene without a sign-in and compares the canvas orders of its screens, so that a
 * popup is drawn over the screen that opens it. The tutorial is checked from two sides: the
 * commands in its texts are matched with the names of the overlays that the dialogue holds, and
 * one pointer is followed around a button on a small screen built from markup. A script run
 * answers with an empty string when it passes, so comparing with "" prints the fault when it does
 * not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/tutorial_pointers.h"
#include "base/format.h"
#include "base/text.h"
#include "core/managers/language_manager.h"
#include "core/managers/scene_names.h"
#include "core/ui/popup_layout.h"
#include "core/ui/ui_popup_dialogue.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game_fixture.h"
#include "outgame/outgame_controller.h"

namespace lumenfort {
namespace {

// The menu scene as the game builds it, before anyone has signed in.
class OutgameSceneTest : public GameTest {
 protected:
  // The controller is looked up last, after the load and two steps of the game. It can still be
  // null, so the tests assert it before they read its views.
  OutgameSceneTest() {
    driver.GetGame().World().LoadScene(std::string(kMenuSceneName));
    driver.Step();
    driver.Step();
    controller = OutgameController::Instance();
  }

  // The draw order of the canvas a node lies on; -1 for none.
  static int LayerOf(const engine::Node* node) {
    // The walk starts at the node itself and the nearest canvas wins, so a canvas nested in
    // another answers with its own order.
    for (; node; node = node->Parent())
      if (const auto* canvas = node->GetComponent<engine::ui::Canvas>()) return canvas->order;
    return -1;
  }
  // An empty handle gives the same -1 as a node without a canvas. A template, because the views
  // are handles to different types.
  template <typename View>
  static int LayerOf(const engine::Handle<View>& view) {
    return view ? LayerOf(&view->GetNode()) : -1;
  }

  OutgameController* controller = nullptr;
};

TEST_F(OutgameSceneTest, StacksEachScreenAboveTheOneItIsOpenedFrom) {
  ASSERT_NE(controller, nullptr);
  const OutgameViews& views = controller->views;
  // Presence comes first, since a missing screen has layer -1 and would pass as the lower side of
  // the comparisons further down.
  for (const auto& [name, layer] : {std::pair{"map", LayerOf(views.dungeonMap)},
                                    {"stage", LayerOf(views.dungeonInfo)},
                                    {"sweep results", LayerOf(views.dungeonSkipResult)},
                                    {"team", LayerOf(views.deploy)},
                                    {"battle result", LayerOf(views.dungeonResult)},
                                    {"battle rewards", LayerOf(views.dungeonRewardResult)},
                                    {"level-up reward", LayerOf(views.levelUpReward)},
                                    {"tower", LayerOf(views.tower)},
                                    {"normal summons", LayerOf(views.normalGacha)},
                                    {"pickup summons", LayerOf(views.specialGacha)},
                                    {"reveal", LayerOf(views.gachaResult)},
                                    {"summon levels", LayerOf(views.summonLevelInfo)},
                                    {"hero", LayerOf(views.characterInfo)}})
    EXPECT_GE(layer, 0) << "the " << name << " screen is in the scene";

  const int home = LayerOf(views.home);
  engine::Node* bar = driver.GetGame().World().FindNode("Top Bar");
  ASSERT_NE(bar, nullptr);
  const int wallet = LayerOf(bar);
  // The comparisons form chains: home, map, wallet, summon hall, reveal is one, and home, map,
  // stage, sweep results, dialogue is another. Changing one canvas order can therefore break a
  // pair that names neither of its direct neighbours.
  EXPECT_LT(home, LayerOf(views.dungeonMap));
  EXPECT_LT(LayerOf(views.dungeonMap), wallet) << "the wallet stays usable over the map";
  EXPECT_LT(LayerOf(views.tower), wallet) << "and over the tower";
  EXPECT_LT(wallet, LayerOf(views.normalGacha)) << "the halls' own top row is not covered";
  EXPECT_LT(LayerOf(views.dungeonMap), LayerOf(views.dungeonInfo));
  EXPECT_LT(LayerOf(views.characterInfo), LayerOf(views.dungeonInfo)) << "a floor opens over a hero's guide";
  EXPECT_LT(LayerOf(views.dungeonInfo), LayerOf(views.dungeonSkipResult));
  EXPECT_LT(LayerOf(views.dungeonInfo), LayerOf(views.dungeonResult))
      << "a retry's result comes over its floor";
  // These two are compared by their place among siblings instead of by canvas order; the later one
  // is drawn over the earlier.
  EXPECT_LT(views.dungeonResult->GetNode().SiblingIndex(), views.levelUpReward->GetNode().SiblingIndex())
      << "the level-up reward lies over the result it follows";
  EXPECT_LT(LayerOf(views.normalGacha), LayerOf(views.gachaResult));
  // Being above the sweep results also puts the dialogue above the stage, the map, the hero and
  // home, by the checks before this one.
  EXPECT_LT(LayerOf(views.dungeonSkipResult), LayerOf(views.dialogue))
      << "the dialogue speaks over everything";
}

TEST_F(OutgameSceneTest, TheShopAndTheRewardScreensLieUnderTheWalletAndUnderWhatTheyOpen) {
  ASSERT_NE(controller, nullptr);
  const OutgameViews& views = controller->views;
  engine::Node* bar = driver.GetGame().World().FindNode("Top Bar");
  ASSERT_NE(bar, nullptr);
  const int wallet = LayerOf(bar);
  for (const auto& [name, layer] : {std::pair{"shop", LayerOf(views.shop)},
                                    {"inbox", LayerOf(views.inbox)},
                                    {"adventure group", LayerOf(views.adventureGroup)},
                                    {"temple", LayerOf(views.temple)}}) {
    // Both bounds are needed: a screen that is missing has layer -1, which is below the wallet
    // too.
    EXPECT_GE(layer, 0) << "the " << name << " is in the scene";
    EXPECT_LT(layer, wallet) << "the wallet stays usable over the " << name;
  }
  // For these screens a canvas is all that is asked; their order against the wallet is left open.
  for (const auto& [name, layer] : {std::pair{"promotion", LayerOf(views.promotion)},
                                    {"pickup promotion", LayerOf(views.pickupPromotion)},
                                    {"special offer", LayerOf(views.specialOffer)},
                                    {"daily reward", LayerOf(views.dailyReward)},
                                    {"daily quests", LayerOf(views.dailyQuest)},
                                    {"growth support", LayerOf(views.growthSupport)},
                                    {"supply box", LayerOf(views.supplyBox)}})
    EXPECT_GE(layer, 0) << "the " << name << " is in the scene";
  // The lower screens of these three pairs are known to have a layer of 0 or more, so an upper one
  // that is missing, at -1, fails here as well.
  EXPECT_LT(LayerOf(views.inbox), LayerOf(views.receivedItem)) << "what the mail brought shows over it";
  EXPECT_LT(LayerOf(views.temple), LayerOf(views.prayConfirm));
  EXPECT_LT(LayerOf(views.adventureGroup), LayerOf(views.lockCharacterInfo))
      << "a master hero's sheet opens over the group";
}

// Every tutorial line that lights an overlay lights one that the menu laid over a real button, in each step
// of the tutorial spoken in the menu (the second is spoken in battle, over the battle's own overlays).
TEST_F(OutgameSceneTest, EveryOverlayOfTheTutorialPointsAtAButton) {
  ASSERT_NE(controller, nullptr);
  const UIPopupDialogue* dialogue = controller->views.dialogue.Get();
  ASSERT_NE(dialogue, nullptr);
  // The overlays are checked before the texts because their names are what the commands are
  // matched with afterwards.
  ASSERT_FALSE(dialogue->tutorialOverlayList.empty());
  std::set<std::string> names;
  for (const auto& overlay : dialogue->tutorialOverlayList) {
    ASSERT_TRUE(overlay);
    EXPECT_NE(overlay->GetNode().GetComponent<TutorialPointer>(), nullptr) << overlay->GetNode().Name();
    EXPECT_GE(LayerOf(&overlay->GetNode()), 0) << overlay->GetNode().Name() << " lies on a screen's layer";
    // Names and command words are both put in lower case, so the match does not depend on how
    // either is written.
    names.insert(ToLower(overlay->GetNode().Name()));
  }

  const LanguageManager* language = LanguageManager::Instance();
  ASSERT_NE(language, nullptr);
  // Counts the commands found, so that the test cannot pass by finding none.
  int commands = 0;
  for (const int step : {1, 3, 4, 5}) {
    const std::string key = "tutorial_" + TwoDigits(step);
    // Without this a step whose texts are gone would end at its first line and pass with nothing
    // checked.
    ASSERT_FALSE(language->GetTextData(LanguageDataType::NARRATIVE, key + "_01").empty()) << key;
    for (int line = 1; line <= UIPopupDialogue::kMostLines; ++line) {
      const std::string lineKey = key + "_" + TwoDigits(line);
      // Lines are numbered from 01 without gaps, so the first empty text ends the step.
      if (language->GetTextData(LanguageDataType::NARRATIVE, lineKey).empty()) break;
      const std::string tag = language->GetTextData(LanguageDataType::NARRATIVE, lineKey, true);
      // A tag without a slash carries no command, and its line is passed over.
      const std::size_t slash = tag.find('/');
      if (slash == std::string::npos) continue;
      const std::string command = tag.substr(slash + 1);
      // The word is what follows the first underscore: a tag ending in "/show_Hero" gives the
      // command "show_Hero" and the word "hero". Without an underscore, find returns npos, adding
      // 1 wraps it to 0, and the whole command becomes the word.
      const std::string word = ToLower(command.substr(command.find('_') + 1));
      ++commands;
      // The word may be a part of the name, and one overlay that contains it is enough.
      EXPECT_TRUE(std::ranges::any_of(names, [&](const std::string& name) { return Contains(name, word); }))
          << lineKey << " lights \"" << word << "\", which no overlay is named after";
    }
  }
  EXPECT_GE(commands, 3) << "the way to the first battle, the heroes and the summons are pointed at";
}

// The first steps of a new player, by taps, up to the home screen under the tutorial's first words.
const std::string kFirstSteps =
    std::string(kGuestSignIn) + std::string(saves::kConsentAndStory) + R"(wait-for "Server Selection Panel"
wait 1
tap-if "Notice Enter Button"
wait 0.3
tap "Start Button"
wait-for "Dialogue Card"
wait 1
)";

// The name made for a new player is accepted and shows on the home screen in the same session; with this
// seed the first name made is two words of twelve letters in all, the longest a made name can be.
TEST_F(GameTest, ShowsTheNameMadeForANewPlayerAtOnce) {
  ASSERT_EQ(Run(kFirstSteps), "");
  const engine::Node* nickname = driver.GetGame().World().FindNode("Nickname Text");
  ASSERT_NE(nickname, nullptr);
  const auto* label = nickname->GetComponent<engine::ui::Label>();
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->text.empty());
}

// A pointer that rings its button, hides with it and goes out once it is pressed.
TEST_F(GameTest, TutorialPointerRingsItsButtonUntilPressed) {
  Open(R"(<node name="Screen" anchor="stretch">
            <button name="Target" style="primary" text="x" anchor="bottom-right" size="280 136" position="-40 -40"/>
            <image name="Overlay" picture="ui/rank_frame_gold" catches-input="false"/>
          </node>)");
  engine::World& world = driver.GetGame().World();
  engine::Node* canvas = world.FindNode("Canvas");
  engine::Node* overlay = world.FindNode("Overlay");
  engine::Node* target = world.FindNode("Target");
  ASSERT_TRUE(canvas && overlay && target);
  // On the canvas the overlay is neither a child nor a sibling of the button, so where it lies and
  // when it shows must come from the pointer.
  overlay->SetParent(canvas, false);
  // The pointer is given a way to find its button instead of the node itself.
  overlay->AddComponent<TutorialPointer>([&] { return world.FindNode("Target"); });
  driver.Step();
  driver.Step();
  const auto& ring = *overlay->GetComponent<engine::ui::UiRect>();
  const auto& button = *target->GetComponent<engine::ui::UiRect>();
  // Around the button, its border clear of the button's words.
  const engine::ui::Box around = ring.ShownBox(), inside = button.ShownBox();
  // The centres must agree exactly: a button at x 100 with width 280 has its centre at 240, and so
  // has a ring at x 88 with width 304.
  EXPECT_EQ(around.x + around.width / 2, inside.x + inside.width / 2);
  EXPECT_EQ(around.y + around.height / 2, inside.y + inside.height / 2);
  // With equal centres, 24 more in width or height leaves at least 12 on either side of the
  // button.
  EXPECT_GE(around.width - inside.width, 24);
  EXPECT_GE(around.height - inside.height, 24);
  EXPECT_TRUE(overlay->GetComponent<engine::ui::Image>()->IsEnabled());

  // Hiding the button turns off the overlay's image, and showing it again must bring the ring
  // back. A press is different: it makes the overlay's own node inactive, as the last check shows.
  target->SetActive(false);
  driver.Step();
  EXPECT_FALSE(overlay->GetComponent<engine::ui::Image>()->IsEnabled()) << "no ring over a hidden button";
  target->SetActive(true);
  driver.Step();
  EXPECT_TRUE(overlay->GetComponent<engine::ui::Image>()->IsEnabled());

  // The ring lies over the button, so the tap arrives because the markup sets catches-input to
  // false on the overlay.
  EXPECT_EQ(Run("tap \"Target\""), "") << "the ring lets the tap through to the button";
  EXPECT_FALSE(overlay->IsActiveSelf()) << "pressed, the pointer goes out";
}

}  // namespace
}  // namespace lumenfort
