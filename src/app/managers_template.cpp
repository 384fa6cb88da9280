/*
 * Registers the recipe for the persistent "Managers" node, which the world runs when the template
 * is built. The general managers are added in a fixed order, and the gateway follows with its
 * helpers if the kit has both a client and game services.
 */
#include "app/managers_template.h"

#include "app/managers_gateway_services.h"
#include "app/managers_gateway_state.h"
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
#include "net/gateway/server_network_manager.h"

namespace lumenfort {

void RegisterManagersTemplate(engine::World& world, const ManagersKit& kit) {
  // The kit is captured by reference and read when the node is built, so a client set in it after
  // registration still counts.
  world.RegisterTemplate(std::string(kManagersTemplate), [&kit](engine::Node& node) {
    const CoreServices& services = kit.core;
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
    // The gateway reads the managers above through its services, which go with it.
    if (!kit.client || !kit.gameServices) return;
    // Added before the gateway, whose constructor takes a reference to it.
    GatewayServices& gatewayServices =
        node.AddComponent<ManagersGatewayServices>(services, *kit.gameServices);
    node.AddComponent<ServerNetworkManager>(*kit.client, gatewayServices, kit.titleId);
    // Stands behind the early return too: without a client the node has no gateway state at all.
    node.AddComponent<ManagersGatewayState>();
  });
}

}  // namespace lumenfort
