#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

#include "engine/device/resolve_path.h"
#include "engine/headless_test_window.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/render/texture_store.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_primer.h"
#include "interface_fixture.h"
#include "support/temporary_folder.h"

namespace lumenfort::engine::ui {
namespace {

// A 64-pixel window showing a 32-unit canvas: two pixels to a unit, as on a high-density screen.
class InterfaceDrawingTest : public HeadlessTest {
 protected:
  ManualClock clock;
  Random random;
  World world{clock, random};
  TextureStore textures{renderer, JoinUnder(std::filesystem::temp_directory_path())};
  Interface ui{world, {.textures = &textures}};
  Node& canvas = world.CreateNode("Canvas");

  Node& Fill(const std::string& name, Node& parent, const LayoutRect& rect, Color colour) {
    Node& node = world.CreateNode(name, &parent);
    node.AddComponent<UiRect>(rect);
    node.AddComponent<Image>().tint = colour;
    return node;
  }
};

// An interface of its own with texts, over plain white pictures of these names in a folder of its own.
struct ScreenWithTexts {
  ScreenWithTexts(Renderer& renderer, World& world, std::initializer_list<const char*> pictures)
      : store{renderer, JoinUnder(folder.Path())},
        text{renderer, FindSystemFonts()},
        shown{world, {.textures = &store, .text = &text}} {
    for (const char* picture : pictures)
      EXPECT_TRUE(SavePng(engine::Image(2, 2, kWhite), folder.Path() / (std::string(picture) + ".png")));
  }
  TemporaryFolder folder;
  TextureStore store;
  Text text;
  Interface shown;
};

TEST_F(InterfaceDrawingTest, FadesGroupsClipsScrollViewsAndScalesToThePixels) {
  canvas.AddComponent<Canvas>().scaler = {{32, 32}, 0};
  const LayoutRect whole{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}};
  Fill("Back", canvas, whole, Color{255, 0, 0, 255});
  // The left half in white at half opacity.
  Node& faded = Fill("Faded", canvas, {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {}, {}}, kWhite);
  faded.AddComponent<GroupOpacity>().alpha = 0.5f;
  // A view on the right half, over its lower half, holding content as wide as the whole canvas.
  Node& view = world.CreateNode("View", &canvas);
  view.AddComponent<UiRect>(LayoutRect{{0.5f, 0}, {1, 0.5f}, {0.5f, 0.5f}, {}, {}});
  view.AddComponent<ScrollView>();
  Fill("Content", view, {{0, 0}, {0, 1}, {0, 0.5f}, {-16, 0}, {32, 0}}, Color{0, 255, 0, 255});

