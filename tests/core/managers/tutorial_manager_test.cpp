/*
 * Tests which tutorial step the login, ingame and end-of-battle checks take at each progress, and
 * how nicknames are built from word lists. The tutorial table runs one manager against fakes that
 * record their calls, with the progress set anew for each row. The nickname tests hand the lists
 * in directly, then let the manager read them from a resource text.
 */
#include "core/managers/tutorial_manager.h"

#include "core/core_fixture.h"

namespace lumenfort {
namespace {

TEST_F(CoreTest, EachCheckTakesAtMostTheOneStepThatIsDue) {
  Load(kMenuSceneName);
  FakeMenu menu;
  FakeBattle battle;
  TutorialManager& tutorial = *TutorialManager::Instance();
  struct Step {
    void (TutorialManager::*check)();
    int progress;
    int nextProgress;
    std::vector<std::string> menuCalls;
    std::vector<std::string> battleCalls;
  };
  using T = TutorialManager;
  // The first five rows have a step due; the last four pair a progress with a check that must do
  // nothing. Giving the reward leaves the progress at 4.
  const std::vector<Step> steps = {
      {&T::CheckTutorialForLogin, 1, 2, {"tutorial 1"}, {}},
      {&T::CheckTutorialForIngame, 2, 3, {}, {"tutorial 2"}},
      {&T::CheckTutorialForEndBattle, 3, 4, {"tutorial 3"}, {}},
      {&T::CheckTutorialForEndBattle, 4, 4, {"reward"}, {}},
      {&T::CheckTutorialForLogin, 5, 6, {"tutorial 5"}, {}},
      {&T::CheckTutorialForLogin, 2, 2, {}, {}},
      {&T::CheckTutorialForIngame, 3, 3, {}, {}},
      {&T::CheckTutorialForEndBattle, 5, 5, {}, {}},
      {&T::CheckTutorialForLogin, 6, 6, {}, {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.progress);
    gateway->progress = step.progress;
    menu.calls.clear();
    battle.calls.clear();
    (tutorial.*step.check)();
    EXPECT_EQ(gateway->progress, step.nextProgress);
    EXPECT_EQ(menu.calls, step.menuCalls);
    EXPECT_EQ(battle.calls, step.battleCalls);
  }
}

TEST(NickNames, TheTailFitsIntoTwelveLetters) {
  Random random{3};
  struct Case {
    std::vector<std::string> heads;
    std::vector<std::string> tails;
    std::string name;
  };
  // The limit counts both words without the space: lantern with sixsix makes 13 letters and is
  // passed over, with Fives it makes 12. A head alone may be longer. Only first letters are
  // raised, so oWL becomes OWL.
  for (const Case& c :
       {Case{{"twelveletter"}, {"a"}, "Twelveletter"}, Case{{"thirteenchars"}, {"a"}, "Thirteenchars"},
        Case{{"lantern"}, {"sixsix", "Fives"}, "Lantern Fives"}, Case{{"McQueen"}, {"oWL"}, "McQueen OWL"}})
    EXPECT_EQ(MakeNickName({c.heads, c.tails}, random), c.name);
  EXPECT_EQ(MakeNickName({}, random), "");
}

TEST_F(CoreTest, TheNameMakerReadsItsWordListsOnFirstUse) {
  texts["nick_name_list"] = R"({"HeadWordList": ["amber", "brave"], "TailWordList": ["fox", "heron"]})";
  Load(kMenuSceneName);
  std::set<std::string> names;
  for (int i = 0; i < 40; ++i) names.insert(NickNameMakerManager::Instance()->MakeNickName());
  EXPECT_EQ(names, (std::set<std::string>{"Amber Fox", "Amber Heron", "Brave Fox", "Brave Heron"}));
}

}  // namespace
}  // namespace lumenfort
