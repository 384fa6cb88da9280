#include "app/frame_fingerprint.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"

namespace lumenfort {

namespace {

// The caret of a focused field blinks at this period, so its frames change with time.
constexpr double kCaretHalfPeriod = 0.5;

// FNV-1a over the values fed in.
class Digest {
 public:
  void Add(std::uint64_t value) {
    for (int shift = 0; shift < 64; shift += 8) Byte(static_cast<std::uint8_t>(value >> shift));
  }
  void Add(float value) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
  void Add(std::string_view text) {
    Add(static_cast<std::uint64_t>(text.size()));
    for (const char c : text) Byte(static_cast<std::uint8_t>(c));
  }
  void Add(engine::Color colour) {
    Add(static_cast<std::uint64_t>(colour.r) | colour.g << 8 | colour.b << 16 |
        static_cast<std::uint64_t>(colour.a) << 24);
  }
  void Add(const engine::ui::Box& box) {
    Add(box.x);
    Add(box.y);
    Add(box.width);
    Add(box.height);
  }
  std::uint64_t Value() const { return value_; }

 private:
  void Byte(std::uint8_t byte) { value_ = (value_ ^ byte) * 0x100000001B3; }
  std::uint64_t value_ = 0xCBF29CE484222325;
};

void AddLabel(Digest& digest, const engine::ui::Label& label) {
  digest.Add(label.text);
  digest.Add(label.font.size);
  digest.Add(label.font.colour);
  digest.Add(label.font.outline);
  digest.Add(label.font.outlineColour);
  digest.Add(static_cast<std::uint64_t>(label.horizontal) << 8 | static_cast<std::uint64_t>(label.vertical));
}

void AddImage(Digest& digest, const engine::ui::Image& image) {
  digest.Add(image.picture);
  digest.Add(static_cast<std::uint64_t>(image.texture.slot) << 32 | image.texture.generation);
  digest.Add(static_cast<std::uint64_t>(image.additive));
  if (image.fill) {
    digest.Add(static_cast<std::uint64_t>(image.fill->method));
    digest.Add(image.fill->amount);
  }
  digest.Add(image.shineOffset);
  digest.Add(image.shineStrength);
  digest.Add(image.wash);
  digest.Add(image.washColour);
}

// A part of the screen, in pixels, that an opaque picture fills, and the place of its node in the order of
// drawing: whatever lies wholly inside it and is drawn before it does not show.
struct Cover {
  engine::ui::Box box;
  int order = 0;
};

bool Inside(const engine::ui::Box& inner, const engine::ui::Box& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

engine::ui::Box InPixels(const engine::ui::Box& box, float pixels) {
  return {box.x * pixels, box.y * pixels, box.width * pixels, box.height * pixels};
}

// Where the node's picture hides what is behind it: drawn whole, untinted and unfaded, by a picture that
// is opaque beyond a margin.
std::optional<engine::ui::Box> CoveredBy(const engine::Node& node, float alpha) {
  const auto* rect = node.GetComponent<engine::ui::UiRect>();
  const auto* image = node.GetComponent<engine::ui::Image>();
  if (!rect || !image || !image->IsLive() || !image->opaque || image->opaque->picture != image->picture ||
      alpha < 1 || image->tint.a < 255 || image->additive || image->fill || !image->drawCentre ||
      image->texture)
    return std::nullopt;
  const engine::ui::Box shown = rect->ShownBox();
  const engine::ui::Vec2 margin = rect->ToCanvas().scale * image->opaque->margin;
  if (shown.width <= 2 * margin.x || shown.height <= 2 * margin.y) return std::nullopt;
  return engine::ui::Box{shown.x + margin.x, shown.y + margin.y, shown.width - 2 * margin.x,
                         shown.height - 2 * margin.y};
}

// Walks the active nodes of the canvases in the order they are drawn, numbering them as it goes.
class Walk {
 public:
  explicit Walk(float pixels) : pixels_(pixels) {}
  void SetPixels(float pixels) { pixels_ = pixels; }

  // Notes every cover below the node; a node inside a scroll view may be clipped, and covers nothing.
  void FindCovers(const engine::Node& node, float alpha, bool clipped) {
    if (!node.IsActiveSelf()) return;
    const int order = order_++;
    if (const auto* group = node.GetComponent<engine::ui::GroupOpacity>(); group && group->IsEnabled())
      alpha *= group->alpha;
    if (!clipped)
      if (const std::optional<engine::ui::Box> box = CoveredBy(node, alpha))
        covers_.push_back({InPixels(*box, pixels_), order});
    clipped = clipped || node.GetComponent<engine::ui::ScrollView>() != nullptr;
    for (int index = 0; index < node.ChildCount(); ++index) FindCovers(node.Child(index), alpha, clipped);
  }

  // Starts the numbering again for the pass that sums up.
  void Restart() { order_ = 0; }

  // Sums up the node and its active descendants, but for what a cover hides; false when one of them shows
  // a graphic that cannot be.
  bool AddNode(Digest& digest, const engine::Node& node) {
    if (!node.IsActiveSelf()) return true;
    const int order = order_++;
    bool isSummable = true;
    digest.Add(node.Name());
    if (const auto* group = node.GetComponent<engine::ui::GroupOpacity>(); group && group->IsEnabled())
      digest.Add(group->alpha);
    const auto* rect = node.GetComponent<engine::ui::UiRect>();
    if (rect && !Hidden(rect->ShownBox(), order)) {
      digest.Add(rect->ShownBox());
      for (int index = 0; index < node.ComponentCount(); ++index) {
        const auto* graphic = engine::ComponentCast<engine::ui::Graphic>(&node.ComponentAt(index));
        if (!graphic || !graphic->IsLive()) continue;
        digest.Add(graphic->tint);
        if (const auto* label = engine::ComponentCast<engine::ui::Label>(graphic)) {
          AddLabel(digest, *label);
        } else if (const auto* image = engine::ComponentCast<engine::ui::Image>(graphic)) {
          AddImage(digest, *image);
        } else if (const std::optional<std::uint64_t> key = graphic->StillKey()) {
          digest.Add(*key);
        } else {
          isSummable = false;
        }
      }
    }
    for (int index = 0; index < node.ChildCount(); ++index)
      isSummable = AddNode(digest, node.Child(index)) && isSummable;
    return isSummable;
  }

 private:
  bool Hidden(const engine::ui::Box& box, int order) const {
    const engine::ui::Box shown = InPixels(box, pixels_);
    return std::ranges::any_of(
        covers_, [&](const Cover& cover) { return cover.order > order && Inside(shown, cover.box); });
  }

  float pixels_;
  int order_ = 0;
  std::vector<Cover> covers_;
};

}  // namespace

std::optional<std::uint64_t> FrameFingerprint(const engine::ui::Interface& ui, const engine::World& world) {
  Digest digest;
  digest.Add(ui.Screen().x);
  digest.Add(ui.Screen().y);
  bool isSummable = true;
  const std::vector<engine::ui::Canvas*> canvases = ui.CanvasesInOrder();
  Walk walk(1);
  for (const engine::ui::Canvas* canvas : canvases) {
    walk.SetPixels(canvas->ScaleFactor());
    walk.FindCovers(canvas->GetNode(), 1, false);
  }
  walk.Restart();
  for (const engine::ui::Canvas* canvas : canvases) {
    digest.Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(canvas->order)));
    walk.SetPixels(canvas->ScaleFactor());
    isSummable = walk.AddNode(digest, canvas->GetNode()) && isSummable;
  }
  if (const engine::ui::InputField* field = ui.Focused()) {
    digest.Add(field->ShownText());
    digest.Add(static_cast<std::uint64_t>(field->Caret()));
    digest.Add(static_cast<std::uint64_t>(std::floor(world.Time().realTime / kCaretHalfPeriod)));
  }
  if (!isSummable) return std::nullopt;
  return digest.Value();
}

}  // namespace lumenfort
