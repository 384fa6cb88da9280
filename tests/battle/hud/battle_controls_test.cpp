/*
 * Presses the battle HUD's back, speed and automatic skill controls and checks the pause, the
 * stored choices and the open question. The tests set the fake controller's record, act through
 * the controls or their buttons, let frames or a fixed step pass where the answer needs time, then
 * read what the controller wrote down. The time scale is shared by them all: the question sets it
 * to 0, and closing it brings back the scale of the speed in force. Speeds are indices 0 to 2,
 * with scales 1, 1.5 and 2.
 */
#include "battle/hud/battle_controls.h"

#include "battle/hud/hud_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"

namespace lumenfort {
namespace {

class BattleControlsTest : public HudTest {
 protected:
  BattleControls& Controls() { return hud->controls; }
  float TimeScale() const { return world.Time().timeScale; }
  // The order of the canvas a node is drawn on.
  static int CanvasOrder(const engine::Node& node) {
    // The search starts at the node itself, so the nearest canvas upwards wins; -1 means that none
    // was found.
    for (const engine::Node* at = &node; at; at = at->Parent())
      if (const auto* canvas = at->GetComponent<engine::ui::Canvas>()) return canvas->order;
    return -1;
  }
};

TEST_F(BattleControlsTest, BackKeyWaitsForTheNextFixedStep) {
  Start();
  // A press in a frame without a fixed step is kept, and acted on at the next step.
  UntilFixedStep();
  Controls().PressBackKey();
  // No frame runs between the press and these two checks, so they see the key while it is still
  // waiting.
  EXPECT_TRUE(Controls().HasBackKeyWaiting());
  EXPECT_EQ(OpenAlert(), nullptr);
  UntilFixedStep();
  EXPECT_FALSE(Controls().HasBackKeyWaiting());
  EXPECT_TRUE(Controls().IsAskingToGiveUp());
  EXPECT_EQ(TimeScale(), 0);
}

TEST_F(BattleControlsTest, BackKeyIsDroppedWhileIgnored) {
  Start();
  // Under the fading cover, and with time stopped, the press is forgotten, not kept for later.
  hud->loading.ShowLoadingPage();
  Controls().PressBackKey();
  EXPECT_FALSE(Controls().HasBackKeyWaiting());
  hud->loading.HideLoadingPage();
  // The wait has to outlast the cover's fade-out, or the next press could be dropped because of
  // the cover and not because time is stopped.
  Seconds(1.1f);
  world.SetTimeScale(0);
  Controls().PressBackKey();
  EXPECT_FALSE(Controls().HasBackKeyWaiting());
  world.SetTimeScale(1);
  // With time running again, a press that had been kept would open the question in this step.
  UntilFixedStep();
  EXPECT_FALSE(Controls().IsAskingToGiveUp());
  // Between waves, with no countdown, the key does nothing either.
  battle->isCountingDown = false;
  Controls().PressBackKey();
  UntilFixedStep();
  EXPECT_FALSE(Controls().IsAskingToGiveUp());
}

TEST_F(BattleControlsTest, GivingUpStopsTimeUntilAnswered) {
  // Index 1 runs at 1.5, so the check after the cancel can tell the speed in force from a plain
  // return to 1.
  battle->speed = 1;
  Start();
  Controls().OnBackButtonClicked();
  Frames(10);
  ASSERT_NE(OpenAlert(), nullptr);
  EXPECT_EQ(TimeScale(), 0);
  // The back button over the open question closes it as a cancel, back at the speed in force.
  Controls().OnBackButtonClicked();
  Frames(10);
  EXPECT_EQ(OpenAlert(), nullptr);
  EXPECT_EQ(TimeScale(), 1.5f);
  EXPECT_EQ(battle->giveUps, 0);

  Controls().OnBackButtonClicked();
  Frames(10);
  ASSERT_NE(OpenAlert(), nullptr);
  OpenAlert()->OnAcceptButton();
  Frames(10);
  EXPECT_EQ(battle->giveUps, 1);
}

TEST_F(BattleControlsTest, NoGivingUpOnceTheBattleHasEnded) {
  Start();
  Controls().OnBackButtonClicked();
  Frames(10);
  ASSERT_NE(OpenAlert(), nullptr);
  // The battle ends while the question is open: confirming keeps the result.
  battle->isEnded = true;
  OpenAlert()->OnAcceptButton();
  Frames(10);
  EXPECT_EQ(battle->giveUps, 0);
  // The pause is lifted even though nothing is given up: speed 0 has scale 1.
  EXPECT_EQ(TimeScale(), 1);
  // And no new question is asked.
  Controls().OnBackButtonClicked();
  Frames(10);
  EXPECT_EQ(OpenAlert(), nullptr);
  EXPECT_FALSE(Controls().IsAskingToGiveUp());
}

TEST_F(BattleControlsTest, TheQuestionShowsAboveTheCover) {
  Start();
  // The cover as it stands at a wave's start still lets the question through, and draws below it.
  hud->loading.ShowLoadingPageImmediate();
  Controls().PressBackKey();
  UntilFixedStep();
  Frames(10);
  ASSERT_NE(OpenAlert(), nullptr);
  EXPECT_GT(CanvasOrder(OpenAlert()->GetNode()), CanvasOrder(*hud->loading.loadingCover));
}

TEST_F(BattleControlsTest, TheCoverHoldsTheHudWhileTheSceneIsLeft) {
  Start();
  hud->loading.ShowLoadingPage();
  // The handlers are called directly, past the buttons, so it is the handlers themselves that must
  // refuse while the cover is up.
  hud->fixed.OnSpeedButtonClicked(1);
  hud->fixed.OnAutoButtonClicked(true);
  hud->fixed.OnBackButtonClicked();
  Frames(10);
  EXPECT_EQ(battle->storedSpeed, std::nullopt);
  EXPECT_FALSE(preferences.Has("auto_skill"));
  EXPECT_EQ(OpenAlert(), nullptr);
}

TEST_F(BattleControlsTest, AFadedHudTakesNoTaps) {
  Start();
  engine::ui::Button& speed = *hud->fixed.buttonSpeedList[0];
  hud->result.ShowResultPage(true);
  Frames(40);
  // Click goes through the button, which reports here that it did not take the tap.
  EXPECT_FALSE(speed.Click());
  EXPECT_EQ(battle->storedSpeed, std::nullopt);
}

// One press of a speed button: asked and inForce are indices into kScales. At level 5 with
// dailyThirty 0, asking for 2 leaves 0 in force and shows a toast; level 6 gets 2, and so does
// level 1 with dailyThirty 3.
struct SpeedCase {
  int summonLevel;
  int dailyThirty;
  int asked;
  int inForce;
  bool toast;
};

TEST_F(BattleControlsTest, DoubleSpeedNeedsTheLevelOrThePass) {
  const SpeedCase cases[] = {
      {5, 0, 2, 0, true}, {6, 0, 2, 2, false}, {1, 3, 2, 2, false}, {1, 0, 1, 1, false}, {1, 0, 0, 0, false}};
  Start();
  for (const SpeedCase& c : cases) {
    battle->summonLevel = c.summonLevel;
    battle->dailyThirty = c.dailyThirty;
    battle->toasts.clear();
    hud->fixed.OnSpeedButtonClicked(c.asked);
    // A refused press is stored too: storedSpeed is empty after Start, and the first row expects 0
    // in it.
    EXPECT_EQ(battle->storedSpeed, c.inForce) << c.summonLevel << " " << c.asked;
    EXPECT_EQ(hud->fixed.ShownSpeedButton(), c.inForce);
    EXPECT_EQ(TimeScale(), FakeHudBattle::kScales[static_cast<std::size_t>(c.inForce)]);
    // The 6 fills the {0} of the restriction text that the fixture sets up.
    EXPECT_EQ(battle->toasts,
              c.toast ? std::vector<std::string>{"From level 6 (important)"} : std::vector<std::string>{});
  }
}

TEST_F(BattleControlsTest, AStoredDoubleSpeedFallsBackWithoutAWord) {
  // Level 1 and dailyThirty 0, the fake's defaults, do not allow index 2, so Start itself stores
  // 0. Only a press on the button explains the refusal with a toast.
  battle->speed = 2;
  Start();
  EXPECT_EQ(battle->storedSpeed, 0);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(hud->fixed.ShownSpeedButton(), 0);
  EXPECT_TRUE(battle->toasts.empty());
}

TEST_F(BattleControlsTest, AutomaticSkillsByModeAndChoice) {
  // A null mode leaves the battle record at its defaults, and an empty stored value means that the
  // preference does not exist.
  struct Case {
    const char* name;
    bool BattleModel::*mode;
    std::optional<int> stored;
    bool isOn;
  };
  // Dungeon, tower and raid follow the stored choice and are off without one. The three arenas and
  // the mine are on regardless: arena and mine stay on over a stored 0.
  const Case cases[] = {{"dungeon", nullptr, std::nullopt, false},
                        {"dungeon on", nullptr, 1, true},
                        {"tower", &BattleModel::IsTowerBattle, std::nullopt, false},
                        {"raid", &BattleModel::IsGuildRaid, 0, false},
                        {"arena", &BattleModel::IsArena, 0, true},
                        {"champion", &BattleModel::IsChampionArena, std::nullopt, true},
                        {"guild arena", &BattleModel::IsGuildArena, std::nullopt, true},
                        {"mine", &BattleModel::IsMineBattle, 0, true}};
  for (const Case& c : cases) {
    battle->battle = {};
    if (c.mode) battle->battle.*c.mode = true;
    preferences.Delete("auto_skill");
    if (c.stored) preferences.SetInt("auto_skill", *c.stored);
    battle->autoSwitches.clear();
    // Each row gets a new component without the rest of the HUD, so the host must be set by hand
    // before StartAuto can report to it.
    BattleControls& controls = world.CreateNode("Controls").AddComponent<BattleControls>();
    controls.SetHost(battle);
    EXPECT_EQ(controls.StartAuto(), c.isOn) << c.name;
    // Comparing the whole list also proves that the controller was told exactly once.
    EXPECT_EQ(battle->autoSwitches, std::vector<bool>{c.isOn}) << c.name;
  }
}

TEST_F(BattleControlsTest, TheAutoButtonStoresTheChoice) {
  Start();
  ASSERT_TRUE(hud->fixed.buttonAuto->Click());
  // The default of -1 tells a missing preference from a stored 0.
  EXPECT_EQ(preferences.GetInt("auto_skill", -1), 1);
  EXPECT_TRUE(hud->fixed.IsAutoShownOn());
  ASSERT_TRUE(hud->fixed.buttonAuto->Click());
  EXPECT_EQ(preferences.GetInt("auto_skill", -1), 0);
  EXPECT_EQ(battle->autoSwitches.back(), false);
}

}  // namespace
}  // namespace lumenfort
