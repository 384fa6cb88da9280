#include "app/tutorial_pointers.h"

#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "core/ui/popup_layout.h"
#include "core/ui/ui_popup_dialogue.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_rect.h"
#include "outgame/outgame_views.h"

namespace lumenfort {

namespace {

constexpr std::string_view kOverlayHolder = "Tutorial Overlays";
// The ring breathes, so that it catches the eye without hiding the button's words.
constexpr float kPulsePerSecond = 1.2f;
constexpr float kLowestAlpha = 0.55f;
// The ring stands this many layout units outside its button, so that its border, the ornaments of its
// bottom edge above all, lies around the button's words rather than over them.
constexpr float kRingOutset = 16;
// The arrow beside the ring nods towards the button by this many layout units.
constexpr float kNodDistance = 16;
constexpr std::string_view kArrow = "Pointer";

// The named widget of a screen, while the screen exists.
template <typename View>
engine::Node* WidgetOf(const engine::Handle<View>& screen, std::string_view name) {
  return screen ? FindOptional(screen->GetNode(), name) : nullptr;
}

// The first row of a list of a screen.
template <typename View>
engine::Node* FirstRowOf(const engine::Handle<View>& screen, std::string_view list) {
  engine::Node* rows = WidgetOf(screen, list);
  return rows && rows->ChildCount() > 0 ? &rows->Child(0) : nullptr;
}

// Each overlay of the dialogue's layout, the layer it lies on and the button it points at. A line of the
// tutorial lights every overlay whose name holds its word: "adventure" the way to the first battle, from
// the home screen's dungeon button through the first floor and its start to the team's start.
struct PointerPlace {
  std::string_view overlay;
  MenuLayer layer;
  std::function<engine::Node*(const OutgameViews&)> target;
};

const std::vector<PointerPlace>& PointerPlaces() {
  static const std::vector<PointerPlace> places = {
      {"Tutorial Overlay Adventure Dungeon", MenuLayer::kHome,
       [](const OutgameViews& views) { return WidgetOf(views.home, "Dungeon Button"); }},
      {"Tutorial Overlay Adventure Floor", MenuLayer::kModes,
       [](const OutgameViews& views) { return FirstRowOf(views.dungeonMap, "Floor Rows"); }},
      {"Tutorial Overlay Adventure Start", MenuLayer::kStage,
       [](const OutgameViews& views) { return WidgetOf(views.dungeonInfo, "Start Button"); }},
      {"Tutorial Overlay Adventure Deploy", MenuLayer::kDeploy,
       [](const OutgameViews& views) { return WidgetOf(views.deploy, "Start Button"); }},
      {"Tutorial Overlay Hero", MenuLayer::kHome,
       [](const OutgameViews& views) { return WidgetOf(views.home, "Hero 1"); }},
      {"Tutorial Overlay Summon", MenuLayer::kHome,
       [](const OutgameViews& views) { return WidgetOf(views.home, "Summon Button"); }},
  };
  return places;
}

constexpr std::string_view kSkillOverlay = "Tutorial Overlay Skill";
constexpr std::string_view kFirstSkillRow = "Skill Row 1";
constexpr std::string_view kFirstSkill = "Skill 1";

// Gives an overlay of the dialogue's layout a layer of its own and a button to follow, and hands it to the
// dialogue; false when the layout lacks it.
bool PlacePointer(UIPopupDialogue& dialogue, engine::Node& holder, std::string_view name, engine::Node& layer,
                  std::function<engine::Node*()> target) {
  engine::Node* overlay = FindOptional(holder, name);
  auto* image = overlay ? overlay->GetComponent<engine::ui::Image>() : nullptr;
  if (!image) {
    Log::Error("The dialogue has no tutorial overlay \"{}\"", name);
    return false;
  }
  overlay->SetParent(&layer, false);
  if (auto* rect = overlay->GetComponent<engine::ui::UiRect>()) rect->rect = {{0, 0}, {0, 0}, {0, 0}, {}, {}};
  overlay->AddComponent<TutorialPointer>(std::move(target));
  dialogue.tutorialOverlayList.push_back(engine::Handle<engine::ui::Image>(image));
  return true;
}

}  // namespace

void TutorialPointer::OnLateUpdate() {
  engine::Node& node = GetNode();
  auto* image = node.GetComponent<engine::ui::Image>();
  auto* rect = node.GetComponent<engine::ui::UiRect>();
  const auto* canvas = node.Parent() ? node.Parent()->GetComponent<engine::ui::Canvas>() : nullptr;
  if (!image || !rect || !canvas) return;
  engine::Node* target = target_();
  const auto* targetRect = target ? target->GetComponent<engine::ui::UiRect>() : nullptr;
  const bool shows = targetRect && target->ActiveInHierarchy();
  image->SetEnabled(shows);
  engine::Node* arrow = FindOptional(node, kArrow);
  if (arrow) arrow->SetActive(shows);
  if (!shows) return;
  if (target != followed_.Get()) {
    followed_ = engine::Handle<engine::Node>(target);
    if (auto* button = target->GetComponent<engine::ui::Button>())
      button->onClick.AddListener([overlay = engine::Handle<engine::Node>(&node)] {
        if (overlay) overlay->SetActive(false);
      });
  }
  const engine::ui::Box button = targetRect->ShownBox();
  engine::ui::Place(rect->rect,
                    {button.x - kRingOutset, button.y - kRingOutset, button.width + 2 * kRingOutset,
                     button.height + 2 * kRingOutset},
                    canvas->Size());
  const float wave = std::sin(static_cast<float>(GetWorld().Time().realTime) * kPulsePerSecond * 2 *
                              std::numbers::pi_v<float>);
  image->tint.a =
      static_cast<std::uint8_t>(std::lround(255 * (kLowestAlpha + (1 - kLowestAlpha) * (wave + 1) / 2)));
  if (auto* arrowRect = arrow ? arrow->GetComponent<engine::ui::UiRect>() : nullptr) {
    if (!arrowRest_) arrowRest_ = arrowRect->rect.anchoredPosition;
    arrowRect->rect.anchoredPosition = {arrowRest_->x + kNodDistance * wave, arrowRest_->y};
  }
}

void PlaceTutorialPointers(UIPopupDialogue& dialogue, const OutgameViews& views,
                           const MenuCanvases& canvases) {
  engine::Node* holder = FindOptional(dialogue.GetNode(), kOverlayHolder);
  if (!holder) return;
  for (const PointerPlace& place : PointerPlaces())
    PlacePointer(dialogue, *holder, place.overlay, CanvasOf(canvases, place.layer),
                 [&views, target = place.target] { return target(views); });
  holder->Destroy();
}

void PlaceBattleTutorialPointers(UIPopupDialogue& dialogue, engine::Node& layer) {
  engine::Node* holder = FindOptional(dialogue.GetNode(), kOverlayHolder);
  if (!holder) return;
  // The first hero's first skill: the HUD makes its rows when the battle starts.
  PlacePointer(dialogue, *holder, kSkillOverlay, layer, [&world = dialogue.GetWorld()]() -> engine::Node* {
    engine::Node* row = world.FindNode(kFirstSkillRow);
    return row ? FindOptional(*row, kFirstSkill) : nullptr;
  });
  holder->Destroy();
}

}  // namespace lumenfort
