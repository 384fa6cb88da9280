#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/ui/graphic.h"

namespace lumenfort::engine::ui {

class Label;

// The digits that a number which changes often is drawn from, one picture for all of them.
inline constexpr std::string_view kAllDigits = "0123456789";

// Renders the texts that labels are about to show, so that no frame renders one as it first shows: a
// battle's numbers, skill names and buff lines wait in labels that stay hidden until their moment. The texts
// are rendered the next time the primer is drawn (it draws nothing itself), each in the style of its label
// and in the box that the label has when shown, its scale and its parents' as they are now, times `scale`.
// A label that has never been shown finds that box from its anchors, inside its nearest shown ancestor's.
// The texts go on the large pages of the primer's texture group, with the scene's pictures, so that they
// are drawn in the same calls; they are let go with the group.
class TextPrimer : public Copyable<TextPrimer, Graphic> {
 public:
  TextPrimer() { catchesInput = false; }

  void Add(Label& label, std::vector<std::string> texts, float scale = 1);
  bool Pending() const { return !orders_.empty(); }

  void Draw(const DrawContext& context, const Box& shown, Vec2 scale, float alpha) override;
  // While texts wait, every frame is drawn, so that they are rendered in the next.
  std::optional<std::uint64_t> StillKey() const override;

 private:
  struct Order {
    Handle<Label> label;
    std::vector<std::string> texts;
    float scale = 1;
  };
  std::vector<Order> orders_;
};

}  // namespace lumenfort::engine::ui
