/*
 * Registers pictures of the summoning screens, drawn from a made-up player instead of a server.
 * Each registered function builds a popup from its layout, gives it links to the shared sample
 * data and menus, and then opens it. That order matters for the summoning screen and the reveal,
 * because opening fills them at once and both leave their contents unfilled without a cache. The
 * reveal is also run forward in time, so that one picture can show a hero's cut-in and another the
 * finished cards.
 */
#include "screens/home/summon/summon_screens.h"

#include <map>

#include "core/ui/popup_layout.h"
#include "core/ui/screen_registry.h"
#include "screens/home/summon/ui_popup_gacha.h"
#include "screens/home/summon/ui_popup_gacha_result.h"
#include "screens/home/summon/ui_popup_summon_level_info.h"

namespace lumenfort {

namespace {

// A player well into summoning: level 4 of 10, a handful of tickets, the pickup hero nearly affordable.
struct SampleSummons {
  // The values are picked to agree with each other: 620 of 800 experience fills the level bar to
  // 0.775, and 240 points against a price of 300 fill the point bar to 0.8 and leave the claim
  // short.
  SampleSummons() {
    user.SummonLevel = 4;
    user.SummonExp = 620;
    user.GachaPointLevel = 3;
    inventory.Gem = 8450;
    // Any ticket makes the single summon show its ticket price in place of gems.
    inventory.GachaTicket.Count = 3;
    inventory.GachaPoint = 240;
    inventory.GachaToken = 85;
    catalog.NormalGachaPrice = 150;
    catalog.NormalGacha10Price = 1350;
    catalog.SpecialGachaPrice = 300;
    // Less than ten single summons at 300, so the struck price of 3000 differs from the one
    // charged.
    catalog.SpecialGacha10Price = 2700;
    setting.PickUpGachaCharacterId = "character_012";
    // Indexed by the level itself, hence eleven entries for levels 0 to 10. The lists below hold
    // ten, with level 1 at index 0.
    benefits.RequiredExp = {0, 100, 250, 450, 800, 1300, 2000, 3000, 4500, 6500, 9000};
    benefits.FeatherChargeSpeed = {300, 290, 280, 270, 260, 250, 240, 230, 220, 200};
    benefits.ArenaCooltime = {600, 580, 560, 540, 520, 500, 480, 460, 440, 400};
    benefits.MineBattleCooltime = {900, 870, 840, 810, 780, 750, 720, 690, 660, 600};
    // The last entry is one second short of an hour and shows the rounding down to 59 minutes.
    benefits.ArenaTokenChopCooltime = {10800, 10200, 9600, 9000, 8400, 7800, 7200, 6600, 6000, 3599};
    benefits.HeroTokenChopCooltime = {10800, 10200, 9600, 9000, 8400, 7800, 7200, 6600, 6000, 3599};
    benefits.GuildTokenShopCooltime = {10800, 10200, 9600, 9000, 8400, 7800, 7200, 6600, 6000, 3599};
    benefits.DailySkipTicket = {0, 0, 0, 1, 1, 2, 2, 3, 3, 5};
    // These ids cover the heroes of the sample draw and the pickup hero. One that is missing here
    // would lose its own clip and scale in the cut-in.
    for (const char* id : {"character_003", "character_007", "character_010", "character_012",
                           "character_014", "character_019", "character_020"})
      visuals[id] = {.CharacterId = id, .DisplayAnimation = "display", .Scale = 1};
    // Together the heroes have every star count from 1 to 5, so each cover and frame picture is
    // used.
    stars = {{"character_003", 2}, {"character_007", 3}, {"character_010", 1}, {"character_012", 5},
             {"character_014", 4}, {"character_019", 4}, {"character_020", 3}};
  }

  // The result points into this object, and its lookups capture `this`, so the sample must stay
  // where it is for as long as a screen uses the cache.
  SummonCache Cache() const {
    return {.user = &user,
            .inventory = &inventory,
            .catalog = &catalog,
            .setting = &setting,
            .benefits = &benefits,
            .pickupCharacterExchagePrice = 300,
            .characterVisual = [this](std::string_view id) -> const CharacterVisualInfoModel* {
              // The map is keyed by std::string with the default ordering, so the view has to
              // become a string before the search.
              const auto found = visuals.find(std::string(id));
              return found == visuals.end() ? nullptr : &found->second;
            },
            .characterStar =
                [this](std::string_view id) {
                  const auto found = stars.find(std::string(id));
                  return found == stars.end() ? 0 : found->second;
                }};
  }