  renderer.Clear(kBlack);
  ui.Draw(renderer);
  const engine::Image shot = renderer.ReadPixels();
  const auto near = [](Color a, Color b) {
    return std::abs(a.r - b.r) < 4 && std::abs(a.g - b.g) < 4 && std::abs(a.b - b.b) < 4;
  };
  EXPECT_TRUE(near(shot.At(10, 10), Color{255, 128, 128, 255})) << Hex(shot.At(10, 10));
  EXPECT_TRUE(near(shot.At(40, 10), Color{255, 0, 0, 255})) << Hex(shot.At(40, 10));  // above the view
  EXPECT_TRUE(near(shot.At(40, 50), Color{0, 255, 0, 255})) << Hex(shot.At(40, 50));  // inside it
  // The content reaches left of the view, where it is clipped away: the faded half shows there.
  EXPECT_TRUE(near(shot.At(20, 50), Color{255, 128, 128, 255})) << Hex(shot.At(20, 50));
  EXPECT_EQ(view.GetComponent<UiRect>()->LaidOut(), (Box{16, 0, 16, 16}));
}

TEST_F(InterfaceDrawingTest, ImagesFillWashAndShine) {
  canvas.AddComponent<Canvas>().scaler = {{64, 64}, 0};
  // Top half: a blue bar filled a quarter from the left. Bottom half: red, washed halfway to white, and a
  // shine across its middle.
  Image& bar = *Fill("Bar", canvas, {{0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {}, {}}, Color{0, 0, 255, 255})
                    .GetComponent<Image>();
  bar.fill = engine::Fill{FillMethod::kLeftToRight, 0.25f};
  Image& washed = *Fill("Washed", canvas, {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {}, {}}, Color{200, 0, 0, 255})
                       .GetComponent<Image>();
  washed.wash = 0.5f;
  washed.shineStrength = 1;
  washed.shineOffset = 0;

  renderer.Clear(kBlack);
  ui.Draw(renderer);
  const engine::Image shot = renderer.ReadPixels();
  EXPECT_EQ(Hex(shot.At(8, 8)), "#0000FFFF");
  EXPECT_EQ(Hex(shot.At(24, 8)), "#000000FF");
  const Color edge = shot.At(2, 40);  // washed halfway to white, away from the shine
  EXPECT_NEAR(edge.r, 228, 3);
  EXPECT_NEAR(edge.g, 128, 3);
  const Color shine = shot.At(40, 40);  // the band leans right as it rises; this is its centre
  EXPECT_GT(shine.g, edge.g + 60) << Hex(shine);

  washed.shineOffset = 1;  // swept past the end: no band at all
  renderer.Clear(kBlack);
  ui.Draw(renderer);
  EXPECT_NEAR(renderer.ReadPixels().At(40, 40).g, 128, 3);
}

// A wash blends a picture towards its colour in the picture's own shape: towards a dark colour it dims
// the picture, never brightens it, and what the picture leaves clear stays clear.
TEST_F(InterfaceDrawingTest, AWashBlendsAPictureTowardsItsColourInItsShape) {
  canvas.AddComponent<Canvas>().scaler = {{64, 64}, 0};
  // A picture whose left half is orange and right half clear, over a blue ground.
  engine::Image pixels(4, 4, kClear);
  pixels.Fill(0, 0, 2, 4, Color{240, 160, 80, 255});
  Fill("Ground", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}, Color{0, 0, 200, 255});
  Image& picture =
      *Fill("Picture", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}, kWhite).GetComponent<Image>();
  picture.texture = renderer.CreateTexture(pixels);
  const struct {
    Color towards;
    float wash;
    Color seen;
  } cases[] = {{Color{40, 40, 40, 255}, 0.5f, Color{140, 100, 60, 255}},
               {kWhite, 0.5f, Color{248, 208, 168, 255}},
               {Color{40, 40, 40, 255}, 1, Color{40, 40, 40, 255}}};
  for (const auto& c : cases) {
    picture.washColour = c.towards;
    picture.wash = c.wash;
    renderer.Clear(kBlack);
    ui.Draw(renderer);
    const engine::Image shot = renderer.ReadPixels();
    const Color washed = shot.At(10, 32);
    EXPECT_NEAR(washed.r, c.seen.r, 3) << Hex(washed) << " " << c.wash;
    EXPECT_NEAR(washed.g, c.seen.g, 3) << Hex(washed) << " " << c.wash;
    EXPECT_NEAR(washed.b, c.seen.b, 3) << Hex(washed) << " " << c.wash;
    EXPECT_EQ(Hex(shot.At(54, 32)), "#0000C8FF") << "the clear half shows the ground";
  }
  renderer.Release(picture.texture);
}

