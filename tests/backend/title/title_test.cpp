/*
 * Writes small JSON files into a temporary folder and checks what the title loaders make of them.
 * LoadTitleFiles gets a good folder, and the parsed values are compared; LoadTitle gets broken
 * ones and must throw a TitleError. The bad cases share one folder, so each starts from the files
 * the case before it left behind.
 */
#include "backend/title/title.h"

#include <gmock/gmock.h>

#include "backend/test_title.h"
#include "base/files.h"
#include "support/temporary_folder.h"

namespace lumenfort::backend {
namespace {

using ::testing::HasSubstr;

TEST(Title, ReadsTheFilesOfTheTitleFolder) {
  TemporaryFolder folder;
  WriteFileAtomically(folder.Path() / "title_data.json", kTestTitleData);
  WriteFileAtomically(folder.Path() / "catalog.json", kTestCatalog);
  WriteFileAtomically(folder.Path() / "account_rules.json", R"({"featherLimitBase": 80})");
  const Title title = LoadTitleFiles(folder.Path());
  EXPECT_EQ(title.data.at("price_refresh_token_shop"), "50");
  // This check is fatal because the next line follows the pointer.
  ASSERT_NE(title.FindItem("ticket_skip"), nullptr);
  EXPECT_EQ(title.FindItem("ticket_skip")->uses, 1);
  EXPECT_EQ(title.heroes.size(), 5u);
  EXPECT_EQ(title.FindHero("character_004")->startStar, 3);
  EXPECT_EQ(title.featherChargeSeconds, (std::vector<int>{300, 240, 180}));
  EXPECT_EQ(title.accountRules.featherLimitBase, 80);
  EXPECT_TRUE(title.news.empty());
}

TEST(Title, NamesTheFileAndTheFault) {
  TemporaryFolder folder;
  // The folder is still empty, so reading fails before any text is parsed.
  EXPECT_THAT([&] { LoadTitle(folder.Path()); },
              ::testing::ThrowsMessage<TitleError>(HasSubstr("cannot be read")));
  WriteFileAtomically(folder.Path() / "title_data.json", "{}");
  WriteFileAtomically(folder.Path() / "catalog.json", R"([{"itemId": 5}])");
  EXPECT_THAT([&] { LoadTitle(folder.Path()); },
              ::testing::ThrowsMessage<TitleError>(HasSubstr("catalog.json: itemId")));
  WriteFileAtomically(folder.Path() / "title_data.json",
                      R"({"balance_growth_json": "{\"CharacterGrowthInfo\": 3}"})");
  EXPECT_THROW(LoadTitle(folder.Path()), TitleError);
}

}  // namespace
}  // namespace lumenfort::backend