  UserModel user;
  InventoryModel inventory;
  CatalogModel catalog;
  SettingModel setting;
  SummonLevelBenefitModel benefits;
  std::map<std::string, CharacterVisualInfoModel> visuals;
  std::map<std::string, int> stars;
};

// The sample menu acts on nothing: the pictures show the screens as they open.
class SampleSummonMenu final : public SummonMenu {
 public:
  void Gacha(const std::string&, std::function<void()>) override {}
  void ClaimPickupCharacter(std::function<void()>) override {}
  void ShowSummonLevelInfoPopup() override {}
  void OpenDropTableWeb() override {}
  void LogEvent(std::string_view) override {}
  void ShowHomeMenu() override {}
  // Keeps the cut-in from asking for a voice clip.
  bool IsVoiceSkipped() const override { return true; }
  void PlayClip(std::string_view, bool) override {}
  void StopClip(bool) override {}
};

// The normal summon's ad ready to watch, the pickup one resting.
class SampleAdMenu final : public AdRowMenu {
 public:
  // Answers before it returns, so a row has its ad state as soon as it asks.
  void GetAdInfo(const std::string&, std::function<void(AdState)> callback) override {
    callback({.times = 1});
  }
  void ShowAd(const std::string&, std::function<void(AdState)>) override {}
  void SetRewardGold(int) override {}
  // One ad has seconds left on its cooldown and any other has none, which puts both looks of a row
  // in one picture.
  int StoredAdCoolDown(const std::string& adId) const override { return adId == "HighSummon" ? 754 : 0; }
  void StoreAdCoolDown(const std::string&, int) override {}
  void LogEvent(std::string_view) override {}
};

SummonLinks SampleLinks() {
  // Static, because the popups keep pointers to the menus and to the save's models long after this
  // function returns. The lambdas below can name `save` without capturing it for the same reason.
  static const SampleSummons save;
  static SampleSummonMenu menu;
  static SampleAdMenu ads;
  return {
      .menu = &menu,
      .cache = [] { return save.Cache(); },
      .ads = {.menu = &ads, .cache = [] { return AdRowCache{.user = &save.user, .tutorialProgress = 6}; }}};
}

void AddGacha(ScreenRegistry& registry, std::string name, std::string node, const GachaKind& kind) {
  // The name moves into the function, which needs its own copy for when it runs. The kind is held
  // by reference, here and in the popup, so it must be an object that lives as long as the
  // program, as the two constants passed below do.
  registry.Add(std::move(name), [node = std::move(node), &kind](const ScreenStage& stage) {
    engine::Node& holder = stage.world.CreateNode(node, &stage.popupCanvas);
    holder.AddComponent<engine::ui::UiRect>(engine::ui::LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
    const engine::ui::Layout layout = stage.loader.Load("summon/gacha.xml", holder);
    UIPopupGacha& popup = holder.AddComponent<UIPopupGacha>(kind);
    // Binding comes before opening: the refresh that opening triggers returns early while the
    // labels are unbound.
    popup.Bind(layout);
    holder.SetActive(false);
    // The links must be set by now, since opening refreshes the screen and also starts the ad rows
    // with them.
    popup.links = SampleLinks();
    popup.Open();
  });
}

// A ten summon with three heroes the player already had.
GachaResultListModel SampleDraw() {
  // The tokens add up to 20. Against the sample's 85 the counter therefore starts at 65 and climbs
  // to 70, 80 and 85.
  GachaResultListModel draw;
  for (const auto& [id, tokens] : std::initializer_list<std::pair<const char*, int>>{{"character_012", 0},
                                                                                     {"character_003", 5},
                                                                                     {"character_019", 0},
                                                                                     {"character_007", 10},
                                                                                     {"character_010", 0},
                                                                                     {"character_014", 0},
                                                                                     {"character_003", 5},
                                                                                     {"character_020", 0},
                                                                                     {"character_010", 0},
                                                                                     {"character_019", 0}})
    draw.GachaResultList.push_back({id, tokens});
  return draw;
}

// Opens the reveal and lets it run until `done`, so that a picture shows that moment of it.
void AddGachaResult(ScreenRegistry& registry, std::string name, bool isFinished) {
  registry.Add(std::move(name), [isFinished](const ScreenStage& stage) {
    engine::Node& holder = stage.world.CreateNode("Gacha Result Popup", &stage.popupCanvas);
    UIPopupGachaResult& popup =
        BuildScreen<UIPopupGachaResult>(stage.loader, "summon/gacha_result.xml", holder);
    popup.links = SampleLinks();
    popup.skipAnimation = true;
    // No completion callback is given; the popup tests for one before calling it on closing.
    popup.OpenWithValues(SampleDraw(), {});
    // The skip has to follow the opening, which clears both skip flags as its last step.
    if (isFinished) popup.OnFullSkipButtonClicked();
    constexpr float kCutInSeconds = 7.6f;
    // Both pictures run this long first; the finished one then goes on for as long as the reveal
    // lasts, so it does not depend on the number of cards or their timing.
    stage.RunShow(kCutInSeconds);
    if (isFinished) stage.RunShowWhile([&popup] { return popup.IsShowing(); });
  });
}

}  // namespace

void AddSummonScreens(ScreenRegistry& registry) {
  AddGacha(registry, "Normal Gacha", "Normal Gacha Popup", kNormalGacha);
  AddGacha(registry, "Special Gacha", "Special Gacha Popup", kSpecialGacha);
  AddGachaResult(registry, "Gacha Result Cut In", false);
  AddGachaResult(registry, "Gacha Result", true);
  for (const auto& [name, shown] :
       {std::pair{"Summon Level Info", 4}, std::pair{"Summon Level Info Top", 10}}) {
    // The level is copied into the function, since the loop's own variable is gone once the loop
    // ends.
    registry.Add(name, [level = shown](const ScreenStage& stage) {
      UIPopupSummonLevelInfo& popup = BuildScreen<UIPopupSummonLevelInfo>(
          stage.loader, "summon/summon_level_info.xml", "Summon Level Info Popup", stage.popupCanvas);
      popup.links = SampleLinks();
      // The pages are then turned forward with the same handler as the button. A page already at
      // or past the wanted level stays as it opened.
      popup.Open();
      while (popup.CurrentSummonLevel() < level) popup.OnNextButtonClicked();
    });
  }
}

}  // namespace lumenfort
