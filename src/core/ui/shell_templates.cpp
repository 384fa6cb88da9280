#include "core/ui/shell_templates.h"

#include "core/ui/popup_layout.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_popup.h"
#include "core/ui/ui_popup_alert.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/theme.h"

namespace lumenfort {

namespace {

constexpr engine::ui::LayoutRect kFullScreen{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}};

// A picture over the whole canvas in one of the theme's frames.
engine::ui::Image& Cover(engine::Node& node, const engine::ui::Theme& theme, std::string_view frame) {
  node.AddComponent<engine::ui::UiRect>(kFullScreen);
  engine::ui::Image& image = node.AddComponent<engine::ui::Image>();
  if (const engine::ui::FrameStyle* style = theme.FindFrame(frame)) {
    image.picture = style->image;
    image.border = style->border;
  }
  return image;
}

}  // namespace

void RegisterShellTemplates(engine::World& world, const engine::ui::LayoutLoader& loader) {
  const engine::ui::Theme& theme = loader.GetTheme();
  world.RegisterTemplate(std::string(kPopupBackTemplate), [&theme](engine::Node& node) {
    // It swallows taps, so that what lies behind a popup cannot be used while it is open.
    Cover(node, theme, "back").catchesInput = true;
  });
  world.RegisterTemplate(std::string(kWhitecardTemplate), [&theme](engine::Node& node) {
    Cover(node, theme, "whitecard").catchesInput = false;
    node.AddComponent<Whitecard>();
  });
  world.RegisterTemplate(std::string(kAlertTemplate), [&loader](engine::Node& node) {
    BuildScreen<UIPopupAlert>(loader, popup_files::kAlert, node);
  });
  world.RegisterTemplate(std::string(kAlertYesNoTemplate), [&loader](engine::Node& node) {
    BuildScreen<UIPopupAlert>(loader, popup_files::kAlertYesNo, node);
  });
}

}  // namespace lumenfort
