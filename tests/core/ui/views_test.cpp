/*
 * Checks the tab group and the first loading screen. Selecting a tab shows its content, restyles
 * the buttons and tells the publisher's panel to open or close, which the fixture logs. The
 * loading screen copies the login phase into its label frame by frame while it is visible, and
 * picks its logo by language.
 */
#include "core/ui/shell_fixture.h"
#include "core/ui/ui_tab.h"
#include "core/ui/ui_view_outgame_loading_initial.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lumenfort {
namespace {

class ViewsTest : public ShellTest {};

TEST_F(ViewsTest, TabsShowOneContentAndOnlyTheOptionsFirstTabIsThePublishersPanel) {
  // Both popups get identical tabs, so the node name is the one thing that can make their first
  // tabs behave differently.
  for (const char* name : {"Option Popup", "Shop Popup"}) {
    engine::Node& node = world.CreateNode(name, popupCanvas);
    UITab& tab = node.AddComponent<UITab>();
    tab.selectedSprite = "ui/tab_selected";
    tab.unSelectedSprite = "ui/tab";
    tab.selectedColor = engine::kBlack;
    for (int i = 0; i < 2; ++i) {
      engine::Node& button = world.CreateNode("Tab", &node);
      tab.tabButtons.push_back(
          {&button.AddComponent<engine::ui::Image>(), &button.AddComponent<engine::ui::Label>()});
      tab.tabContents.emplace_back(&world.CreateNode("Content", &node));
    }
    tab.OnTabButton(1);
    EXPECT_FALSE(tab.tabContents[0]->IsActiveSelf());
    EXPECT_TRUE(tab.tabContents[1]->IsActiveSelf());
    EXPECT_EQ(tab.tabButtons[1].background->picture, "ui/tab_selected");
    EXPECT_EQ(tab.tabButtons[0].background->picture, "ui/tab");
    EXPECT_EQ(tab.tabButtons[1].text->font.colour, engine::kBlack);
    tab.OnTabButton(0);
  }
  // The option popup logs "close" for tab 1 and "open" for tab 0; the shop popup logs "close" for
  // both.
  EXPECT_EQ(publisher, (std::vector<std::string>{"close", "open", "close", "close"}));
}

TEST_F(ViewsTest, TheLoadingScreenFollowsTheLoginOnlyWhileShown) {
  // Set before the screen is built, because the logo checked below depends on the language.
  OptionManager::Instance()->SetLanguage(LanguageModeType::zh_chs);
  engine::Node& canvas = world.CreateNode(std::string(kLoadingInitialCanvas));
  canvas.AddComponent<engine::ui::Canvas>();
  auto& loading = BuildScreen<UIViewOutgameLoadingInitial>(loader, popup_files::kLoadingInitial, canvas);
  Frames(1);
  EXPECT_EQ(loading.loadingText->text, "Loading");
  EXPECT_EQ(loading.logo->picture, loading.logoList[1]);
  loginPhase = "Reading the catalogue";
  Frames(1);
  EXPECT_EQ(loading.stateText->text, "Reading the catalogue");
  loading.Hide();
  // The phase changes while the screen is hidden, so the label keeps its old text until the screen
  // is shown again and a frame has run.
  loginPhase = "Reading the inventory";
  Frames(1);
  EXPECT_EQ(loading.stateText->text, "Reading the catalogue");
  loading.Show();
  Frames(1);
  EXPECT_EQ(loading.stateText->text, "Reading the inventory");
  // Both forms of Chinese use logo 1, zh_chs having been checked above. Korean and English share
  // logo 2.
  const std::pair<const char*, int> logos[] = {{"ja", 0}, {"zh_cht", 1}, {"ko", 2}, {"en", 2}};
  for (const auto& [code, index] : logos) EXPECT_EQ(UIViewOutgameLoadingInitial::LogoIndex(code), index);
}

}  // namespace
}  // namespace lumenfort
