/*
 * Builds a small folder tree on disk and checks that the function JoinUnder returns leads to files
 * below its root and gives an empty result for other names.
 */
#include "engine/device/resolve_path.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temporary_folder.h"

namespace lumenfort::engine {
namespace {

TEST(ResolvePathTest, FindsFilesUnderTheRootAndNothingOutside) {
  TemporaryFolder folder;
  std::filesystem::create_directories(folder.Path() / "root" / "Art");
  std::ofstream(folder.Path() / "root" / "Art" / "frame.png") << "x";
  std::ofstream(folder.Path() / "secret.txt") << "x";
  const ResolvePath resolve = JoinUnder(folder.Path() / "root");
  EXPECT_EQ(resolve("Art/frame.png"), folder.Path() / "root" / "Art" / "frame.png");
  EXPECT_EQ(resolve("Art/../Art/frame.png"), folder.Path() / "root" / "Art" / "frame.png");
  // secret.txt exists, so its refusal isn't for want of a file, whereas Art is a folder.
  for (const char* outside :
       {"../secret.txt", "Art/../../secret.txt", "/etc/passwd", "", "Art", "Art/none.png"}) {
    EXPECT_FALSE(resolve(outside)) << outside;
  }
}

}  // namespace
}  // namespace lumenfort::engine
