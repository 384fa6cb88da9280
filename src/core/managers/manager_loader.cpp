/*
 * Makes the managers object once and keeps it across scene loads; naming the new copy is what lets
 * the loader of the next scene find it and stop.
 */
#include "core/managers/manager_loader.h"

#include "core/managers/scene_names.h"
#include "engine/scene/world.h"

namespace lumenfort {

void ManagerLoader::OnCreated() {
  engine::World& world = GetWorld();
  if (world.FindNode(kManagersName)) return;
  if (engine::Node* managers = world.InstantiateTemplate(templatePath_))
    managers->SetName(std::string(kManagersName));
}

void PersistAcrossScenes::OnCreated() {
  GetWorld().KeepAcrossScenes(GetNode());
}

}  // namespace lumenfort
