// Replays every saved key stream of the fuzzer's corpus as a regression test, through the
// same checks that the key-stream fuzzer makes (tests/support/key_stream_check.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/key_stream_check.h"

namespace {

TEST(FuzzCorpus, EveryKeyStreamKeepsTheChecks) {
  const std::filesystem::path dir = ZEPHIRA_FUZZ_CORPUS;
  ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
  int streams = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string keys(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(zephira::testing::check_key_stream(keys), "") << entry.path();
    ++streams;
  }
  EXPECT_GT(streams, 0);
}

}  // namespace
