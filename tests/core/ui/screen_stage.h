#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/installation.h"
#include "base/random.h"
#include "base/text.h"
#include "core/core_fixture.h"
#include "core/managers/language_manager.h"
#include "core/managers/option_manager.h"
#include "core/managers/sound_manager.h"
#include "core/ui/aspect_ratio_modifier.h"
#include "core/ui/popup_layout.h"
#include "core/ui/screen_registry.h"
#include "core/ui/shell_services.h"
#include "core/ui/shell_templates.h"
#include "core/ui/ui_manager.h"
#include "engine/device/preferences.h"
#include "engine/device/resolve_path.h"
#include "engine/device/window.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "engine/render/texture_store.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_rect.h"
#include "support/temporary_folder.h"

namespace lumenfort {

// The languages and the screen shapes that every screen must look right in.
inline const std::vector<std::string> kScreenLanguages = {"en", "ko", "zh_chs", "zh_cht", "ja"};
struct ScreenShape {
  std::string name;
  engine::Size pixels;
};
inline const std::vector<ScreenShape> kScreenShapes = {
    {"16x9", {1920, 1080}}, {"4x3", {1440, 1080}}, {"20x9", {2400, 1080}}};

// The built resource at a path, as the managers read it.
inline std::optional<std::string> ReadResource(std::string_view path) {
  std::ifstream in(AssetFolder() / (std::string(path) + ".json"), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// One screen opened as a player would see it: the menu scene with the managers in a language, on a
// screen of a size, drawn with the real pictures and fonts. It lists what a person looking at the picture
// would call broken: a text or picture that is missing, a character without a glyph, a text that spills
// out of its box, a control too small to touch or off the screen.
class ScreenStageRig {
 public:
  // How long a screen is given to open before it is looked at.
  static constexpr float kOpeningSeconds = 0.5f;
  static constexpr float kFrameSeconds = 1.0f / 60;

  ScreenStageRig(std::string language, engine::Size pixels, engine::Renderer& renderer,
                 engine::TextureStore& textures, engine::Text& text)
      : pixels_(pixels), renderer_(renderer), textures_(textures), text_(text) {
    services_.preferences = &preferences_;
    services_.texts = ReadResource;
    services_.startLanguage = std::move(language);
    screen_ = {static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    ui_.SetScreen(screen_);
    SetShell({.userLevel = [] { return 12; },
              .loginPhaseText = [] { return ShellText(LanguageDataType::UI, "login_phase_catalogue"); },
              .screen = [this] { return screen_; }});
    RegisterShellTemplates(world_, loader_);
    world_.RegisterScene(std::string(kMenuScene), [this](engine::World& w) {
      engine::Node& managers = w.CreateNode("Managers");
      managers.AddComponent<SoundManager>(services_);
      managers.AddComponent<OptionManager>(services_);
      managers.AddComponent<LanguageManager>(services_);
      // What lies behind the popups: the scene's own backdrop.
      engine::Node& scene = w.CreateNode("Scene Canvas");
      scene.AddComponent<engine::ui::Canvas>().order = -1;
      engine::Node& backdrop = w.CreateNode("Backdrop", &scene);
      backdrop.AddComponent<engine::ui::UiRect>(
          engine::ui::LayoutRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {2560, 1440}});
      backdrop.AddComponent<engine::ui::Image>().picture = "ui/loading_backdrop";
      engine::Node& canvas = w.CreateNode(std::string(kPopupCanvas));
      canvas.AddComponent<engine::ui::Canvas>();
      popupCanvas_ = &canvas;
      w.CreateNode("UI Manager").AddComponent<UIManager>();
    });
    world_.LoadScene(kMenuScene);
    world_.RunFrame(0);
  }
  ~ScreenStageRig() { SetShell({}); }

  void Open(const ScreenEntry& screen) {
    const std::size_t missingBefore = textures_.Missing().size();
    screen.open(ScreenStage{world_, loader_, *popupCanvas_});
    // The canvases fit the screen as the scene's aspect-ratio fitter makes them.
    const float ratio = screen_.x / screen_.y;
    for (engine::ui::Canvas* canvas : world_.FindComponents<engine::ui::Canvas>())
      canvas->scaler.match = ratio >= AspectRatioModifier::kMatchHeightRatio ? 1 : 0;
    for (float t = 0; t < kOpeningSeconds; t += kFrameSeconds) {
      ui_.LayOut();
      world_.RunFrame(kFrameSeconds);
    }
    ui_.LayOut();
    renderer_.Clear(engine::kBlack);
    ui_.Draw(renderer_);
    shot_ = renderer_.ReadPixels();
    for (std::size_t i = missingBefore; i < textures_.Missing().size(); ++i)
      faults_.push_back("no picture " + textures_.Missing()[i]);
    for (const std::string& key : missingKeys_) faults_.push_back("no text for the key " + key);
    for (engine::ui::Canvas* canvas : ui_.CanvasesInOrder()) Check(canvas->GetNode(), *canvas);
  }

  const std::vector<std::string>& Faults() const { return faults_; }
  const engine::Image& Shot() const { return shot_; }
  // Lays the screen out again, after a test has changed what it shows.
  void LayOut() { ui_.LayOut(); }
  engine::World& World() { return world_; }

 private:
  // Inside a scroll view only what the view shows is seen, so rows scrolled away are not off the screen; the
  // view itself is checked.
  void Check(engine::Node& node, const engine::ui::Canvas& canvas, bool inScrollView = false) {
    if (!node.IsActiveSelf()) return;
    const engine::ui::UiRect* rect = node.GetComponent<engine::ui::UiRect>();
    const std::string where = node.Name();
    if (const auto* label = node.GetComponent<engine::ui::Label>(); label && label->IsEnabled() && rect) {
      if (label->text.empty()) faults_.push_back(where + " shows no text");
      if (!text_.MissingGlyphs(label->text, label->font.bold).empty())
        faults_.push_back(where + " has characters without a glyph: " + label->text);
      if (text_.Layout(label->text, label->StyleFor(1, 1), rect->Size().x, rect->Size().y).overflows)
        faults_.push_back(where + " overflows: " + label->text);
    }
    if (rect && !inScrollView &&
        (node.GetComponent<engine::ui::Button>() || node.GetComponent<engine::ui::Label>())) {
      const engine::ui::Box box = rect->ShownBox();
      const engine::ui::Vec2 size = canvas.Size();
      if (box.x < -0.5f || box.y < -0.5f || box.Max().x > size.x + 0.5f || box.Max().y > size.y + 0.5f)
        faults_.push_back(where + " is off the screen");
    }
    if (rect && node.GetComponent<engine::ui::Button>() && rect->Size().y < theme_.TouchTarget() - 16)
      faults_.push_back(where + " is too small to touch");
    const bool scrolls = inScrollView || node.GetComponent<engine::ui::ScrollView>() != nullptr;
    for (engine::Node* child : node.Children()) Check(*child, canvas, scrolls);
  }

  engine::Size pixels_;
  engine::Renderer& renderer_;
  engine::TextureStore& textures_;
  engine::Text& text_;
  engine::ui::Vec2 screen_;
  TemporaryFolder folder_;
  engine::Preferences preferences_{folder_.Path() / "preferences.json"};
  CoreServices services_;
  ManualClock clock_;
  Random random_{5};
  engine::World world_{clock_, random_};
  engine::ui::Theme theme_ = engine::ui::Theme::Load(AssetFolder() / "layouts/theme.xml");
  std::set<std::string> missingKeys_;
  engine::ui::LayoutLoader loader_{world_, theme_, AssetFolder() / "layouts", [this](std::string_view key) {
                                     std::string found = ShellText(LanguageDataType::UI, key);
                                     if (found.empty()) missingKeys_.emplace(key);
                                     return found;
                                   }};
  engine::ui::Interface ui_{world_, {.textures = &textures_, .text = &text_, .density = theme_.Density()}};
  engine::Node* popupCanvas_ = nullptr;
  std::vector<std::string> faults_;
  engine::Image shot_;
};

// A headless window of one size with its renderer, pictures and fonts, for drawing screens one after another.
struct ScreenDrawing {
  explicit ScreenDrawing(engine::Size pixels)
      : window(engine::WindowOptions{.title = "screens", .size = pixels, .headless = true}) {}
  engine::Window window;
  engine::Renderer& renderer = window.GetRenderer();
  engine::TextureStore textures{renderer, engine::JoinUnder(AssetFolder())};
  engine::Text text{renderer, engine::FindSystemFonts()};
};

// An English stage of one size on a headless window of its own, for a test that opens popups on it one at a
// time and looks at what they show.
class PopupRig : private ScreenDrawing, public ScreenStageRig {
 public:
  explicit PopupRig(engine::Size pixels)
      : ScreenDrawing(pixels), ScreenStageRig("en", pixels, renderer, textures, text) {}

  using ScreenStageRig::Open;
  // Builds the popup of a layout file on the stage, to open without its animation, and hands it to `open`,
  // which links it and opens it.
  template <typename Popup>
  Popup& Open(std::string_view file, const std::function<void(Popup&)>& open) {
    Popup* built = nullptr;
    Open({std::string(file), [&](const ScreenStage& stage) {
            built = &BuildScreen<Popup>(stage.loader, file, "Popup", stage.popupCanvas);
            built->skipAnimation = true;
            open(*built);
          }});
    return *built;
  }
};

// One language at one shape of screen.
struct ScreenCase {
  std::string language;
  ScreenShape shape;
  friend void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.language << " " << c.shape.name; }
};

inline std::vector<ScreenCase> EveryScreenCase() {
  std::vector<ScreenCase> cases;
  for (const std::string& language : kScreenLanguages)
    for (const ScreenShape& shape : kScreenShapes) cases.push_back({language, shape});
  return cases;
}

inline std::string ScreenCaseName(const ::testing::TestParamInfo<ScreenCase>& info) {
  return info.param.language + "_" + info.param.shape.name;
}

// Opens every screen of the registry in one language and shape, and gives what looks broken in each, as
// "screen: fault". `visit` may look at each opened screen, for instance to write its picture.
inline std::vector<std::string> FaultsOfEveryScreen(
    const ScreenRegistry& registry, const ScreenCase& screenCase,
    const std::function<void(const ScreenEntry&, ScreenStageRig&)>& visit = {}) {
  ScreenDrawing drawing(screenCase.shape.pixels);
  std::vector<std::string> faults;
  for (const ScreenEntry& screen : registry.Entries()) {
    ScreenStageRig rig(screenCase.language, screenCase.shape.pixels, drawing.renderer, drawing.textures,
                       drawing.text);
    rig.Open(screen);
    for (const std::string& fault : rig.Faults()) faults.push_back(screen.name + ": " + fault);
    if (visit) visit(screen, rig);
  }
  return faults;
}

// The file name of a screen's picture, without its ending: "Alert Yes No" is alert_yes_no.
inline std::string PictureName(std::string_view screen) {
  std::string name = ToLower(screen);
  std::ranges::replace(name, ' ', '_');
  return name;
}

// What the gallery asks to be drawn: with LUMENFORT_GALLERY_DIR naming a folder, a picture of every screen
// in LUMENFORT_GALLERY_LANGUAGE (Simplified Chinese by default) at LUMENFORT_GALLERY_SIZE (1920x1080 by
// default).
struct GalleryOrder {
  std::filesystem::path folder;  // empty when no gallery is asked for
  std::string language = "zh_chs";
  engine::Size pixels{1920, 1080};
  std::string fault;  // a size that is not WxH

  static GalleryOrder FromEnvironment() {
    GalleryOrder order;
    if (const char* folder = std::getenv("LUMENFORT_GALLERY_DIR")) order.folder = folder;
    if (const char* language = std::getenv("LUMENFORT_GALLERY_LANGUAGE")) order.language = language;
    const char* size = std::getenv("LUMENFORT_GALLERY_SIZE");
    if (size && std::sscanf(size, "%dx%d", &order.pixels.width, &order.pixels.height) != 2)
      order.fault = std::string("not WxH: ") + size;
    return order;
  }
};

// Draws every screen of the registry as the gallery asks and writes each picture into its folder, failing the
// test on each fault found; gives the pictures in the registry's order.
inline std::vector<engine::Image> DrawGallery(const ScreenRegistry& registry, const GalleryOrder& order) {
  std::filesystem::create_directories(order.folder);
  ScreenDrawing drawing(order.pixels);
  std::vector<engine::Image> shots;
  for (const ScreenEntry& screen : registry.Entries()) {
    ScreenStageRig rig(order.language, order.pixels, drawing.renderer, drawing.textures, drawing.text);
    rig.Open(screen);
    for (const std::string& fault : rig.Faults()) ADD_FAILURE() << screen.name << ": " << fault;
    EXPECT_TRUE(engine::SavePng(rig.Shot(), order.folder / (PictureName(screen.name) + ".png")));
    shots.push_back(rig.Shot());
  }
  return shots;
}

}  // namespace lumenfort
