#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace lumenfort::engine {
class World;
}

namespace lumenfort {

// The canvases of the two main scenes, found by name.
inline constexpr std::string_view kPopupCanvas = "Popup Canvas";
inline constexpr std::string_view kPopupHudCanvas = "Popup HUD Canvas";
inline constexpr std::string_view kPopupCanvasOverFade = "Popup Canvas Over Fade";
inline constexpr std::string_view kFadeCanvas = "Fade Canvas";
inline constexpr std::string_view kLoadingCanvas = "Loading Canvas";
inline constexpr std::string_view kLoadingInitialCanvas = "Loading Initial Canvas";
inline constexpr std::string_view kAlertTemplate = "Alert Popup";
inline constexpr std::string_view kAlertYesNoTemplate = "Alert Popup Yes No";
inline constexpr std::string_view kMenuScene = "Outgame";
inline constexpr std::string_view kBattleScene = "Ingame";

// The scene-wide service of the interface: it switches canvases on and off by name, makes a fresh alert
// popup for every message, and holds the shine strengths of character cards by rank.
class UIManager : public engine::Copyable<UIManager> {
 public:
  using Action = std::function<void()>;

  // Templates of the one-button and the two-button alert.
  std::string alertPopup1{kAlertTemplate};
  std::string alertPopup2{kAlertYesNoTemplate};
  // Five strengths, for ranks 0, 1-2, 3-5, 6-9 and 10 and above.
  std::vector<float> holographicPowerList;

  // The manager of the running world, found and kept the first time it is asked for; nullptr when none.
  static UIManager* Instance();

  void ShowCanvas(std::string_view name) const;
  void HideCanvas(std::string_view name) const;
  bool IsCanvasShowing(std::string_view name) const;

  // An alert over the scene's popups, or over the fade; with a cancel action it has two buttons. Outside
  // the two main scenes, unless over the fade, nothing shows and neither action ever runs.
  void ShowAlert(std::string_view text, Action onSuccess = {}, Action onCancel = {}, bool isOverFade = false,
                 bool showYesNo = false) const;
  // The same with the screen text of a key.
  void ShowAlertLocalized(std::string_view key, Action onSuccess = {}, Action onCancel = {},
                          bool isOverFade = false, bool showYesNo = false) const;

  // Nothing when the list lacks the rank's entry.
  std::optional<float> GetHolographicPower(int rank) const;
};

// The canvas switches, for code that runs without a manager in its scene.
void ShowCanvas(const engine::World& world, std::string_view name);
void HideCanvas(const engine::World& world, std::string_view name);
bool IsCanvasShowing(const engine::World& world, std::string_view name);
// The canvas that holds the popups of the active scene: nothing outside the two main scenes.
std::optional<std::string_view> ScenePopupCanvas(const engine::World& world);

}  // namespace lumenfort
