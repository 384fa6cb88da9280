/*
 * Checks how an index over a folder turns extensionless resource paths into real files. The
 * fixture writes a small asset tree with one file outside it and two symbolic links, and each test
 * builds its own index from that tree. Look-ups return canonical paths, while failed ones gather
 * in a list that the second test reads at its end.
 */
#include "engine/resources/asset_index.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/temporary_folder.h"

namespace lumenfort::engine {
namespace {

using ::testing::ElementsAre;

class AssetIndexTest : public ::testing::Test {
 protected:
  // Runs after the members are set, so assets already names the folder inside the temporary one.
  // Each file holds its own name as its content.
  AssetIndexTest() {
    for (const char* name : {"assets/Faces/face_character_002.png", "assets/Text Sheets/text_language.json",
                             "assets/Effects/BuffHeal.png", "assets/Effects/BuffHeal.ogg", "secret.txt"}) {
      std::filesystem::create_directories((folder.Path() / name).parent_path());
      WriteFileAtomically(folder.Path() / name, name);
    }
    // This link leads out of assets, so the index must treat it as absent.
    std::filesystem::create_symlink(folder.Path() / "secret.txt", assets / "Leak.txt");
    std::filesystem::create_symlink(assets / "Effects/BuffHeal.png", assets / "Alias.png");
  }

  TemporaryFolder folder;
  // Built from folder, so it has to stay declared after it.
  std::filesystem::path assets = folder.Path() / "assets";
};

TEST_F(AssetIndexTest, FindsResourcesInAnyLetterCase) {
  const AssetIndex index(assets);
  const std::filesystem::path root = std::filesystem::canonical(assets);
  EXPECT_EQ(index.Find("Faces/face_character_002"), root / "Faces/face_character_002.png");
  EXPECT_EQ(index.Find("faces/FACE_character_002"), root / "Faces/face_character_002.png");
  EXPECT_EQ(index.Find("Text Sheets/text_language"), root / "Text Sheets/text_language.json");
  // The same name exists as .png and .ogg. The list picks the sound, and .OGG matches the file's
  // .ogg.
  const std::string_view sound[] = {".wav", ".OGG"};
  EXPECT_EQ(index.Find("Effects/BuffHeal", sound), root / "Effects/BuffHeal.ogg");
  EXPECT_TRUE(index.Has("alias"));  // a link that stays inside
  // Four files written under assets plus Alias.png make 5; Leak.txt is not counted.
  EXPECT_EQ(index.FileCount(), 5);
}

TEST_F(AssetIndexTest, NothingOutsideTheFolderIsReachedAndMissesAreListed) {
  const AssetIndex index(assets);
  for (const char* path :
       {"Leak", "../secret", "Faces/../../secret", "/etc/passwd", "Faces\\face_character_002", "",
        "Faces//face_character_002", "./Faces/face_character_002"})
    EXPECT_FALSE(index.Find(path)) << path;
  EXPECT_FALSE(index.Find("Faces/face_character_999"));
  // The same miss in other letter case adds no second entry to the list below.
  EXPECT_FALSE(index.Find("faces/FACE_character_999"));
  const std::string_view picture[] = {".png"};
  EXPECT_FALSE(index.Find("Text Sheets/text_language", picture));
  // Of the eight paths in the loop only Leak is listed; the malformed or escaping ones are refused
  // without a record. A file that exists but has none of the wanted extensions counts as a miss.
  EXPECT_THAT(index.Missing(), ElementsAre("Leak", "Faces/face_character_999", "Text Sheets/text_language"));
}

TEST(AssetIndex, AMissingFolderIsEmpty) {
  const AssetIndex index("/nonexistent/assets");
  EXPECT_EQ(index.FileCount(), 0);
  EXPECT_FALSE(index.Find("Faces/face_character_002"));
}

}  // namespace
}  // namespace lumenfort::engine
