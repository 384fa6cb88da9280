/*
 * Tests the fonts and click sounds that widgets get when a layout is built. The plain font tests
 * follow a language to a font name and a font name to a face. The fixture installs GiveGameLook as
 * the loader's hook, so each layout loaded afterwards passes through it, and the tests read the
 * resulting faces and count the sounds played.
 */
#include "core/ui/built_widgets.h"

#include <gtest/gtest.h>

#include "core/ui/button_sound_setter.h"
#include "core/ui/font_setter.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "shell_fixture.h"

namespace lumenfort {
namespace {

TEST(FontSetterTest, EachLanguageHasItsFontAndTheChineseShareTheGlobalSecondary) {
  struct Case {
    LanguageModeType language;
    std::string_view primary;
    std::string_view secondary;
  };
  const Case cases[] = {
      {LanguageModeType::en, "Font-Global", "Font-Global_2"},
      {LanguageModeType::ko, "Font-Global", "Font-Global_2"},
      {LanguageModeType::ja, "Font-JP", "Font-JP_2"},
      {LanguageModeType::zh_chs, "Font-SC", "Font-Global_2"},
      {LanguageModeType::zh_cht, "Font-TC", "Font-Global_2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(LanguageName(c.language));
    EXPECT_EQ(FontFor(c.language, false), c.primary);
    EXPECT_EQ(FontFor(c.language, true), c.secondary);
  }
  // The face is a language tag; the shared secondary font maps to ko, and an unknown font name
  // gives an empty face.
  EXPECT_EQ(FaceOfFont("Font-SC"), "zh-Hans");
  EXPECT_EQ(FaceOfFont("Font-TC"), "zh-Hant");
  EXPECT_EQ(FaceOfFont("Font-JP_2"), "ja");
  EXPECT_EQ(FaceOfFont("Font-Global_2"), "ko");
  EXPECT_EQ(FaceOfFont("Font-Missing"), "");
}

class BuiltWidgetsTest : public ShellTest {
 protected:
  BuiltWidgetsTest() { loader.SetBuiltHook(GiveGameLook); }

  engine::ui::Layout Load(std::string_view text) {
    // Every load gets a holder of its own, so one test can load several layouts; the frame lets
    // the new components run before the test looks.
    engine::Node& holder = world.CreateNode("Holder", popupCanvas);
    engine::ui::Layout layout = loader.LoadText(std::string(text), "test.xml", holder);
    Frames(1);
    return layout;
  }
};

TEST_F(BuiltWidgetsTest, LabelsTakeTheFaceOfTheLanguageAndButtonsClickOnce) {
  OptionManager::Instance()->SetLanguage(LanguageModeType::ja);
  const engine::ui::Layout screen = Load(R"(<column name="Column">
      <label name="Caption" text="title_alert"/>
      <button name="Go" style="primary" text="button_common_ok"/>
    </column>)");
  EXPECT_EQ(screen.Get<engine::ui::Label>("Caption").font.face, "ja");
  EXPECT_EQ(screen.Get<engine::ui::Label>("Go/Label").font.face, "ja");

  // A copy of the button, as screens make rows from a template, clicks once too.
  engine::Node& go = screen.Find("Go");
  engine::Node& copy = world.Instantiate(go, &screen.Root());
  Frames(1);
  copy.GetComponent<engine::ui::Button>()->Click();
  go.GetComponent<engine::ui::Button>()->Click();
  // One click on each button makes two sounds. A copy that carried its original's click handler
  // and also gained a new one would make it three.
  EXPECT_EQ(sound.played.size(), 2u);

  OptionManager::Instance()->SetLanguage(LanguageModeType::zh_cht);
  // The language is read when a layout is built, so a label loaded after the change has the new
  // face.
  EXPECT_EQ(Load(R"(<label name="Later" text="title_alert"/>)").Get<engine::ui::Label>("Later").font.face,
            "zh-Hant");
}

TEST_F(BuiltWidgetsTest, SecondaryAndDisabledSetters) {
  OptionManager::Instance()->SetLanguage(LanguageModeType::zh_chs);
  const auto faceWith = [&](bool secondary, bool disabled) {
    engine::Node& node = world.CreateNode("Plain", popupCanvas);
    node.AddComponent<engine::ui::Label>();
    // The label has to be there before the setter. No frame runs before the face is read, so the
    // setter does its work as it is added; a disabled one leaves the label's empty face alone.
    node.AddComponent<FontSetter>(secondary, disabled);
    return node.GetComponent<engine::ui::Label>()->font.face;
  };
  EXPECT_EQ(faceWith(false, false), "zh-Hans");
  EXPECT_EQ(faceWith(true, false), "ko");
  EXPECT_EQ(faceWith(false, true), "");
}

}  // namespace
}  // namespace lumenfort
