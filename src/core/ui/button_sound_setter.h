#pragma once

#include "engine/scene/component.h"

namespace lumenfort {

// Gives its button the click sound.
class ButtonSoundSetter : public engine::Copyable<ButtonSoundSetter> {
 public:
  static constexpr std::string_view kClickSound = "Button";

  // A check for whoever builds screens: a button with two setters would click twice.
  void PreventMultipleSetters() const;

 protected:
  void OnCreated() override;
};

}  // namespace lumenfort
