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

 private:
  // A copy of a button carries its listeners, the click among them, so a copied setter adds none.
  bool attached_ = false;
};

}  // namespace lumenfort
