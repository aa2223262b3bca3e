// Replays every saved key stream of the fuzzer's corpus as a regression test: whatever the
// keys, the program ends, the cursor stays on the page and the same keys give the same page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/replay.h"

namespace {

TEST(FuzzCorpus, EveryKeyStreamEndsCleanlyAndRepeatsExactly) {
  const std::filesystem::path dir = ZEPHIRA_FUZZ_CORPUS;
  ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
  int streams = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string keys = std::string(zephira::testing::kToMainMenu) +
                             std::string(std::istreambuf_iterator<char>(in), {});
    const auto first = zephira::testing::replay(keys);
    const auto second = zephira::testing::replay(keys);
    EXPECT_GE(first.cursor.row, 1) << entry.path();
    EXPECT_LE(first.cursor.row, 25) << entry.path();
    EXPECT_EQ(first.final, second.final) << entry.path();
    EXPECT_EQ(first.beeps, second.beeps) << entry.path();
    ++streams;
  }
  EXPECT_GT(streams, 0);
}

}  // namespace
