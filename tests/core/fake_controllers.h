/*
 * Stands in for the menu and battle controllers, registering itself as the instance for its
 * lifetime and logging the requests it receives as short strings.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/managers/scene_controllers.h"

namespace lumenfort {

// A scene controller that keeps its popup stack and writes down what it was asked.
template <typename Base>
class FakeController : public Base {
 public:
  // The Base:: prefix is required: Base is a template parameter, and an unqualified call would not
  // search it for members.
  FakeController() { Base::SetInstance(this); }
  ~FakeController() override { Base::ClearInstance(this); }
  PopupStack& Popups() override { return popups; }
  // Writes two records: an important "Full" adds "toast Full" to calls and "Full (important)" to
  // toasts. The importance shows up in toasts alone, while calls keeps the order relative to
  // tutorials and other requests.
  void ShowToast(std::string_view text, bool isImportant) override {
    calls.push_back("toast " + std::string(text));
    toasts.push_back(std::string(text) + (isImportant ? " (important)" : ""));
  }
  void ShowTutorial(int index) override { calls.push_back("tutorial " + std::to_string(index)); }

  PopupStack popups;
  std::vector<std::string> calls;
  std::vector<std::string> toasts;
};

class FakeMenu final : public FakeController<MenuController> {
 public:
  void AskTutorialReward() override { calls.push_back("reward"); }
  void ShowDialogue(std::string_view key) override { calls.push_back("dialogue " + std::string(key)); }
  void ShowGenericInfo(std::string_view text) override { calls.push_back("info " + std::string(text)); }
};

using FakeBattle = FakeController<BattleController>;

}  // namespace lumenfort
