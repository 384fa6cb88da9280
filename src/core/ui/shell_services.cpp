#include "core/ui/shell_services.h"

namespace lumenfort {

namespace {

constexpr engine::ui::Vec2 kReferenceScreen{1920, 1080};

ShellServices& Services() {
  static ShellServices services;
  return services;
}

}  // namespace

const ShellServices& Shell() {
  return Services();
}

void SetShell(ShellServices services) {
  Services() = std::move(services);
}

std::string ShellText(TextTable table, std::string_view key) {
  return Shell().text ? Shell().text(table, key) : std::string();
}

std::string ShellTag(TextTable table, std::string_view key) {
  return Shell().tag ? Shell().tag(table, key) : std::string();
}

std::string ShellLanguage() {
  return Shell().language ? Shell().language() : std::string();
}

float ShellScreenRatio() {
  const engine::ui::Vec2 screen = Shell().screen ? Shell().screen() : kReferenceScreen;
  return screen.y > 0 ? screen.x / screen.y : kReferenceScreen.x / kReferenceScreen.y;
}

}  // namespace lumenfort
