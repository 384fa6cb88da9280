/*
 * Assembles the battle scene node by node from the services in the scene kit. The shell layers
 * come first, then the music, the heads-up display and the battle itself, and the canvases are
 * fitted to the screen last. The core services and the menu may be missing from the kit, and the
 * scene is then built without what they supply. The battle gets its facts, texts and screen ratio
 * as functions, so they are looked up when it asks and not while the scene is built.
 */
#include "app/ingame_scene.h"

#include <array>
#include <string>

#include "app/memory_policy.h"
#include "app/outgame_scene.h"
#include "app/scene_parts.h"
#include "app/tutorial_pointers.h"
#include "battle/hud/battle_hud_views.h"
#include "battle/hud/ingame_hud.h"
#include "battle/stage/battle_scenes.h"
#include "core/managers/bgm_controller.h"
#include "core/managers/platform.h"
#include "core/ui/popup_layout.h"
#include "core/ui/shell_services.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_popup_dialogue.h"
#include "core/ui/ui_popup_toast.h"
#include "core/ui/ui_view_fade.h"
#include "engine/device/services.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "net/gateway/server_network_manager.h"

namespace lumenfort {

namespace {

// Between the loading cover and the alerts that must never hide.
constexpr int kFadeCanvasOrder = 15;
constexpr std::string_view kMusicFolder = "Audio/Music/";
// The places with a battle tune of their own; a place without one fights in silence.
constexpr std::array kTunedPlaces = {"dungeon_01", "dungeon_02", "dungeon_03", "dungeon_04",
                                     "dungeon_05", "dungeon_06", "dungeon_07", "dungeon_08",
                                     "special_01", "arena_01",   "arena_02",   "ordeal_01"};

BattleMusic Music() {
  BattleMusic music{.victoryBgm = std::string(kMusicFolder) + "victory",
                    .lostBgm = std::string(kMusicFolder) + "defeat"};
  // The place's name is both the key and the file name: "arena_01" plays "Audio/Music/arena_01".
  for (const char* place : kTunedPlaces) music.bgmList.push_back({place, std::string(kMusicFolder) + place});
  return music;
}

BattleSceneKit BattleKitOf(const SceneKit& kit) {
  BattleSceneKit battle;
  // The gateway is looked up when the battle calls this, so a login after the scene was built
  // still counts. Without a gateway the battle fights by default facts.
  battle.facts = [] {
    const ServerNetworkManager* gateway = ServerNetworkManager::Instance();
    return gateway ? FactsOf(*gateway) : BattleFacts{};
  };
  battle.vantoricText = [](std::string_view key) { return ShellText(LanguageDataType::VANTORIC, key); };
  if (kit.core) {
    battle.resourceText = kit.core->texts;
    battle.preferences = kit.core->preferences;
  }
  battle.aspect = [] { return ShellScreenRatio(); };
  battle.vibrate = [] { engine::Vibrate(); };
  return battle;
}

// The battle's own popups, and the fade that every scene can draw, hidden until asked for.
void AddShellLayers(engine::World& world, const SceneKit& kit) {
  using namespace hud_canvases;
  engine::Node& popups = MakeCanvas(world, kPopupHudCanvas, kPopupOrder);
  engine::Node& overFade = MakeCanvas(world, kPopupCanvasOverFade, kOverFadeOrder);
  engine::Node& fade = MakeCanvas(world, kFadeCanvas, kFadeCanvasOrder);
  // The battle opens under its own loading cover, not under the fade.
  BuildScreen<UIViewFade>(kit.layouts, popup_files::kFade, fade).shouldCoverWhenOpen = false;
  // Only the canvas component is switched off; the node and its fade view stay, ready to be shown.
  // MakeCanvas must have given the node a Canvas, as the pointer is used unchecked.
  fade.GetComponent<engine::ui::Canvas>()->SetEnabled(false);
  BuildScreen<UIPopupToast>(kit.layouts, popup_files::kToast, "Toast Popup", overFade);
  auto& dialogue =
      BuildScreen<UIPopupDialogue>(kit.layouts, popup_files::kDialogue, "Dialogue Popup", popups);
  PlaceBattleTutorialPointers(dialogue, popups);
}

}  // namespace

// Each cached part is checked by itself, so a player without guild data still gets the real
// account level while the boss tier keeps its default.
BattleFacts FactsOf(const ServerNetworkManager& gateway) {
  BattleFacts facts;
  if (gateway.User()) facts.accountLevel = gateway.User()->Level;
  if (gateway.Guild()) facts.guildRaidBossTier = gateway.Guild()->GuildRaidData.BossTier;
  if (gateway.Setting()) facts.guildRaidTimeDecrement = gateway.Setting()->GuildRaidTimeDecrement;
  facts.templeBuffValueTable = gateway.TempleBalanceInfo().BuffValueTable;
  return facts;
}

void BuildIngameScene(engine::World& world, const SceneKit& kit) {
  AddSceneBase(world);
  world.CreateNode("Memory Policy").AddComponent<BattleMemoryPolicy>();
  AddShellLayers(world, kit);
  // The controller takes the sound output by reference, so without one no controller is made and
  // the battle has no music.
  if (kit.core && kit.core->sound)
    world.CreateNode("BGM Controller").AddComponent<BGMController>(*kit.core->sound, Music());
  // Without a menu the function stays empty. The kit is const, so this is a copy, and moving it
  // into the display leaves the kit's own in place.
  std::function<bool()> backPressed = kit.menu ? kit.menu->backPressed : nullptr;
  world.CreateNode("Ingame HUD").AddComponent<IngameHud>(kit.layouts, std::move(backPressed));
  BuildBattleScene(world, BattleKitOf(kit));
  FitCanvasesToScreen(world);
}

}  // namespace lumenfort
