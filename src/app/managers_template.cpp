#include "app/managers_template.h"

#include "core/managers/balance_info_manager.h"
#include "core/managers/inter_scene_manager.h"
#include "core/managers/language_manager.h"
#include "core/managers/manager_loader.h"
#include "core/managers/nick_name_maker_manager.h"
#include "core/managers/option_manager.h"
#include "core/managers/performance_manager.h"
#include "core/managers/scene_change_manager.h"
#include "core/managers/sound_manager.h"
#include "core/managers/tutorial_manager.h"
#include "engine/scene/world.h"

namespace lumenfort {

void RegisterManagersTemplate(engine::World& world, const CoreServices& services) {
  world.RegisterTemplate(std::string(kManagersTemplate), [&services](engine::Node& node) {
    node.AddComponent<PersistAcrossScenes>();
    // Sound before the options: reading the options sets the mixer's levels.
    node.AddComponent<SceneChangeManager>(services);
    node.AddComponent<SoundManager>(services);
    node.AddComponent<PerformanceManager>(services);
    node.AddComponent<OptionManager>(services);
    node.AddComponent<LanguageManager>(services);
    node.AddComponent<InterSceneManager>();
    node.AddComponent<BalanceInfoManager>(services);
    node.AddComponent<TutorialManager>();
    node.AddComponent<NickNameMakerManager>(services);
    // The backend gateway joins here, once its services can be given the balance tables of the manager
    // above.
  });
}

}  // namespace lumenfort
