/*
 * Passes the summoning screens' requests on: summons and popups to the controller through
 * WithController, events to the function given at construction, and clips to the sound output. Its
 * own changing state is two sound ids, one for the voice and one for the effect, so either can be
 * stopped without the other.
 */
#include "screens/home/summon/outgame_summon_menu.h"

#include "core/managers/option_manager.h"
#include "outgame/outgame_controller.h"
#include "outgame/purchase_actions.h"

namespace lumenfort {

void OutgameSummonMenu::Gacha(const std::string& gachaId, std::function<void()> onComplete) {
  // The lambda refers to this method's parameters and moves onComplete away, so it must run at
  // most once and before the method returns.
  WithController([&](OutgameController& root) { root.Purchases().Gacha(gachaId, std::move(onComplete)); });
}

void OutgameSummonMenu::ClaimPickupCharacter(std::function<void()> onSuccess) {
  WithController(
      [&](OutgameController& root) { root.Purchases().ClaimPickupCharacter(std::move(onSuccess)); });
}

void OutgameSummonMenu::ShowSummonLevelInfoPopup() {
  WithController([](OutgameController& root) { root.Purchases().ShowSummonLevelInfoPopup(); });
}

void OutgameSummonMenu::OpenDropTableWeb() {
  WithController([](OutgameController& root) {
    if (root.Services().openPage) root.Services().openPage(kDropTablePage);
  });
}

void OutgameSummonMenu::LogEvent(std::string_view event) {
  if (logEvent_) logEvent_(event);
}

void OutgameSummonMenu::ShowHomeMenu() {
  WithController([](OutgameController& root) {
    Redraw(root.views.home, [](HomeView& home) {
      home.ShowMainMenu();
      home.Refresh();
    });
  });
}

bool OutgameSummonMenu::IsVoiceSkipped() const {
  OptionManager* options = OptionManager::Instance();
  // Without an OptionManager voices are not skipped.
  return options && options->IsVASkip();
}

void OutgameSummonMenu::PlayClip(std::string_view clip, bool isVoice) {
  if (!sound_) return;
  // A new clip cuts off the last one of its kind, while a voice and an effect may overlap.
  StopClip(isVoice);
  const SoundId played =
      sound_->Play(clip, isVoice ? engine::VolumeGroup::kVoice : engine::VolumeGroup::kEffects, false);
  (isVoice ? voice_ : effect_) = played;
}

void OutgameSummonMenu::StopClip(bool isVoice) {
  if (!sound_) return;
  SoundId& playing = isVoice ? voice_ : effect_;
  // An id of 0 means there is nothing to stop.
  if (playing.value != 0) sound_->Stop(playing);
  playing = {};
}

}  // namespace lumenfort
