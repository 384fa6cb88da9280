#include "sdk/native/desktop_store.h"

#include <memory>

#include "base/format.h"
#include "base/json.h"
#include "base/log.h"
#include "core/ui/shell_services.h"
#include "core/ui/ui_manager.h"
#include "net/backend_client.h"

namespace lumenfort::sdk {
namespace {

// Offer and price go into the question, which tells the player that nothing is charged.
constexpr const char* kConfirmKey = "message_store_confirm";

bool IsGranted(const BackendScriptAnswer& answer) {
  if (!answer.result) return false;
  try {
    const Json result = ParseJson(*answer.result);
    return result.is_object() && !result.value("error", false);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

void DesktopStore::Purchase(const std::string& itemId, const std::string& name, const std::string& price,
                            std::function<void(StoreOutcome)> done) {
  const std::string question = Format(ShellText(LanguageDataType::UI, kConfirmKey), name, price);
  auto finish = std::make_shared<std::function<void(StoreOutcome)>>(std::move(done));
  ask_(question, [this, itemId, finish](bool yes) {
    if (!yes) {
      (*finish)(StoreOutcome::kCancelled);
      return;
    }
    backend_.ExecuteScript(
        kGrantStorePurchaseScript, DumpJson(Json{{"itemId", itemId}}), true,
        [itemId, finish](const BackendScriptAnswer& answer) {
          const bool granted = IsGranted(answer);
          if (!granted) Log::Warning("DesktopStore: the backend did not grant {}", itemId);
          (*finish)(granted ? StoreOutcome::kGranted : StoreOutcome::kFailed);
        },
        [itemId, finish](const BackendFailure& failure) {
          Log::Warning("DesktopStore: granting {} failed: {}", itemId, failure.code);
          (*finish)(StoreOutcome::kFailed);
        });
  });
}

DesktopStore::Ask DesktopStore::GameDialog() {
  return [](const std::string& question, std::function<void(bool)> answer) {
    const UIManager* ui = UIManager::Instance();
    if (!ui) return;
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(answer));
    ui->ShowAlert(
        question, [shared] { (*shared)(true); }, [shared] { (*shared)(false); }, false, true);
  };
}

}  // namespace lumenfort::sdk
