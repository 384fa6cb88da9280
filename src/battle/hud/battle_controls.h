#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace lumenfort {

class BattleHudHost;

// The player's hold on a running battle: the speed buttons with the double-speed restriction, the
// automatic-skill switch, and the way out through the back key or the HUD's back button, which closes the
// top popup or asks whether to give up. Asking stops the battle's time until it is answered.
//
// A back key press is kept until the next fixed step, where the fight reads it, so presses in frames
// without a step still count; one made while the key is ignored (under the loading cover, with time
// stopped) is dropped. Once the battle has ended, giving up is no longer offered.
class BattleControls : public engine::Component {
 public:
  // Whether the loading cover shows; the controls and the key are ignored while it does.
  std::function<bool()> isLoadingShowing;

  void SetHost(BattleHudHost* host) { host_ = host; }

  // Applies the stored speed and switch when the scene starts; returns the speed the battle runs at.
  int StartSpeed();
  bool StartAuto();

  // The speed button asks for a speed; returns the one now in force.
  int OnSpeedButtonClicked(int speed);
  void OnAutoButtonClicked(bool isOn);
  // The HUD's back button: works whenever the fight has begun or not, but not under the cover.
  void OnBackButtonClicked();
  // The device's back key went down in this frame.
  void PressBackKey();

  bool IsAskingToGiveUp() const { return isAsking_; }
  bool HasBackKeyWaiting() const { return backWaiting_; }

 protected:
  void OnFixedStep() override;

 private:
  bool IsIgnored() const;
  void Back();
  void AskToGiveUp();
  void RestoreSpeed();

  BattleHudHost* host_ = nullptr;
  bool backWaiting_ = false;
  bool isAsking_ = false;
};

}  // namespace lumenfort
