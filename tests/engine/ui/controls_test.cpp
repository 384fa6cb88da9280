#include "engine/ui/controls.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "interface_fixture.h"

namespace lumenfort::engine::ui {
namespace {

TEST_F(InterfaceTest, ButtonsShowTheirPressedAndDisabledLooks) {
  int clicks = 0;
  Button& button = AddButton("Button", canvas, {100, 100, 200, 100}, clicks);
  button.normalPicture = "normal";
  button.pressedPicture = "pressed";
  button.disabledPicture = "disabled";
  button.onClick.AddListener([&] { clicks += 10; });  // every listener runs, in order
  const Image& image = *button.GetNode().GetComponent<Image>();

  Frame({PointerDown{150, 1080 - 150}});
  EXPECT_EQ(image.picture, "pressed");
  Frame({PointerUp{150, 1080 - 150}});
  EXPECT_EQ(image.picture, "normal");
  EXPECT_EQ(clicks, 11);

  button.interactable = false;
  Frame();
  EXPECT_EQ(image.picture, "disabled");
  EXPECT_FALSE(button.Click());
  EXPECT_EQ(clicks, 11);
}

TEST_F(InterfaceTest, ADropdownListsItsOptionsAboveEverythingAndClosesOnAnyTap) {
  int behind = 0;
  AddButton("Behind", canvas, {100, 400, 400, 400}, behind);
  Node& node = Add("Quality", canvas, {100, 700, 400, 88});
  node.AddComponent<Image>();
  Dropdown& dropdown = node.AddComponent<Dropdown>();
  dropdown.rowHeight = 88;
  dropdown.SetOptions({"High", "Medium", "Low"});
  std::vector<int> picked;
  dropdown.onChanged.AddListener([&](int value) { picked.push_back(value); });

  Tap({300, 744});
  ASSERT_TRUE(dropdown.IsOpen());
  // Options run down from the dropdown's lower edge, inside the list's padding: the second is at 700 - 8 -
  // 132.
  Tap({300, 700 - 8 - 88 - 44});
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_EQ(dropdown.Value(), 1);

  Tap({300, 744});
  Tap({1500, 200});  // outside the list: closes it, and the tap goes no further
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_EQ(behind, 0);
  dropdown.SetValue(1);
  dropdown.SetOptions({"On"});  // the choice is gone: back to the first
  EXPECT_EQ(picked, (std::vector<int>{1, 0}));
}

}  // namespace
}  // namespace lumenfort::engine::ui
