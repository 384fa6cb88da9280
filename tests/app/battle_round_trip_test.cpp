#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/game_fixture.h"
#include "battle/hud/ingame_hud.h"
#include "battle/hud/ui_view_popup_hud.h"
#include "battle/stage/ingame_controller.h"
#include "core/managers/inter_scene_manager.h"
#include "core/managers/scene_names.h"
#include "core/ui/ui_popup_alert.h"
#include "engine/device/preferences.h"
#include "net/gateway/account_requests.h"
#include "net/gateway/server_network_manager.h"
#include "net/transport_faults.h"
#include "outgame/dungeon_actions.h"
#include "outgame/outgame_controller.h"

namespace lumenfort {
namespace {

// The same guest after a restart, on the home screen again: the joined server is not asked for again.
constexpr std::string_view kAgainToHome = R"(restart
wait-for "Account Bar Text"
tap "Notification/Buttons/Cancel Button"
tap "Loading Initial Canvas 2/Button"
wait-for "Dungeon Button"
wait 1
expect-gone "Server Selection Panel"
)";

constexpr int kFirstDungeon = 1;
constexpr int kFirstFloor = 1;
// Frames of stepped time a whole battle may take.
constexpr int kBattleFrames = 60 * 60 * 5;
constexpr int kTutorialOver = 6;
// A back key is pressed again after this many frames without an answer, this many times at most.
constexpr int kFramesToAsk = 30;
constexpr int kBackPresses = 5;

// The running game goes from the menu to a dungeon battle and back, through the real gateway and the
// embedded backend.
class BattleRoundTripTest : public GameTest {
 protected:
  engine::World& World() { return driver.GetGame().World(); }
  bool In(std::string_view scene) { return World().ActiveSceneName() == scene; }
  static ServerNetworkManager& Gateway() { return *ServerNetworkManager::Instance(); }
  static InterSceneManager& HandOver() { return *InterSceneManager::Instance(); }

