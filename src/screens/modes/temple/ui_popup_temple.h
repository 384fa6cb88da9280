#pragma once

#include <string>
#include <vector>

#include "core/ui/ui_popup.h"
#include "engine/time/routine.h"
#include "outgame/views/reward_views.h"
#include "screens/modes/temple/temple_links.h"

namespace lumenfort::engine::ui {
class Image;
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class BlinkPulse;

// One statue of the temple: its name on a plate of its colour, the statue over its glow, its level and the
// buff it gives every hero, and the pray button, or the sign that it stands at the top. A prayer's answer
// redraws the statue: a rise shines and glows, a failure only says so.
class ListItemTemple : public engine::Component {
 public:
  static constexpr float kGlowRiseSeconds = 0.25f;
  static constexpr float kGlowFallSeconds = 0.5f;

  TempleLinks links;
  std::string templeId;
  TempleType templeType = TempleType::PATK;
  int originalProbability = 0;
  int probability = 0;

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(const std::string& templeId, TempleType templeType, int templeLevel, int tryCount,
                    bool isMaxLevel);
  void OnPrayButtonClicked();
  void RefreshWithEffect(int level, bool isMaxLevel, bool isSuccess);
  void ShowUpgradeEffect();

  std::string NameText() const;
  std::string LevelText() const;
  std::string BuffText() const;
  bool CanPray() const;
  // How strong the glow behind the statue is, 0 to 1.
  float GlowFade() const { return glowFade_; }

 private:
  engine::Routine Glow();
  void SetGlow(float fade);

  engine::Handle<engine::ui::Label> nameText_;
  engine::Handle<engine::ui::Label> levelText_;
  engine::Handle<engine::ui::Label> buffDescText_;
  engine::Handle<engine::ui::Label> priceText_;
  engine::Handle<engine::ui::Image> nameBackground_;
  engine::Handle<engine::ui::Image> statueIcon_;
  engine::Handle<engine::ui::Image> buffIcon_;
  engine::Handle<engine::ui::Image> statueIconBackground_;
  engine::Handle<engine::Node> upgradeButton_;
  engine::Handle<engine::Node> maxUpgradeButton_;
  engine::Handle<BlinkPulse> blink_;
  engine::RoutineHandle upgradeEffectCoroutine_;
  float glowFade_ = 0;
};

// The temple: five statues, one for each stat, raised by prayers that cost gems. Each failed prayer at a
// level makes the next one likelier.
class UIPopupTemple : public UIPopup {
 public:
  TempleLinks links;

  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  void Refresh() override;
  bool Close() override;

  const std::vector<engine::Handle<ListItemTemple>>& Rows() const { return rows_; }

 private:
  engine::Handle<engine::Node> listParent_;
  engine::Handle<engine::Node> rowTemplate_;
  std::vector<engine::Handle<ListItemTemple>> rows_;
};

// The question before a prayer: the chance it succeeds, with the bonus of earlier failures, and its price.
class UIPopupPrayConfirm : public PrayConfirmView {
 public:
  TempleLinks links;
  std::string templeId;
  PrayResult onSuccess;

  void Bind(const engine::ui::Layout& layout);
  // Refuses: a prayer needs its statue.
  void Open() override;
  void OpenWithValues(int originalProbability, int probability, const std::string& templeId,
                      PrayResult onSuccess) override;
  void OnPrayButtonClicked();

  std::string InfoText() const;
  std::string GemAmountText() const;

 private:
  engine::Handle<engine::ui::Label> infoText_;
  engine::Handle<engine::ui::Image> statueImage_;
  engine::Handle<engine::ui::Label> gemAmountText_;
};

}  // namespace lumenfort
