#pragma once

#include <string>

#include "engine/scene/component.h"

namespace lumenfort {

// Put in every scene that needs the managers: when the scene is made it makes the persistent "Managers"
// object from its template, unless an object of that name is already there.
class ManagerLoader : public engine::Component {
 public:
  explicit ManagerLoader(std::string templatePath) : templatePath_(std::move(templatePath)) {}

 protected:
  void OnCreated() override;

 private:
  std::string templatePath_;
};

// Put on the managers' template: its object outlives every later scene load, until it is destroyed.
class PersistAcrossScenes : public engine::Component {
 protected:
  void OnCreated() override;
};

}  // namespace lumenfort
