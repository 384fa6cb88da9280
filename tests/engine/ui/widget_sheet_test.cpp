#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "base/installation.h"
#include "base/text.h"
#include "engine/device/resolve_path.h"
#include "engine/device/window.h"
#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "engine/render/texture_store.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_components.h"
#include "engine/ui/layout_loader.h"
#include "interface_fixture.h"

// Draws the sheet of every widget in each language, as a player's screen would show it, and checks what a
// person looking at it would: every picture found, every character has a glyph, no text spills out of its
// box, every control is large enough to touch. With LUMENFORT_SHEET_DIR set it also leaves the pictures
// there.
namespace lumenfort::engine::ui {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

Texts ReadTexts(const std::string& language) {
  std::ifstream in(AssetFolder() / "layouts/widget_sheet_texts.tsv");
  std::string line;
  std::getline(in, line);
  const std::vector<std::string> header = Split(line, '\t');
  const auto column = std::find(header.begin(), header.end(), language) - header.begin();
  Texts texts;
  while (std::getline(in, line)) {
    const std::vector<std::string> cells = Split(line, '\t');
    if (static_cast<std::size_t>(column) < cells.size()) texts[cells[0]] = cells[column];
  }
  return texts;
}

struct Sheet {
  std::string language;
  Size pixels;

  friend void PrintTo(const Sheet& sheet, std::ostream* out) {
    *out << sheet.language << " at " << sheet.pixels.width << "x" << sheet.pixels.height;
  }
};

class WidgetSheetTest : public ::testing::TestWithParam<Sheet> {
 protected:
  ManualClock clock;
  Random random;
  World world{clock, random};
  Window window{WindowOptions{.title = "sheet", .size = GetParam().pixels, .headless = true}};
  Renderer& renderer = window.GetRenderer();
  TextureStore textures{renderer, JoinUnder(AssetFolder())};
  Text text{renderer, FindSystemFonts()};
};

TEST_P(WidgetSheetTest, ShowsEveryWidgetWhole) {
  const Texts texts = ReadTexts(GetParam().language);
  const Theme theme = Theme::Load(AssetFolder() / "layouts/theme.xml");
  const LayoutLoader loader(world, theme, AssetFolder() / "layouts", [&](std::string_view key) {
    const auto found = texts.find(key);
    return found == texts.end() ? std::string("?") + std::string(key) : found->second;
  });
  Node& canvas = world.CreateNode("Canvas");
  canvas.AddComponent<Canvas>().scaler.match = 1;
  const Layout sheet = loader.Load("widget_sheet.xml", canvas);
  Interface ui(world, {.textures = &textures, .text = &text, .density = theme.Density()});
  ui.SetScreen({static_cast<float>(GetParam().pixels.width), static_cast<float>(GetParam().pixels.height)});
  ui.LayOut();
  world.RunFrame(1.0f / 60);  // controls show their state in the frame's late update

  renderer.Clear(kBlack);
  ui.Draw(renderer);
  const engine::Image shot = renderer.ReadPixels();
  if (const char* folder = std::getenv("LUMENFORT_SHEET_DIR")) {
    const std::filesystem::path file =
        std::filesystem::path(folder) /
        fmt::format("widget_sheet_{}_{}.png", GetParam().language, GetParam().pixels.width);
    EXPECT_TRUE(SavePng(shot, file));
  }

  EXPECT_EQ(textures.Missing(), std::vector<std::string>{});
  const std::function<void(Node&)> check = [&](Node& node) {
    if (!node.IsActiveSelf()) return;
    const UiRect* rect = node.GetComponent<UiRect>();
    if (const Label* label = node.GetComponent<Label>(); label && rect && !label->text.empty()) {
      EXPECT_EQ(label->text.find('?'), std::string::npos) << node.Name() << " has no text";
      EXPECT_TRUE(text.MissingGlyphs(label->text, label->font.bold).empty()) << label->text;
      const TextLayout laid = text.Layout(label->text, label->StyleFor(1, 1), rect->Size().x, rect->Size().y);
      EXPECT_FALSE(laid.overflows) << node.Name() << ": " << label->text;
    }
    // A switch's track is drawn a little smaller than its touch area.
    if (rect && (node.GetComponent<Button>() || node.GetComponent<Toggle>())) {
      EXPECT_GE(rect->Size().y, theme.TouchTarget() - 16) << node.Name();
    }
    if (rect) {
      const Box box = rect->ShownBox();
      EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.Max().x <= 1920 && box.Max().y <= 1080)
          << node.Name() << " " << box;
    }
    // What a row or column holds fits inside its padding.
    if (const StackGroup* stack = node.GetComponent<StackGroup>(); rect && stack) {
      const Padding& padding = stack->layout.padding;
      const Box box = rect->LaidOut();
      const Box outer{box.x + padding.left, box.y + padding.bottom, box.width - padding.left - padding.right,
                      box.height - padding.top - padding.bottom};
      for (Node* child : node.Children()) {
        const Box inner = child->GetComponent<UiRect>()->LaidOut();
        EXPECT_TRUE(inner.x >= outer.x - 0.5f && inner.Max().x <= outer.Max().x + 0.5f &&
                    inner.y >= outer.y - 0.5f && inner.Max().y <= outer.Max().y + 0.5f)
            << child->Name() << " " << inner << " spills out of " << node.Name() << " " << outer;
      }
    }
    for (Node* child : node.Children()) check(*child);
  };
  check(sheet.Root());

  // The gold action is drawn gold, at the window's own pixels.
  const std::optional<Point> centre = ui.CentreOf(sheet.Find("Primary"));
  ASSERT_TRUE(centre);
  const float pixelsPerUnit = GetParam().pixels.width / 1920.0f;
  const Color gold = shot.At(static_cast<int>(centre->x - 90 * pixelsPerUnit), static_cast<int>(centre->y));
  EXPECT_TRUE(gold.r > 200 && gold.g > 140 && gold.b < 140)
      << int(gold.r) << " " << int(gold.g) << " " << int(gold.b);
}

// The reference screen in each language, and a high-density one with twice the pixels.
INSTANTIATE_TEST_SUITE_P(Languages, WidgetSheetTest,
                         ::testing::Values(Sheet{"zh", {1920, 1080}}, Sheet{"ko", {1920, 1080}},
                                           Sheet{"en", {1920, 1080}}, Sheet{"zh", {3840, 2160}}),
                         [](const auto& info) {
                           return info.param.language + std::to_string(info.param.pixels.width);
                         });

}  // namespace
}  // namespace lumenfort::engine::ui