// The pictures a scene's screens showed are let go with the scene; the game joins the two by this hook.
TEST_F(InterfaceDrawingTest, AScenesPicturesAreLetGoWithIt) {
  TemporaryFolder folder;
  ASSERT_TRUE(SavePng(engine::Image(2, 2, kWhite), folder.Path() / "badge.png"));
  TextureStore store{renderer, JoinUnder(folder.Path())};
  Interface sceneUi{world, {.textures = &store}};
  world.SetSceneUnloadedHook([&](const std::string& scene) { store.ReleaseGroup(scene); });
  world.RegisterScene("Menu", [](World& w) {
    Node& menu = w.CreateNode("Menu Canvas");
    menu.AddComponent<Canvas>().scaler = {{32, 32}, 0};
    Node& badge = w.CreateNode("Badge", &menu);
    badge.AddComponent<UiRect>(LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
    badge.AddComponent<Image>().picture = "badge";
  });
  world.RegisterScene("Battle", [](World&) {});

  world.LoadScene("Menu");
  world.RunFrame(0);
  sceneUi.Draw(renderer);
  EXPECT_TRUE(store.IsLoaded("badge"));
  world.LoadScene("Battle");
  world.RunFrame(0);
  EXPECT_FALSE(store.IsLoaded("badge"));
}

// A graphic that draws from a picture of its own, as a hero's figure draws from their skin.
struct Figure : Graphic {
  std::string skin;
  void Draw(const DrawContext& context, const Box&, Vec2, float) override {
    context.textures.Get(skin, context.textureGroup);
  }
  std::string_view Picture() const override { return skin; }
};

// Every canvas's new pictures are on the device before the frame draws anything, the lower canvas's
// included: a picture put on a texture the frame already draws from would make the device finish first.
// Graphics other than images are asked for theirs.
TEST_F(InterfaceDrawingTest, PreparingLoadsThePicturesOfEveryCanvasBeforeAnyIsDrawn) {
  TemporaryFolder folder;
  for (const char* picture : {"back", "badge", "skin"})
    ASSERT_TRUE(SavePng(engine::Image(2, 2, kWhite), folder.Path() / (std::string(picture) + ".png")));
  TextureStore store{renderer, JoinUnder(folder.Path())};
  Interface shown{world, {.textures = &store}};
  for (const auto& [name, order, picture] : {std::tuple{"Lower", 0, "back"}, {"Upper", 1, "badge"}}) {
    Node& layer = world.CreateNode(name);
    Canvas& drawn = layer.AddComponent<Canvas>();
    drawn.scaler = {{32, 32}, 0};
    drawn.order = order;
    Node& image = world.CreateNode("Image", &layer);
    image.AddComponent<UiRect>(LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
    image.AddComponent<Image>().picture = picture;
    if (std::string_view(picture) == "badge") image.AddComponent<Figure>().skin = "skin";
  }
  renderer.ResetStats();
  shown.Prepare(renderer);
  for (const char* picture : {"back", "badge", "skin"}) EXPECT_TRUE(store.IsLoaded(picture)) << picture;
  EXPECT_EQ(renderer.Stats().drawCalls, 0);
  shown.Draw(renderer);
  renderer.Flush();
  EXPECT_GT(renderer.Stats().drawCalls, 0);
  EXPECT_EQ(store.LoadedCount(), 3);
  EXPECT_TRUE(store.Missing().empty());
}

// An image whose picture is on the device is not looked for again before each frame, until what it shows
// or the scene it is in changes. A picture that its scene let go behind its back is still read when drawn.
TEST_F(InterfaceDrawingTest, PreparingAsksAgainForAPictureOnlyOnceItChanges) {
  TemporaryFolder folder;
  for (const char* picture : {"back", "badge"})
    ASSERT_TRUE(SavePng(engine::Image(2, 2, kWhite), folder.Path() / (std::string(picture) + ".png")));
  TextureStore store{renderer, JoinUnder(folder.Path())};
  Interface shown{world, {.textures = &store}};
  const auto layer = [](World& w, const char* name) {
    Node& node = w.CreateNode(name);
    node.AddComponent<Canvas>().scaler = {{32, 32}, 0};
  };
  world.RegisterScene("Menu", [&](World& w) { layer(w, "Menu Canvas"); });
  world.RegisterScene("Popup", [&](World& w) { layer(w, "Popup Canvas"); });
  world.LoadScene("Menu");
  world.RunFrame(0);
  world.LoadSceneAdditive("Popup");
  for (int frame = 0; frame < 3 && !world.FindNode("Popup Canvas"); ++frame) world.RunFrame(0);
  Node* menu = world.FindNode("Menu Canvas");
  Node* popup = world.FindNode("Popup Canvas");
  ASSERT_TRUE(menu && popup);
  Node& node = world.CreateNode("Picture", menu);
  node.AddComponent<UiRect>(LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
  Image& image = node.AddComponent<Image>();
  image.picture = "badge";

  const auto preparedBeforeDrawing = [&](const char* picture) {
    renderer.ResetStats();
    shown.Prepare(renderer);
    const bool loaded = store.IsLoaded(picture);
    shown.Draw(renderer);
    renderer.Flush();
    return loaded && renderer.Stats().drawCalls > 0;
  };
  EXPECT_TRUE(preparedBeforeDrawing("badge"));
  image.picture = "back";
  EXPECT_TRUE(preparedBeforeDrawing("back"));
  // The menu lets its pictures go while the image moves to the popup: the popup asks for it anew.
  store.ReleaseGroup("Menu");
  node.SetParent(popup);
  EXPECT_TRUE(preparedBeforeDrawing("back"));
  store.ReleaseGroup("Popup");
  EXPECT_FALSE(store.IsLoaded("back"));
  shown.Draw(renderer);
  EXPECT_TRUE(store.IsLoaded("back"));
  EXPECT_TRUE(store.Missing().empty());
}

// Rows of a scroll view scrolled far out of it send nothing to the device; what they hold is still drawn
// where it reaches back into the view.
TEST_F(InterfaceDrawingTest, WhatIsScrolledFarOutOfAViewIsNotDrawn) {
  canvas.AddComponent<Canvas>().scaler = {{32, 32}, 0};
  Node& view = world.CreateNode("View", &canvas);
  view.AddComponent<UiRect>(LayoutRect{{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {}, {}});
  view.AddComponent<ScrollView>();
  const auto row = [&](const std::string& name, Node& parent, float y) {
    return &Fill(name, parent, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {32, 4}}, kWhite);
  };
  const auto drawnVertices = [&] {
    renderer.ResetStats();
    ui.Draw(renderer);
    renderer.Flush();
    return renderer.Stats().vertices;
  };
  row("Seen", view, 0);
  const int seen = drawnVertices();
  ASSERT_GT(seen, 0);
  row("Partly", view, 9);  // half inside the view
  // Just outside, within its own height: drawn, but the renderer sends nothing that the view's clip hides.
  row("Next", view, 12);
  EXPECT_EQ(drawnVertices(), 2 * seen);
  Node* far = row("Far", view, -200);
  row("Farther", *far, -100);
  row("Back In", *far, 200);
  EXPECT_EQ(drawnVertices(), 3 * seen);
}

// The texts of a screen whose pictures are still being read are rendered meanwhile, as the draw then shows
// them; a text faded out entirely is left for when it shows.
TEST_F(InterfaceDrawingTest, PreparingANewPictureRendersTheTextsThatShow) {
  ScreenWithTexts ready{renderer, world, {"back"}};
  auto& [folder, store, text, shown] = ready;
  Node& layer = world.CreateNode("Layer");
  layer.AddComponent<Canvas>().scaler = {{32, 32}, 0};
  const LayoutRect whole{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}};
  Node& back = world.CreateNode("Back", &layer);
  back.AddComponent<UiRect>(whole);
  back.AddComponent<Image>().picture = "back";
  for (const auto& [name, alpha] : {std::pair{"Shown", 1.0f}, {"Faded", 0.0f}}) {
    Node& group = world.CreateNode(name, &layer);
    group.AddComponent<UiRect>(whole);
    group.AddComponent<GroupOpacity>().alpha = alpha;
    Node& words = world.CreateNode("Words", &group);
    words.AddComponent<UiRect>(whole);
    Label& label = words.AddComponent<Label>();
    label.text = name;
    label.font.size = 8;
  }
  shown.Prepare(renderer);
  EXPECT_TRUE(store.IsLoaded("back"));
  EXPECT_EQ(text.CachedLineCount(), 1);
  const int hits = text.CacheHits();
  shown.Draw(renderer);
  EXPECT_EQ(text.CachedLineCount(), 1);
  EXPECT_EQ(text.CacheHits(), hits + 1);
  // Later frames with nothing new to read render nothing ahead.
  shown.Prepare(renderer);
  EXPECT_EQ(text.CacheHits(), hits + 1);
}

// Texts rendered while a scene's new picture is read share its page, so a card and its words go to the
// device in one call; they are let go with the scene.
TEST_F(InterfaceDrawingTest, TextsRenderedAheadOfTheFirstFrameGoWithTheirPicturesInOneCall) {
  ScreenWithTexts ready{renderer, world, {"card"}};
  auto& [folder, store, text, shown] = ready;
  world.SetSceneUnloadedHook([&](const std::string& scene) {
    store.ReleaseGroup(scene);
    text.ReleaseGroup(scene);
  });
  world.RegisterScene("Menu", [](World& w) {
    Node& menu = w.CreateNode("Menu Canvas");
    menu.AddComponent<Canvas>().scaler = {{64, 32}, 0};
    Node& card = w.CreateNode("Card", &menu);
    card.AddComponent<UiRect>(LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
    card.AddComponent<Image>().picture = "card";
    for (const auto& [words, x] : {std::pair{"Ash", 0.2f}, {"Brook", 0.5f}, {"Cinder", 0.8f}}) {
      Node& name = w.CreateNode(words, &card);
      name.AddComponent<UiRect>(LayoutRect{{x, 0.5f}, {x, 0.5f}, {0.5f, 0.5f}, {}, {18, 8}});
      Label& label = name.AddComponent<Label>();
      label.text = words;
      label.font.size = 6;
      label.wrap = false;
    }
  });
  world.RegisterScene("Battle", [](World&) {});
  world.LoadScene("Menu");
  world.RunFrame(0);
  renderer.ResetStats();
  shown.Prepare(renderer);
  EXPECT_EQ(text.CachedLineCount(), 3);
  shown.Draw(renderer);
  renderer.Flush();
  EXPECT_EQ(renderer.Stats().drawCalls, 1);
  EXPECT_EQ(text.CachedLineCount(), 3);
  world.LoadScene("Battle");
  world.RunFrame(0);
  EXPECT_EQ(text.CachedLineCount(), 0);
}

// A label's coming texts are rendered with the first text it draws, once, and then show without rendering.
// Texts primed for a hidden label, never laid out, are rendered as it will show them: shown later, at the
// scale they were primed for, they render nothing new.
TEST_F(InterfaceDrawingTest, APrimedLabelShowsItsTextsWithoutRenderingThem) {
  ScreenWithTexts ready{renderer, world, {}};
  auto& [folder, store, text, shown] = ready;
  Node& layer = world.CreateNode("Layer");
  layer.AddComponent<Canvas>().scaler = {{32, 32}, 0};
  Node& holder = world.CreateNode("Holder", &layer);
  holder.AddComponent<UiRect>(LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
  TextPrimer& primer = holder.AddComponent<TextPrimer>();
  Node& number = world.CreateNode("Number", &holder);
  number.AddComponent<UiRect>(LayoutRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {20, 8}});
  Label& label = number.AddComponent<Label>();
  label.font.size = 6;
  label.bestFit = true;
  label.minimumSize = 1;
  number.SetActive(false);
  primer.Add(label, {"12", "Go", "1234567"});
  primer.Add(label, {"Go"}, 2);
  shown.Draw(renderer);
  EXPECT_FALSE(primer.Pending());
  const int lines = text.CachedLineCount();
  EXPECT_EQ(lines, 4);

  number.SetActive(true);
  const struct {
    const char* text;
    float scale;
  } kShows[] = {{"12", 1}, {"Go", 1}, {"1234567", 1}, {"Go", 2}};
  for (const auto& [words, scale] : kShows) {
    label.text = words;
    number.SetLocalScale({scale, scale, 1});
    shown.Draw(renderer);
    EXPECT_EQ(text.CachedLineCount(), lines) << words << " at " << scale;
  }
}

// A label drawn again after a change to its text, its font, its box or its scale shows what a new label
// with the same settings shows.
TEST_F(InterfaceDrawingTest, ALabelDrawnAgainAfterAChangeShowsItAsANewOneWould) {
  ScreenWithTexts ready{renderer, world, {}};
  auto& [folder, store, text, shown] = ready;
  Node& layer = world.CreateNode("Layer");
  layer.AddComponent<Canvas>().scaler = {{32, 32}, 0};
  const auto add = [&](const LayoutRect& rect, const Label& settings) -> Node& {
    Node& node = world.CreateNode("Words", &layer);
    node.AddComponent<UiRect>(rect);
    node.AddComponent<Label>(settings);
    return node;
  };
  const auto shot = [&] {
    renderer.Clear(kBlack);
    shown.Draw(renderer);
    return renderer.ReadPixels().rgba;
  };
  const std::pair<const char*, std::function<void(Node&, Label&)>> kChanges[] = {
      {"text", [](Node&, Label& label) { label.text = "Gone"; }},
      {"size", [](Node&, Label& label) { label.font.size = 5; }},
      {"alignment", [](Node&, Label& label) { label.horizontal = HorizontalAlign::kRight; }},
      {"no wrap", [](Node&, Label& label) { label.wrap = false; }},
      {"best fit on one line",
       [](Node&, Label& label) { label.bestFit = true, label.wrap = false, label.minimumSize = 2; }},
      {"box", [](Node& node, Label&) { node.GetComponent<UiRect>()->rect.sizeDelta.x = 28; }},
      {"scale",
       [](Node& node, Label&) {
         node.SetLocalScale({0.5f, 0.5f, 1});
       }},
  };
  for (const auto& [what, change] : kChanges) {
    Label settings;
    settings.text = "Go on";
    settings.font.size = 8;
    Node& node = add(LayoutRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {14, 30}}, settings);
    const auto before = shot();
    change(node, *node.GetComponent<Label>());
    const auto after = shot();
    EXPECT_TRUE(before != after) << what;
    node.SetActive(false);
    Node& fresh = add(node.GetComponent<UiRect>()->rect, *node.GetComponent<Label>());
    fresh.SetLocalScale(node.LocalScale());
    EXPECT_TRUE(after == shot()) << what;
    fresh.SetActive(false);
  }
}

// Buttons side by side read at one size: the largest that the longest of their shown texts fits at.
TEST_F(InterfaceDrawingTest, TextsOfARowThatSharesItsSizeReadAtOneSize) {
  ScreenWithTexts ready{renderer, world, {}};
  auto& [folder, store, text, shown] = ready;
  Node& layer = world.CreateNode("Layer");
  Canvas& screen = layer.AddComponent<Canvas>();
  screen.scaler = {{480, 480}, 0};
  struct Case {
    const char* name;
    bool shared;
    std::vector<std::pair<const char*, bool>> texts;  // a text, and whether its button shows
  };
  const std::vector<Case> cases = {
      {"shared", true, {{"Use 1", true}, {"Use 5", true}, {"Use 10 potions", true}}},
      {"hidden long text", true, {{"Use 1", true}, {"Use 5", true}, {"Use 10 potions", false}}},
      {"own sizes", false, {{"Use 1", true}, {"Use 5", true}, {"Use 10 potions", true}}},
  };
  float row = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node& buttons = world.CreateNode(c.name, &layer);
    buttons.AddComponent<UiRect>(LayoutRect{{0, 0}, {0, 0}, {0, 0}, {0, row += 40}, {480, 40}});
    if (c.shared) buttons.AddComponent<SameTextSize>();
    std::vector<Label*> labels;
    float x = 0;
    for (const auto& [words, active] : c.texts) {
      Node& button = world.CreateNode(words, &buttons);
      button.AddComponent<UiRect>(LayoutRect{{0, 0}, {0, 0}, {0, 0}, {x, 0}, {80, 40}});
      button.SetActive(active);
      x += 100;
      Node& inner = world.CreateNode("Label", &button);
      inner.AddComponent<UiRect>(LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
      Label& label = inner.AddComponent<Label>();
      label.text = words;
      label.font.size = 30;
      label.wrap = false;
      label.bestFit = true;
      labels.push_back(&label);
    }
    shown.Draw(renderer);
    const auto drawnSize = [&](const Label& label) {
      return text.Layout(label.text, label.StyleFor(1, screen.ScaleFactor()), 80, 40).size;
    };
    const auto alone = [&](const Label& label) {
      Label own = label;
      own.sharedSize = 0;
      return drawnSize(own);
    };
    ASSERT_LT(alone(*labels[2]), alone(*labels[0])) << "the long text fits only smaller";
    const bool longShown = c.texts[2].second;
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(drawnSize(*labels[i]), c.shared && longShown ? alone(*labels[2]) : alone(*labels[i]));
    EXPECT_EQ(drawnSize(*labels[2]), alone(*labels[2]));
  }
}

}  // namespace
}  // namespace lumenfort::engine::ui
