#pragma once

#include <optional>
#include <string_view>

#include "core/managers/instance.h"
#include "core/ui/popup_stack.h"
#include "engine/scene/component.h"
#include "rules/models/temple_model.h"

namespace lumenfort {

// What core asks of the controller of the scene that is running: its popup stack, its toast and its
// tutorial dialogue. The menu and battle controllers implement it and store themselves as the instance
// of their kind while they exist.
class SceneController : public engine::Component {
 public:
  // The scene's open popups, so that the back key closes the one on top.
  virtual PopupStack& Popups() = 0;
  virtual void ShowToast(std::string_view text, bool isImportant) = 0;
  // Plays the dialogue "tutorial_" and the index in two digits, even when it was seen before.
  virtual void ShowTutorial(int tutorialIndex) = 0;
};

// Holds the one controller of a kind that exists, set by the controller itself. It reads as empty from
// the moment that controller is destroyed.
template <typename T>
class ControllerSlot {
 public:
  static T* Instance() { return instance_.Get(); }
  static void SetInstance(T* controller) { instance_ = controller; }
  // Forgets `controller` only when it is the one held, so that a newer controller stays.
  static void ClearInstance(const T* controller) {
    if (instance_.Get() == controller) instance_ = nullptr;
  }

 private:
  static inline engine::Handle<T> instance_;
};

// The menu scene's controller.
class MenuController : public SceneController, public ControllerSlot<MenuController> {
 public:
  // Claims the tutorial's gem reward; on success the home screen is refreshed and dialogue 4 shown. The
  // progress becomes 5 either way.
  virtual void AskTutorialReward() = 0;
  // Shows a dialogue once.
  virtual void ShowDialogue(std::string_view dialogueKey) = 0;
  virtual void ShowGenericInfo(std::string_view text) = 0;
};

// The battle scene's controller.
class BattleController : public SceneController, public ControllerSlot<BattleController> {};

// The menu scene's controller when one exists, otherwise the battle scene's, otherwise nullptr.
inline SceneController* CurrentSceneController() {
  if (MenuController* menu = MenuController::Instance()) return menu;
  return BattleController::Instance();
}

// What core reads and writes of the player state that the backend gateway caches. The gateway, a
// component of the persistent managers, implements it and is found like any manager.
class GatewayState : public Reachable<GatewayState> {
 public:
  virtual ~GatewayState() = default;
  // 1 for a new player; 6 and above once the tutorial is over.
  virtual int TutorialProgress() const = 0;
  // Sets the cached progress at once and stores it on the backend.
  virtual void UpdateTutorialProgress(int progress) = 0;
  virtual int AdventureGroupLevel() const = 0;
  virtual std::optional<TempleListModel> TempleData() const = 0;
  virtual int GuildLevel() const = 0;
};

}  // namespace lumenfort
