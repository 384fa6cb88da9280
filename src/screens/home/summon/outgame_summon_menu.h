#pragma once

#include <functional>
#include <string_view>

#include "core/managers/platform.h"
#include "screens/home/summon/summon_links.h"

namespace lumenfort {

// The summoning screens' menu in the running game: the summons go to the controller of the loaded menu
// scene, the voices and effects of the reveal to the mixer, each on a source of its own.
class OutgameSummonMenu final : public SummonMenu {
 public:
  OutgameSummonMenu(SoundOutput* sound, std::function<void(std::string_view event)> logEvent)
      : sound_(sound), logEvent_(std::move(logEvent)) {}

  void Gacha(const std::string& gachaId, std::function<void()> onComplete) override;
  void ClaimPickupCharacter(std::function<void()> onSuccess) override;
  void ShowSummonLevelInfoPopup() override;
  void OpenDropTableWeb() override;
  void LogEvent(std::string_view event) override;
  void ShowHomeMenu() override;
  bool IsVoiceSkipped() const override;
  void PlayClip(std::string_view clip, bool isVoice) override;
  void StopClip(bool isVoice) override;

 private:
  SoundOutput* sound_;
  std::function<void(std::string_view)> logEvent_;
  SoundId effect_;
  SoundId voice_;
};

}  // namespace lumenfort
