/*
 * Ties the controls of the options popup to OptionManager and to the menu. Bind finds the controls
 * by path and attaches their listeners, so it has to run before anything else here. OpenWithValues
 * then opens the popup, picks a tab and calls Refresh, which copies the stored options into the
 * controls. From there a change by the player runs the other way, through a listener into the
 * manager or the menu. The drop-downs deal in entry numbers, which the small functions at the top
 * turn into option values and back.
 */
#include "screens/options/ui_popup_option.h"

#include <array>
#include <cmath>

#include "base/log.h"
#include "core/managers/language_manager.h"
#include "core/ui/shell_services.h"
#include "core/ui/ui_tab.h"
#include "engine/device/preferences.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "screens/home/button_labels.h"

namespace lumenfort {
namespace {

// Each language named in its own words, in the order of the languages' values.
constexpr std::array<std::string_view, 5> kLanguageEntries = {"English", "한국어", "简体中文", "繁體中文",
                                                              "日本語"};
// The order must match the labels that Refresh gives the drop-down: entry 2 reads 60fps and stands
// for 60.
constexpr std::array<int, 4> kFrameRates = {OptionManager::kAutomaticFrameRate, 30, 60, 120};
// These also run in step with their labels in Refresh. They are whole numbers that a float holds
// exactly, which lets EntryOfDpi compare with ==.
constexpr std::array<float, 5> kDpis = {160, 200, 240, 280, 320};
constexpr float kDefaultDpi = 240;
// The spelling is part of the stored key; a changed one would no longer reach a value already
// saved.
constexpr std::string_view kServerLanguageSet = "is_server_lanugage_set";
// The position is the tab id, and the word builds both paths: Sound is tab 1, with "Sound Tab
// Button" and "Sound Tab".
constexpr std::string_view kTabs[] = {"General", "Sound", "Graphics"};
// What this edition keeps hidden in the popup, by their paths.
constexpr std::string_view kHiddenPaths[] = {
    "Contents/Contents/General Tab/Left Item/Change Account",
    "Contents/Contents/General Tab/Right Item/ID Info",
    "Contents/Contents/General Tab/Left Item/Language",
    "Contents/Contents/Sound Tab/Content/VA Skip",
    "Contents/Contents/Sound Tab/Content/Sound Voice",
    "Contents/Contents/Sound Tab/Right Item/Voice Reset Button",
    "Contents/Contents/General Tab/Left Item/Platform Binding Button",
    "Contents/Contents/General Tab/Left Item/Related Platform",
    "Contents/Contents/General Tab/Left Item",
    "Contents/Contents/General Tab/Right Item/Links/Coupon Button",
    "Contents/Contents/General Tab/Right Item/Links/Support Button",
};
constexpr std::string_view kGeneral = "Contents/Contents/General Tab/";
constexpr std::string_view kSound = "Contents/Contents/Sound Tab/";
constexpr std::string_view kGraphics = "Contents/Contents/Graphics Tab/";
constexpr engine::Color kSelectedTab{0xFF, 0xD6, 0x6B, 0xFF};
constexpr engine::Color kUnselectedTab{0xFF, 0xFF, 0xFF, 0xFF};

std::string Path(std::string_view tab, std::string_view rest) {
  return std::string(tab) + std::string(rest);
}

}  // namespace

std::vector<std::string> LanguageEntries() {
  return {kLanguageEntries.begin(), kLanguageEntries.end()};
}

int FrameRateOfEntry(int entry) {
  // Entry 0 is the automatic rate itself, so it shares the fallback with negative and too large
  // entries: 3 gives 120, while 4 gives the automatic rate.
  return entry > 0 && entry < std::ssize(kFrameRates) ? kFrameRates[static_cast<std::size_t>(entry)]
                                                      : OptionManager::kAutomaticFrameRate;
}

int EntryOfFrameRate(int frameRate) {
  // The search skips entry 0, since that is the answer for whatever is not found: 60 gives 2, 90
  // gives 0.
  for (std::size_t entry = 1; entry < kFrameRates.size(); ++entry)
    if (kFrameRates[entry] == frameRate) return static_cast<int>(entry);
  return 0;
}

float DpiOfEntry(int entry) {
  // Entry 0 is a real resolution here, unlike with the frame rates: 0 gives 160, while -1 or 5
  // gives the default of 240.
  return entry >= 0 && entry < std::ssize(kDpis) ? kDpis[static_cast<std::size_t>(entry)] : kDefaultDpi;
}

// Only an exact match counts: 240 gives entry 2, 250 gives none, and the caller decides what to
// show then.
std::optional<int> EntryOfDpi(float dpi) {
  for (std::size_t entry = 0; entry < kDpis.size(); ++entry)
    if (kDpis[entry] == dpi) return static_cast<int>(entry);
  return std::nullopt;
}

// Meant to run once for a popup: a second call would add another UITab, attach the listeners again
// and append to tabButtons_ and hidden_ once more.
void UIPopupOption::Bind(const engine::ui::Layout& layout) {
  using engine::ui::Button;
  using engine::ui::Dropdown;
  using engine::ui::Slider;
  using engine::ui::Toggle;
  HideEmptyButtonLabels(layout.Root());
  UITab& tab = GetNode().AddComponent<UITab>();
  tab.selectedSprite = "ui/tab_selected";
  tab.unSelectedSprite = "ui/tab";
  tab.selectedColor = kSelectedTab;
  tab.unSelectedColor = kUnselectedTab;
  for (std::size_t index = 0; index < std::size(kTabs); ++index) {
    const std::string name = std::string(kTabs[index]);
    Button& button = layout.Get<Button>("Tab Buttons/" + name + " Tab Button");
    // The component's buttons, its contents and tabButtons_ are filled in the same pass, so one
    // index means the same tab in all three.
    tab.tabButtons.push_back({button.GetNode().GetComponent<engine::ui::Image>(), nullptr});
    tab.tabContents.emplace_back(&layout.Find("Contents/Contents/" + name + " Tab"));
    // The index is captured by value because the loop variable is gone by the time of a click.
    button.onClick.AddListener([this, index] { SelectTab(static_cast<int>(index)); });
    tabButtons_.emplace_back(&button);
  }
  tab_ = &tab;

  language_ = layout.Get<Dropdown>(Path(kGeneral, "Left Item/Language"));
  push_ = layout.Get<Toggle>(Path(kGeneral, "Right Item/Switches/Push Toggle"));
  screenAwake_ = layout.Get<Toggle>(Path(kGeneral, "Right Item/Switches/Screen Toggle"));
  idText_ = layout.Get<engine::ui::Label>(Path(kGeneral, "Right Item/ID Info/ID Text"));
  nicknameText_ = layout.Get<engine::ui::Label>(Path(kGeneral, "Right Item/Nickname Row/Nickname Text"));
  versionText_ = layout.Get<engine::ui::Label>(Path(kGeneral, "Right Item/Version Text"));
  forumButton_ = &layout.Find(Path(kGeneral, "Right Item/Links/Forum Button"));
  longSupportButton_ = &layout.Find(Path(kGeneral, "Right Item/Links/Long Support Button"));
  soundSlider_ = layout.Get<Slider>(Path(kSound, "Content/Sound FX/Slider"));
  bgmSlider_ = layout.Get<Slider>(Path(kSound, "Content/Sound BGM/Slider"));
  voiceSlider_ = layout.Get<Slider>(Path(kSound, "Content/Sound Voice/Slider"));
  soundValue_ = layout.Get<engine::ui::Label>(Path(kSound, "Content/Sound FX/Value"));
  bgmValue_ = layout.Get<engine::ui::Label>(Path(kSound, "Content/Sound BGM/Value"));
  voiceValue_ = layout.Get<engine::ui::Label>(Path(kSound, "Content/Sound Voice/Value"));
  voiceSkip_ = layout.Get<Toggle>(Path(kSound, "Content/VA Skip/Toggle"));
  vibration_ = layout.Get<Toggle>(Path(kSound, "Content/Vibrarion/Toggle"));
  frameRate_ = layout.Get<Dropdown>(Path(kGraphics, "Content/Frame Rate/Dropdown"));
  resolution_ = layout.Get<Dropdown>(Path(kGraphics, "Content/Resolution/Dropdown"));
  postEffect_ = layout.Get<Toggle>(Path(kGraphics, "Content/Post Effect/Toggle"));
  monitor_ = layout.Get<Toggle>(Path(kGraphics, "Content/Performance Monitor/Toggle"));
  for (std::string_view path : kHiddenPaths) hidden_.emplace_back(&layout.Find(path));

  // The manager is looked up at each change and not once at binding, so a change made while there
  // is none is simply dropped.
  const auto options = [] { return OptionManager::Instance(); };
  // Attaches a toggle to one setter of the manager. The listener copies both the look-up and the
  // member pointer, as these locals end with Bind.
  const auto onToggle = [&](engine::ui::Toggle& toggle, void (OptionManager::*set)(bool)) {
    toggle.onChanged.AddListener([options, set](bool on) {
      if (OptionManager* manager = options()) (manager->*set)(on);
    });
  };
  onToggle(*screenAwake_, &OptionManager::SetIsPreventScreenTurnOff);
  onToggle(*voiceSkip_, &OptionManager::SetIsVASkip);
  onToggle(*vibration_, &OptionManager::SetIsVibrationOn);
  onToggle(*postEffect_, &OptionManager::SetIsPostEffectOn);
  onToggle(*monitor_, &OptionManager::SetIsPerformanceMonitorOn);
  // Push goes through the menu, unlike the other toggles, which write to the manager.
  push_->onChanged.AddListener([this](bool on) {
    if (!links.menu) return;
    if (on)
      links.menu->SetPushNotificationOn();
    else
      links.menu->SetPushNotificationOff();
  });
  // The percentages are read off the sliders, so they are redrawn even when there is no manager to
  // store the volume.
  const auto onSlider = [&](engine::ui::Slider& slider, void (OptionManager::*set)(float)) {
    slider.onChanged.AddListener([this, options, set](float value) {
      if (OptionManager* manager = options()) (manager->*set)(value);
      ShowVolumes();
    });
  };
  onSlider(*soundSlider_, &OptionManager::SetSoundVolume);
  onSlider(*bgmSlider_, &OptionManager::SetBGMVolume);
  onSlider(*voiceSlider_, &OptionManager::SetVoiceVolume);
  language_->onChanged.AddListener([this](int id) { OnLangguageDropDown(id); });
  frameRate_->onChanged.AddListener([this](int id) { OnFrameRateDropDown(id); });
  resolution_->onChanged.AddListener([this](int id) { OnResolutionDropDown(id); });

  // The action is taken by value, which lets the same help action be handed to two buttons below.
  const auto onClick = [&](std::string_view path, auto action) {
    layout.Get<Button>(std::string(path)).onClick.AddListener(std::move(action));
  };
  onClick(Path(kSound, "Right Item/Sound FX Reset Button"), [this] { OnSoundFXResetButtonClick(); });
  onClick(Path(kSound, "Right Item/BGM Reset Button"), [this] { OnBGMResetButtonClick(); });
  onClick(Path(kSound, "Right Item/Voice Reset Button"), [this] { OnVoiceResetButtonClick(); });
  onClick(Path(kGeneral, "Right Item/ID Info/ID Copy Button"), [this] { OnIDCoplyButtonClick(); });
  onClick(Path(kGeneral, "Right Item/Nickname Row/Nickname Change Button"), [this] {
    if (links.menu) links.menu->ShowNicknamePopup();
  });
  onClick(Path(kGeneral, "Right Item/Links/Coupon Button"), [this] {
    if (links.menu) links.menu->ShowCouponPopup();
  });
  const auto help = [this] {
    if (links.menu) links.menu->OpenHelp();
  };
  onClick(Path(kGeneral, "Right Item/Links/Support Button"), help);
  onClick(Path(kGeneral, "Right Item/Links/Long Support Button"), help);
  onClick(Path(kGeneral, "Right Item/Links/Forum Button"), [this] {
    if (links.menu) links.menu->OpenCommunity();
  });
  onClick(Path(kGeneral, "Left Item/Change Account"), [this] {
    if (links.menu) links.menu->ShowReloginPopup();
  });
  onClick(Path(kGeneral, "Left Item/Platform Binding Button"), [this] {
    if (links.menu) links.menu->BindAuthToExistingGuestAccount();
  });
  onClick("Close Button", [this] { Close(); });
}

// Does not call the base, so a plain Open shows nothing and only logs; the way in is
// OpenWithValues, which knows the tab.
void UIPopupOption::Open() {
  Log::Warning("UIPopupOption shouldn't be open without parameters");
}

void UIPopupOption::OpenWithValues(int tabId) {
  // The base is named explicitly because an unqualified Open would reach the override above, which
  // only warns.
  OptionView::Open();
  SelectTab(tabId);
  Refresh();
}

bool UIPopupOption::Close() {
  // The menu hears of the closing only when the base has agreed to it; a refused close must not be
  // reported.
  if (!OptionView::Close()) return false;
  if (links.menu) links.menu->OnOptionClosed();
  return true;
}

// Builds two lines, with a stand-by for each part that may be absent: with no user, manifest or
// menu the server is 01, the version is blank and the build is U.
std::string UIPopupOption::VersionText() const {
  const UserModel* user = links.user ? links.user() : nullptr;
  const std::string server = user && !user->ServerId.empty() ? user->ServerId : "01";
  OptionManager* options = OptionManager::Instance();
  // The second arm is a temporary, so the whole conditional yields one, and the const reference
  // keeps it alive to the end of the function.
  const auto& manifest = options ? options->ManifestData() : std::optional<BuildManifestData>{};
  const std::string build = manifest ? manifest->buildNumber : "U";
  const std::string entity = ShellText(LanguageDataType::ENTITY, "server_" + server);
  const std::string version = links.menu ? links.menu->AppVersion() : "";
  return UiText("server_selected") + " " + server + ". " + entity + "\nVersion: " + version + " (Build " +
         build + ")";
}

// Copies the options into the controls through the setters that do not notify; otherwise filling
// in the push toggle, say, would ask the menu to switch notifications. Without a manager nothing
// is touched, not even the nodes to be hidden.
void UIPopupOption::Refresh() {
  OptionManager* options = OptionManager::Instance();
  if (!options) return;
  const UserModel* user = links.user ? links.user() : nullptr;

  language_->SetOptions(LanguageEntries());
  // The language's value serves directly as the entry number, which holds only while
  // kLanguageEntries keeps the order of the enum.
  language_->SetValueWithoutNotify(static_cast<int>(options->Language()));
  // The stored option says that push is off, so it is inverted for a toggle that shows it on.
  push_->SetIsOnWithoutNotify(!options->IsPushOff);
  screenAwake_->SetIsOnWithoutNotify(options->IsPreventScreenTurnOff());
  idText_->text = user ? user->BackendId : "";
  nicknameText_->text = user ? user->NickNameWithoutTail() : "";
  versionText_->text = VersionText();
  forumButton_->SetActive(options->Language() == LanguageModeType::ko);

  soundSlider_->SetValueWithoutNotify(options->SoundVolume());
  bgmSlider_->SetValueWithoutNotify(options->BGMVolume());
  voiceSlider_->SetValueWithoutNotify(options->VoiceVolume());
  // Needed after the silent setters, because the slider listeners that usually redraw the
  // percentages have not run.
  ShowVolumes();
  voiceSkip_->SetIsOnWithoutNotify(options->IsVASkip());
  vibration_->SetIsOnWithoutNotify(options->IsVibrationOn());
  postEffect_->SetIsOnWithoutNotify(options->IsPostEffectOn());
  monitor_->SetIsOnWithoutNotify(options->IsPerformanceMonitorOn());

  frameRate_->SetOptions({UiText("option_frame_auto"), "30fps", "60fps", "120fps"});
  frameRate_->SetValueWithoutNotify(EntryOfFrameRate(options->TargetFrameRate()));
  // Read before the list is replaced, so that the fallback does not depend on what that does to
  // the value. With a stored resolution of 250, the drop-down stays on the entry it had.
  const int previousResolution = resolution_->Value();
  resolution_->SetOptions({"160 DPI", "200 DPI", "240 DPI", "280 DPI", "320 DPI"});
  resolution_->SetValueWithoutNotify(EntryOfDpi(options->TargetDPI()).value_or(previousResolution));

  longSupportButton_->SetActive(false);
  // Voice lines are always skipped in this edition.
  options->SetIsVASkip(true);
  // Hiding comes last and is repeated at each refresh, so nothing set above can bring these nodes
  // back; a node that no longer exists is skipped.
  for (const engine::Handle<engine::Node>& node : hidden_)
    if (node) node->SetActive(false);
}

// Each button also carries a normal picture of its own, which is set here beside the call to
// UITab. Tab 1 gives the Sound button the selected sprite and the other two the unselected one; an
// id outside 0 to 2 gives none of them the selected sprite.
void UIPopupOption::SelectTab(int tabId) {
  tab_->OnTabButton(tabId);
  for (std::size_t index = 0; index < tabButtons_.size(); ++index)
    tabButtons_[index]->normalPicture =
        static_cast<int>(index) == tabId ? tab_->selectedSprite : tab_->unSelectedSprite;
}

void UIPopupOption::ShowVolumes() {
  const auto percent = [](const engine::ui::Slider& slider) {
    // Rounds to the nearest whole per cent, where a bare cast would cut off: 0.746 shows as 75%,
    // not 74%.
    return std::to_string(static_cast<int>(std::lround(slider.Normalized() * 100))) + "%";
  };
  soundValue_->text = percent(*soundSlider_);
  bgmValue_->text = percent(*bgmSlider_);
  voiceValue_->text = percent(*voiceSlider_);
}

void UIPopupOption::OnSoundFXResetButtonClick() {
  soundSlider_->SetValue(soundSlider_->Maximum());
  // The value is read back from the slider, so the stored volume is the one the slider really
  // holds.
  if (OptionManager* options = OptionManager::Instance()) options->SetSoundVolume(soundSlider_->Value());
}

void UIPopupOption::OnBGMResetButtonClick() {
  // The share is taken of the slider's maximum: a slider from 0 to 1 goes to 0.75 and its label
  // reads 75%.
  bgmSlider_->SetValue(kBgmResetShare * bgmSlider_->Maximum());
  if (OptionManager* options = OptionManager::Instance()) options->SetBGMVolume(bgmSlider_->Value());
}

void UIPopupOption::OnVoiceResetButtonClick() {
  voiceSlider_->SetValue(voiceSlider_->Maximum());
  if (OptionManager* options = OptionManager::Instance()) options->SetVoiceVolume(voiceSlider_->Value());
}

// The language changes only after the player confirms. Until then the drop-down already shows the
// new choice while the manager keeps the old one, and the two answers settle that difference one
// way or the other.
void UIPopupOption::OnLangguageDropDown(int id) {
  OptionManager* options = OptionManager::Instance();
  // Choosing the language already in force asks nothing.
  if (!options || language_->Value() == static_cast<int>(options->Language()) || !links.menu) return;
  links.menu->AskLocalized(
      "message_change_language",
      [this, id] {
        OptionManager* manager = OptionManager::Instance();
        if (!manager) return;
        // The language and the stored flag are both set before the reload, so that the menu comes
        // back with the new values in place.
        manager->SetLanguage(static_cast<LanguageModeType>(id));
        if (engine::Preferences* store = manager->PreferenceStore()) store->SetInt(kServerLanguageSet, 0);
        links.menu->ReloadMenuForLanguage();
      },
      [this] {
        // On a refusal the drop-down returns to the language still in force, read afresh from the
        // manager.
        if (OptionManager* manager = OptionManager::Instance())
          language_->SetValueWithoutNotify(static_cast<int>(manager->Language()));
      });
}

void UIPopupOption::OnFrameRateDropDown(int id) {
  // The manager is given the rate, not the entry number: entry 1 sets 30.
  if (OptionManager* options = OptionManager::Instance()) options->SetTargetFrameRate(FrameRateOfEntry(id));
}

void UIPopupOption::OnResolutionDropDown(int id) {
  // Likewise for the resolution: entry 4 sets 320.
  if (OptionManager* options = OptionManager::Instance()) options->SetTargetDPI(DpiOfEntry(id));
}

void UIPopupOption::OnIDCoplyButtonClick() {
  if (!links.menu) return;
  // Copies what the label shows, which Refresh took from the user's BackendId and left empty
  // without a user.
  links.menu->CopyToClipboard(idText_->text);
  links.menu->ShowAlertLocalized("message_copy_id");
}

}  // namespace lumenfort