  // A frame that does not wait for the backend, for the stretches where answers are held back.
  void FrameHeld(const engine::InputEvents& events = {}) {
    driver.WallClock().Advance(drive::Driver::kFrameSeconds);
    driver.GetGame().Frame(drive::Driver::kFrameSeconds, events);
  }
  // Steps until the condition holds; false when it never did.
  template <typename Condition>
  bool StepUntil(Condition condition, int frames = kBattleFrames, bool held = false) {
    for (int frame = 0; frame < frames; ++frame) {
      if (condition()) return true;
      held ? FrameHeld() : driver.Step();
    }
    return condition();
  }
  bool Fighting() {
    IngameController* battle = IngameController::Instance();
    return battle && battle->HasField() && battle->Field().IsFighting();
  }
  const UIViewPopupHUD* ResultPage() {
    const IngameHud* hud = World().FindComponent<IngameHud>();
    return hud && hud->Views() ? &hud->Views()->result : nullptr;
  }
  int Count(std::string_view call) {
    const std::vector<std::string> names = driver.GetGame().Faults().HeldNames();
    return static_cast<int>(std::ranges::count(names, call));
  }
  // With BATTLE_SHOT_DIR set, keeps the frame as a picture to look at.
  void Shot(std::string_view name) {
    const char* folder = std::getenv("BATTLE_SHOT_DIR");
    if (folder == nullptr) return;
    driver.GetGame().DrawNow();
    driver.GetGame().SaveFrame(std::filesystem::path(folder) / (std::string(name) + ".png"));
  }
  void StartFirstFloor() {
    ASSERT_EQ(Run(kGuestSignIn), "");
    ASSERT_EQ(Run(kFirstStart), "");
    driver.GetGame().Preferences().SetInt("auto_skill", 1);
    // Past the tutorial, whose words would otherwise open the battle and hold its buttons.
    Gateway().Account().UpdateTutorialProgress(kTutorialOver);
    OutgameController::Instance()->Dungeons().DungeonStart(kFirstDungeon, kFirstFloor, false, false);
    ASSERT_TRUE(StepUntil([this] { return In(kBattleSceneName); }, 600)) << "the battle scene never loaded";
  }
};

TEST_F(BattleRoundTripTest, AWonFloorIsReportedOnceOnTheWayBackAndKeptByTheBackend) {
  StartFirstFloor();
  const int goldBefore = Gateway().Inventory()->Gold;
  EXPECT_EQ(HandOver().BattleData.FloorIndex, kFirstFloor);
  ASSERT_TRUE(StepUntil([this] { return Fighting(); }, 600));
  for (int moment = 0; moment < 4; ++moment) {
    ASSERT_EQ(Run("wait 2"), "");
    Shot("round_trip_fight_" + std::to_string(moment));
  }
  ASSERT_TRUE(StepUntil([this] { return ResultPage() && ResultPage()->IsShowing(); }));
  EXPECT_TRUE(HandOver().BattleResult.didWin);
  EXPECT_TRUE(HandOver().BattleResult.validCompletion);

  // Leaving by the result page's button; the end report is held back to count it.
  ASSERT_EQ(Run("wait 1"), "");
  Shot("round_trip_result");
  ASSERT_EQ(Run("tap \"Confirm Button\""), "");
  driver.GetGame().Faults().Hold(true);
  ASSERT_TRUE(StepUntil([this] { return Count("dungeonEnd") > 0; }, 600, /*held=*/true));
  for (int frame = 0; frame < 300; ++frame) FrameHeld();
  EXPECT_TRUE(In(kMenuSceneName));
  EXPECT_EQ(Count("dungeonEnd"), 1);
  EXPECT_FALSE(HandOver().BattleResult.validCompletion) << "the result is reported once";
  driver.GetGame().Faults().Hold(false);
  driver.GetGame().Faults().ReleaseAll();
  ASSERT_EQ(Run("wait 2"), "");
  Shot("round_trip_back_in_menu");

  EXPECT_EQ(IngameController::Instance(), nullptr);
  EXPECT_GT(Gateway().User()->GetDungeonStarNormal(kFirstDungeon, kFirstFloor), 0);
  EXPECT_GT(Gateway().Inventory()->Gold, goldBefore);
  // The clear is the backend's: a new start reads it back.
  ASSERT_EQ(Run(kAgainToHome), "");
  EXPECT_GT(Gateway().User()->GetDungeonStarNormal(kFirstDungeon, kFirstFloor), 0);
}

TEST_F(BattleRoundTripTest, GivingUpByTheBackKeyLosesAndAnswersLateToTheGatewayAlone) {
  StartFirstFloor();
  const int feathersBefore = Gateway().Inventory()->Feather;
  // From here on the backend's answers wait: the battle's quest report is still out when it ends.
  driver.GetGame().Faults().Hold(true);
  ASSERT_TRUE(StepUntil([this] { return Fighting(); }, 600, true));
  EXPECT_EQ(Count("updateDailyQuestProgress"), 1);
  // The key counts once no fade covers the battle any more; it is pressed until the question shows, as a
  // player would, and not again once it has.
  const auto openQuestion = [this]() -> UIPopupAlert* {
    for (UIPopupAlert* alert : World().FindComponents<UIPopupAlert>())
      if (alert->IsOpen()) return alert;
    return nullptr;
  };
  UIPopupAlert* question = nullptr;
  for (int press = 0; press < kBackPresses && !question; ++press) {
    FrameHeld({engine::BackKey{}});
    for (int frame = 0; frame < kFramesToAsk && !question; ++frame) {
      FrameHeld();
      question = openQuestion();
    }
  }
  ASSERT_NE(question, nullptr) << "the back key asks whether to give up";
  EXPECT_EQ(World().Time().timeScale, 0);
  question->OnAcceptButton();
  ASSERT_TRUE(StepUntil([this] { return In(kMenuSceneName) && Count("dungeonEnd") == 1; }, 600, true));
  EXPECT_FALSE(HandOver().BattleResult.didWin);
  EXPECT_EQ(World().Time().timeScale, 1);

  // The answers come in once the battle has gone; only the gateway and the menu take them.
  driver.GetGame().Faults().Hold(false);
  driver.GetGame().Faults().ReleaseAll();
  ASSERT_EQ(Run("wait 2"), "");
  EXPECT_EQ(Gateway().User()->GetDungeonStarNormal(kFirstDungeon, kFirstFloor), 0);
  EXPECT_LT(Gateway().Inventory()->Feather, feathersBefore + 1);
  EXPECT_FALSE(HandOver().BattleResult.validCompletion);
}

}  // namespace
}  // namespace lumenfort
