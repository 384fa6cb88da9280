/*
 * Forwards the clip name of an attack to the sound manager, when both are there.
 */
#include "battle/stage/character_sound.h"

#include "core/managers/sound_manager.h"

namespace lumenfort {

void CharacterSound::PlayAttackEffectSound(std::string_view clip) {
  if (clip.empty()) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clip);
}

}  // namespace lumenfort
