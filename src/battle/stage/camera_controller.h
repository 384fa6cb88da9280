#pragma once

#include "core/managers/instance.h"
#include "engine/scene/component.h"
#include "engine/scene/vec3.h"

namespace lumenfort {

// Films the battle: a camera that rides a path along the battle line (close on the allies, the wide
// middle, close on the enemies) with damping, shakes when a hit lands, and darkens the map during area
// skills by hiding its background and dimming the fighters' overlay. A narrow screen rides a second,
// wider path so that both groups stay in view. The darkness is drawn fading in and out around the hidden
// span, so that a skill dims the stage instead of cutting it to black.
class CameraController : public engine::Component, public Reachable<CameraController> {
 public:
  // Where the camera looks from: the centre of the view on the field and how many field units fit the
  // screen's width.
  struct View {
    float centreX = 0;
    float centreY = 2.6f;
    float widthUnits = 26;
  };
  // The aspect from which the wide path is taken.
  static constexpr float kWidePathAspect = 1.7f;
  static constexpr float kDamping = 3;
  static constexpr float kShakeStrength = 0.22f;
  static constexpr float kShakeDecay = 7;
  // Game seconds for the drawn darkness to go from none to full, and back once the map shows again.
  static constexpr float kDarkenSeconds = 0.12f;
  static constexpr float kBrightenSeconds = 0.3f;

  explicit CameraController(float aspect = 16.0f / 9.0f);

  void DollyInAlly() { pathTarget_ = 0; }
  void DollyOut() { pathTarget_ = 0.5f; }
  void DollyInEnemy() { pathTarget_ = 1; }
  void ShakeCam();
  void HideBackground();
  void ShowBackground();
  void ShowBackgroundAfter(float after);

  bool IsHiding() const { return isHiding_; }
  // How dark the stage is drawn, from 0 (the map in full) to 1 (the map hidden).
  float Darkness() const { return darkness_; }
  float PathPosition() const { return pathPosition_; }
  float PathTarget() const { return pathTarget_; }
  bool UsesWidePath() const { return isWidePath_; }
  // The view at this moment, shake included.
  View CurrentView() const;
  // Offset of the shake at this moment, in field units.
  engine::Vec3 ShakeOffset() const;

 protected:
  void OnUpdate() override;

 private:
  engine::Routine ShowBackgroundAfterCoroutine();

  bool isWidePath_ = true;
  float pathTarget_ = 0.5f;
  float pathPosition_ = 0.5f;
  float shake_ = 0;
  float shakeTime_ = 0;
  bool isHiding_ = false;
  float leftTime_ = 0;
  float darkness_ = 0;
  engine::RoutineHandle showBackgroundAfterCoroutine_;
};

}  // namespace lumenfort
