#include "engine/render/font_file.h"

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/render/text.h"
#include "support/temporary_folder.h"

namespace lumenfort::engine {
namespace {

// A file a little longer than the cache's blocks put together, each byte a function of where it stands.
class FontFileTest : public testing::Test {
 protected:
  static constexpr Sint64 kLength = 129 * 4096 + 123;
  TemporaryFolder folder;  // of this run alone, so that runs side by side don't share the file
  std::filesystem::path path = folder.Path() / "font_file_test.bin";

  void SetUp() override {
    std::ofstream out(path, std::ios::binary);
    for (Sint64 at = 0; at < kLength; ++at) out.put(static_cast<char>(ByteAt(at)));
  }
  static std::uint8_t ByteAt(Sint64 at) { return static_cast<std::uint8_t>((at * 7 + at / 251) & 0xFF); }
};

TEST_F(FontFileTest, ReadsAnyPieceAsTheFileHoldsIt) {
  FontFile file(path.string());
  ASSERT_EQ(file.Size(), kLength);
  struct Case {
    Sint64 at;
    std::size_t bytes;
    std::size_t expected;
  };
  // Within a block, across one, a block read again after others took its place, a read large enough to
  // go straight to the file, a piece running past the end, and reads at or past the end.
  const Case cases[] = {{10, 20, 20},    {4090, 12, 12},      {4096 * 128 + 8, 20, 20},
                        {10, 20, 20},    {100, 9000, 9000},   {kLength - 5, 50, 5},
                        {kLength, 1, 0}, {kLength + 9, 1, 0}, {4096 * 3 + 1, 4000, 4000}};
  for (const Case& one : cases) {
    std::vector<std::uint8_t> into(one.bytes, 0);
    EXPECT_EQ(file.Read(one.at, into.data(), one.bytes), one.expected) << "at " << one.at;
    for (std::size_t index = 0; index < one.expected; ++index)
      ASSERT_EQ(into[index], ByteAt(one.at + static_cast<Sint64>(index))) << "at " << one.at << "+" << index;
  }
}

TEST_F(FontFileTest, OpensTheSystemFontAndNothingFromAMissingFile) {
  ASSERT_EQ(TTF_Init(), 0);
  const FontFiles fonts = FindSystemFonts();
  FontFile system(fonts.regular);
  TTF_Font* font = system.Open(24, fonts.face);
  ASSERT_NE(font, nullptr);
  int width = 0;
  EXPECT_EQ(TTF_SizeUTF8(font, "Lumenfort 城堡", &width, nullptr), 0);
  EXPECT_GT(width, 0);
  TTF_CloseFont(font);
  FontFile missing((folder.Path() / "no_such_font.ttc").string());
  EXPECT_EQ(missing.Open(24, 0), nullptr);
  EXPECT_EQ(FontFile(path.string()).Open(24, 0), nullptr);
  TTF_Quit();
}

}  // namespace
}  // namespace lumenfort::engine
