#pragma once

#include <string>
#include <vector>

#include "core/managers/option_manager.h"
#include "outgame/views/login_views.h"
#include "screens/options/options_links.h"

namespace lumenfort::engine::ui {
class Button;
class Dropdown;
class Label;
class Layout;
class Slider;
class Toggle;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class UITab;

// The language drop-down's entries, in the order of the languages' values: each in its own words.
std::vector<std::string> LanguageEntries();
// The frame rate and resolution drop-downs: the option each entry stands for, and the entry of an option
// (0, the automatic rate, for a rate not offered; none for a resolution not offered).
int FrameRateOfEntry(int entry);
int EntryOfFrameRate(int frameRate);
float DpiOfEntry(int entry);
std::optional<int> EntryOfDpi(float dpi);

// The options popup: the account and version, sound volumes and switches, and the picture's frame rate
// and resolution. Every control writes straight through to the options or asks the controller. Opening it
// always turns voice skipping on, and it keeps the controls that this edition does without hidden: the
// language, the account switch and binding, the coupon and support buttons and the voice rows.
class UIPopupOption : public OptionView {
 public:
  static constexpr float kBgmResetShare = 0.75f;

  OptionsLinks links;

  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  void OpenWithValues(int tabId) override;
  void Refresh() override;
  bool Close() override;

  void OnSoundFXResetButtonClick();
  void OnBGMResetButtonClick();
  void OnVoiceResetButtonClick();
  void OnLangguageDropDown(int id);
  void OnFrameRateDropDown(int id);
  void OnResolutionDropDown(int id);
  void OnIDCoplyButtonClick();

  engine::ui::Slider& SoundSlider() const { return *soundSlider_; }
  engine::ui::Slider& BgmSlider() const { return *bgmSlider_; }
  engine::ui::Slider& VoiceSlider() const { return *voiceSlider_; }
  engine::ui::Dropdown& FrameRateDropDown() const { return *frameRate_; }
  engine::ui::Dropdown& ResolutionDropDown() const { return *resolution_; }
  engine::ui::Dropdown& LanguageDropDown() const { return *language_; }
  std::string VersionText() const;

 private:
  // Each volume beside its slider, in per cent of the slider's range.
  void ShowVolumes();
  // Switches to a tab, whose button then looks chosen.
  void SelectTab(int tabId);

  engine::Handle<UITab> tab_;
  std::vector<engine::Handle<engine::ui::Button>> tabButtons_;
  engine::Handle<engine::ui::Dropdown> language_, frameRate_, resolution_;
  engine::Handle<engine::ui::Toggle> push_, screenAwake_, voiceSkip_, vibration_, postEffect_, monitor_;
  engine::Handle<engine::ui::Slider> soundSlider_, bgmSlider_, voiceSlider_;
  engine::Handle<engine::ui::Label> idText_, nicknameText_, versionText_, soundValue_, bgmValue_, voiceValue_;
  engine::Handle<engine::Node> forumButton_, longSupportButton_;
  // What the refresh hides, whatever the scene had.
  std::vector<engine::Handle<engine::Node>> hidden_;
};

}  // namespace lumenfort
