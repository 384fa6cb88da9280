#include "app/publisher_panel.h"

#include "base/log.h"
#include "sdk/ui/vantoric_panel_view.h"
#include "sdk/vantoric_panel.h"

namespace lumenfort {

std::string VantoricPublisher::LoggedAccountId() const {
  const sdk::VantoricPanel* panel = sdk::VantoricPanel::Instance();
  return panel ? panel->LoggedAccountId() : std::string();
}

std::string VantoricPublisher::PublisherText(const std::string& key) const {
  return sdk::VantoricText(key);
}

void VantoricPublisher::CloseSettings() {
  if (sdk::VantoricPanel* panel = sdk::VantoricPanel::Instance()) panel->CloseSetting();
}

void VantoricPublisher::ShowSettingsAlert(const std::string& text) {
  Log::Info("vt: {}", text);
}

void VantoricPublisher::CheckMessageLegal(const std::string& text, std::function<void()> accepted,
                                          std::function<void(const std::string& message)> refused) {
  // No answer at all without the panel, as while the filter is locked.
  if (sdk::VantoricPanel* panel = sdk::VantoricPanel::Instance())
    panel->CheckMessageLegal(text, std::move(accepted), std::move(refused));
}

void VantoricPublisher::LogDungeonEvent() {
  if (sdk::VantoricPanel* panel = sdk::VantoricPanel::Instance()) panel->LogDungeonEvent();
}

}  // namespace lumenfort
