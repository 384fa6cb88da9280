#pragma once

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/installation.h"
#include "base/random.h"
#include "battle/stage/battle_hud.h"
#include "battle/stage/battle_scenes.h"
#include "battle/stage/ingame_controller.h"
#include "core/managers/balance_info_manager.h"
#include "core/managers/inter_scene_manager.h"
#include "core/managers/manager_loader.h"
#include "core/managers/scene_change_manager.h"
#include "core/managers/scene_names.h"
#include "core/pool/pools_manager.h"
#include "engine/device/preferences.h"
#include "engine/resources/asset_index.h"
#include "engine/scene/world.h"
#include "support/temporary_folder.h"

namespace lumenfort::testing {

// What the battle told its HUD, over every load of the battle scene.
struct HudLog {
  std::vector<std::string> announcements;
  std::vector<int> waves;
  std::vector<int> heals;
  std::vector<int> bossHp;
  // 1 a win, 0 a loss; a champion bout's score page as wins times 10 plus losses.
  std::vector<int> results;
  int numbers = 0;
  // Skills of slot 1 or 2 that left an ally.
  int allySkills = 0;
};

// A HUD that writes what it is told into a log that outlives the scene.
class RecordingHud : public engine::Component, public BattleHud {
 public:
  explicit RecordingHud(HudLog& log) : log_(log) {}
  void ShowAnnounce(const std::string& text) override { log_.announcements.push_back(text); }
  void RefreshWave(int wave) override { log_.waves.push_back(wave); }
  void AddNumber(engine::Vec3, int amount, NumberKind kind) override {
    if (kind == NumberKind::Heal) log_.heals.push_back(amount);
    ++log_.numbers;
  }
  void OnBossHPUpdate(int hp, int) override { log_.bossHp.push_back(hp); }
  void OnSkillUsed(const Fighter& user, int) override { log_.allySkills += user.Identity.isAlly ? 1 : 0; }
  void ShowResultPage(bool didWin) override { log_.results.push_back(didWin ? 1 : 0); }
  void ShowResultPage(int wins, int losses) override { log_.results.push_back(wins * 10 + losses); }

 private:
  HudLog& log_;
};

// The shapes of screen that a battle is framed and laid out for.
struct ScreenShape {
  const char* name;
  int width;
  int height;
  float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
};
inline constexpr ScreenShape kScreenShapes[] = {
    {"16x9", 1920, 1080}, {"4x3", 1440, 1080}, {"20x9", 2400, 1080}};

// The battle scene on the built resources and balance tables, with the managers it reaches for, run
// headless frame by frame at a fixed frame time.
class StageTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  StageTest() {
    services.preferences = preferences.get();
    services.texts = [this](std::string_view path) { return Text(path); };
    world.RegisterScene(std::string(kMenuSceneName), [](engine::World& w) { w.CreateNode("Menu"); });
    engine::Node& managers = world.CreateNode("Managers");
    managers.AddComponent<PersistAcrossScenes>();
    managers.AddComponent<SceneChangeManager>(services);
    handOver = &managers.AddComponent<InterSceneManager>();
    balance = &managers.AddComponent<BalanceInfoManager>(services);
    world.KeepAcrossScenes(managers);
    if (!balance->Tables().IsLoaded()) balance->LoadDummy();
    BattleSceneKit kit = SceneKit();
    kit.vibrate = [this] { ++vibrations; };
    kit.sceneBase = [this](engine::World& w) {
      w.CreateNode("HUD").AddComponent<RecordingHud>(log);
      ++sceneLoads;
    };
    RegisterBattleScenes(world, kit);
    world.RunFrame(kFrame);
  }

  // The battle scenes' kit on this fixture's resources, preferences and facts.
  BattleSceneKit SceneKit() {
    BattleSceneKit kit;
    kit.resourceText = [this](std::string_view path) { return Text(path); };
    kit.preferences = preferences.get();
    kit.facts = [this] { return facts; };
    return kit;
  }

  std::optional<std::string> Text(std::string_view path) const {
    const auto file = assets.Find(path, kTextExtensions);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // A hero at a level and star, skills grown with it.
  static CharacterPtr Hero(std::string id, int level, int star = 3) {
    return std::make_shared<CharacterInstanceModel>(
        std::move(id), GrowthInfoModel{.Star = star, .Level = level}, SlotInfoModel{},
        SkillGrowthInfoModel{level, level, level});
  }
  static Characters Team(std::vector<std::string> ids, int level, int star = 3) {
    Characters team;
    for (std::string& id : ids) team.push_back(Hero(std::move(id), level, star));
    return team;
  }

  void SetAuto(bool on) { preferences->SetInt("auto_skill", on ? 1 : 0); }
  void SetSpeed(int speed) { preferences->SetInt("speed_type", speed); }

  // Objects of the pools that are still out.
  static int PooledOut() {
    pool::PoolsManager* pools = pool::PoolsManager::Instance();
    int out = 0;
    if (pools)
      for (const pool::Pool& pool : pools->pools) out += pool.spawnedCount();
    return out;
  }
  static int PooledTotal() {
    pool::PoolsManager* pools = pool::PoolsManager::Instance();
    int total = 0;
    if (pools)
      for (const pool::Pool& pool : pools->pools) total += pool.totalCount();
    return total;
  }

  // Loads the battle scene and runs it until the menu is back, or gives up after `seconds` of frames. At
  // each result page it lets the field settle for a while, notes the pooled objects still out, and then
  // leaves as the result page's button does. Gives the number of times the battle scene was loaded.
  int RunToMenu(float seconds = 900) {
    world.LoadScene(kBattleSceneName);
    sceneLoads = 0;
    int seenLoads = 0;
    std::size_t seenResults = log.results.size();
    int settle = -1;
    int atFight = -1;
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
      world.RunFrame(kFrame);
      if (world.ActiveSceneName() == kMenuSceneName) return sceneLoads;
      controller = IngameController::Instance();
      if (controller == nullptr) continue;
      if (sceneLoads != seenLoads) {
        seenLoads = sceneLoads;
        settle = -1;
        atFight = -1;
      }
      if (atFight < 0 && controller->HasField() && controller->Field().IsFighting()) {
        atFight = PooledTotal();
        peakPooled = std::max(peakPooled, atFight);
      }
      if (log.results.size() > seenResults) {
        seenResults = log.results.size();
        settle = static_cast<int>(kSettleSeconds / kFrame);
      }
      if (settle > 0 && --settle == 0) {
        pooledLeft.push_back(PooledOut());
        madeDuringBattle.push_back(PooledTotal() - atFight);
        controller->OnQuit(false);
      }
      if (onFrame) onFrame(frame);
    }
    return -sceneLoads;
  }

  static constexpr float kSettleSeconds = 5;
  HudLog log;
  int sceneLoads = 0;
  int vibrations = 0;
  std::vector<int> pooledLeft;
  std::vector<int> madeDuringBattle;
  int peakPooled = 0;

  static constexpr std::string_view kTextExtensions[] = {".json", ".txt"};

  engine::AssetIndex assets{AssetFolder()};
  TemporaryFolder folder;
  std::unique_ptr<engine::Preferences> preferences =
      std::make_unique<engine::Preferences>(folder.Path() / "preferences.json");
  CoreServices services;
  ManualClock clock;
  Random random{7};
  engine::World world{clock, random};
  InterSceneManager* handOver = nullptr;
  BalanceInfoManager* balance = nullptr;
  IngameController* controller = nullptr;
  BattleFacts facts;
  std::function<void(int frame)> onFrame;
};

}  // namespace lumenfort::testing
