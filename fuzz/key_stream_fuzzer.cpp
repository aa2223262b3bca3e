// Feeds arbitrary key streams to the whole program and checks, on every page where an
// answer begins and for every key, what must hold whatever is typed (see
// tests/support/key_stream_check.h). A broken check ends the run with the input kept.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "support/key_stream_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string failure =
      zephira::testing::check_key_stream({reinterpret_cast<const char*>(data), size});
  if (!failure.empty()) {
    std::fprintf(stderr, "key stream check failed: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
