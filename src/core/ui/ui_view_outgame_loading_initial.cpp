/*
 * Fills the login screen once at the start with logo and loading line, then polls the login phase
 * on each update and rewrites the label only when the phase differs from the last one seen. Show
 * and Hide switch the canvas, which also switches the polling.
 */
#include "core/ui/ui_view_outgame_loading_initial.h"

#include <map>

#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"

namespace lumenfort {

namespace {

constexpr int kOtherLogo = 2;
// Both Chinese scripts share entry 1. The numbers index logoList, so its order in Bind must match
// them.
const std::map<std::string_view, int> kLogoByLanguage = {{"ja", 0}, {"zh_chs", 1}, {"zh_cht", 1}};

}  // namespace

int UIViewOutgameLoadingInitial::LogoIndex(std::string_view language) {
  const auto found = kLogoByLanguage.find(language);
  return found == kLogoByLanguage.end() ? kOtherLogo : found->second;
}

void UIViewOutgameLoadingInitial::Bind(const engine::ui::Layout& layout) {
  canvas = layout.Root().GetComponent<engine::ui::Canvas>();
  loadingMenu = &layout.Find("Loading Menu");
  loadingText = layout.Get<engine::ui::Label>("Loading Text");
  logo = layout.Get<engine::ui::Image>("Logo");
  stateText = layout.Get<engine::ui::Label>("State Text");
  fadeCover = layout.Get<engine::ui::Image>("Fade Cover");
  logoList = {"ui/logo_ja", "ui/logo_zh", "ui/logo_en"};
}

void UIViewOutgameLoadingInitial::OnStarted() {
  if (loadingMenu) loadingMenu->SetActive(true);
  if (loadingText) loadingText->text = ShellText(LanguageDataType::UI, "loading_loading");
  if (logo) {
    logo->picture = logoList[LogoIndex(ShellLanguage())];
    // Runs after the game's own logo is in place, so that logo stays when no callback is set.
    if (Shell().setPublisherLogo) Shell().setPublisherLogo(*logo, true);
  }
}

void UIViewOutgameLoadingInitial::OnUpdate() {
  if (!canvas || !canvas->IsEnabled()) return;
  // Without a callback the phase counts as empty, which equals the initial stateString and leaves
  // the label untouched.
  const std::string phase = Shell().loginPhaseText ? Shell().loginPhaseText() : std::string();
  if (phase == stateString) return;
  stateString = phase;
  if (stateText) stateText->text = phase;
}

void UIViewOutgameLoadingInitial::Show() {
  if (canvas) canvas->SetEnabled(true);
}

void UIViewOutgameLoadingInitial::Hide() {
  if (canvas) canvas->SetEnabled(false);
}

}  // namespace lumenfort
