#include "backend/pages/drop_table_page.h"

#include <gmock/gmock.h>

#include <map>
#include <regex>

#include "backend/economy/summon_odds.h"
#include "backend/progress_fixture.h"

namespace lumenfort::backend {
namespace {

// The hero rows of one section of the page: name, and the chance in percent.
std::map<std::string, double> Rows(const std::string& page, std::string_view heading) {
  std::map<std::string, double> rows;
  const std::size_t start = page.find(std::string("<h2>") + std::string(heading) + "</h2>");
  if (start == std::string::npos) return rows;
  const std::size_t end = page.find("</table>", start);
  const std::string section = page.substr(start, end - start);
  static const std::regex kRow(
      R"(<tr[^>]*><td>([^<]*)</td><td>[^<]*</td><td class="n">([0-9.]+)%</td></tr>)");
  for (std::sregex_iterator row(section.begin(), section.end(), kRow), last; row != last; ++row)
    rows[(*row)[1]] = std::stod((*row)[2]);
  return rows;
}

class DropTablePage : public ProgressTest {
 protected:
  DropTablePage() : ProgressTest(1, [](Title& title) { title.hiddenHeroes = {"character_003"}; }) {}

  std::string Served(const std::string& path) {
    const HttpResponse answer = backend_->Handle({.method = "GET", .path = path});
    EXPECT_EQ(answer.status, 200);
    EXPECT_THAT(answer.contentType, ::testing::StartsWith("text/html"));
    return answer.body;
  }
};

TEST_F(DropTablePage, TellsTheOddsThatTheDrawsUseInThePlayersLanguage) {
  const std::string page = Served(std::string(kDropTablePath) + "/en");
  const std::map<std::string, double> normal = Rows(page, "Summoning Hall");
  const std::map<std::string, double> pickup = Rows(page, "Lantern Summon");
  // Every hero that a summon can draw, and no hidden hero nor monster.
  const int heroes = static_cast<int>(OddsOf(title_, "").chances.size());
  ASSERT_EQ(std::ssize(normal), heroes);
  EXPECT_FALSE(normal.contains("Torvald")) << "a hidden hero is listed";
  EXPECT_NEAR(normal.at("Kestra"), 100.0 / heroes, 0.01);
  // The pick-up hero weighs three times any other.
  ASSERT_EQ(std::ssize(pickup), heroes);
  const double other = 100.0 / (heroes + kPickupWeight - 1);
  EXPECT_NEAR(pickup.at("Isolde"), kPickupWeight * other, 0.01);
  EXPECT_NEAR(pickup.at("Kestra"), other, 0.01);

  // Without a language the page is in the game's own, simplified Chinese.
  EXPECT_EQ(Rows(Served(std::string(kDropTablePath)), "召唤大厅").size(), normal.size());
}

}  // namespace
}  // namespace lumenfort::backend
