#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio.h"

namespace lumenfort::engine {
class Preferences;
}

namespace lumenfort {

// The text of a resource by its path ("Text Sheets/text_language"), or nothing when there is none.
using TextResources = std::function<std::optional<std::string>(std::string_view resourcePath)>;

// The screen as the managers see it. The battle may draw at a smaller size than the screen has; on a
// desktop that size is the size of the picture the game renders, and the window keeps its own size.
class Screen {
 public:
  virtual ~Screen() = default;
  virtual int NativeWidth() const = 0;
  virtual int NativeHeight() const = 0;
  virtual float Dpi() const = 0;
  virtual void SetResolution(int width, int height) = 0;
  // Whether the device may turn the screen off while the game runs.
  virtual void SetKeepAwake(bool keepAwake) = 0;
};

// A playing clip, to stop it again.
struct SoundId {
  int value = 0;
};

// The mixer and its sources: three volume groups in decibels, and clips played by resource path.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  virtual void SetGroupLevel(engine::VolumeGroup group, float decibels) = 0;
  virtual float GroupLevel(engine::VolumeGroup group) const = 0;
  virtual SoundId Play(std::string_view clipPath, engine::VolumeGroup group, bool loop) = 0;
  virtual void Stop(SoundId sound) = 0;
};

// What the managers need of the device, handed to them when the game is put together.
struct CoreServices {
  engine::Preferences* preferences = nullptr;
  TextResources texts;
  Screen* screen = nullptr;
  SoundOutput* sound = nullptr;
  // The language of every start, unless the player asked for another on the command line.
  std::string startLanguage = "zh_chs";
};

}  // namespace lumenfort
