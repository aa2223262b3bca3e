// Feeds arbitrary key streams to the whole program and checks what must hold whatever is
// typed: the program ends (by itself or when the keys run out), the cursor stays on the
// page, every cell holds a valid colour, and the same keys give the same page.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/shell.h"
#include "console/console.h"
#include "console/memory_backend.h"

namespace {

using namespace zephira;

struct Outcome {
  console::TextPage page;
  std::uint64_t beeps;
  console::EndReason end;
};

Outcome run(std::string_view keys) {
  console::MemoryBackend backend(keys);
  console::Console con(backend);
  const console::EndReason end = app::run_program(con);
  return Outcome{con.page(), con.beeps(), end};
}

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Start at the main menu so that the fuzzer spends its time in the computations.
  std::string keys = "\r\r";
  keys.append(reinterpret_cast<const char*>(data), size);
  const Outcome first = run(keys);
  const console::Cursor& c = first.page.cursor();
  check(c.row >= 1 && c.row <= console::kRows && c.col >= 1 && c.col <= console::kColumns);
  for (const console::Cell& cell : first.page.cells()) check(cell.fg <= 31 && cell.bg <= 7);

  const Outcome second = run(keys);
  check(second.page.cells() == first.page.cells() && second.beeps == first.beeps &&
        second.end == first.end && second.page.cursor() == first.page.cursor());
  return 0;
}
