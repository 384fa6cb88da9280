#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace lumenfort {

// A fighter's sounds: the attack sound of each skill it shows, and its voice clips (the battle plays no
// voices, but keeps them with the fighter).
class CharacterSound : public engine::Component {
 public:
  // Plays a clip of the game's sound list; an empty name plays nothing.
  void PlayAttackEffectSound(std::string_view clip);
  void PlayAttackVoice(int /*slot*/) {}
  void PlayDieVoice() {}

  std::vector<std::string> voiceList;
};

}  // namespace lumenfort
