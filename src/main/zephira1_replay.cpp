// zephira1-replay: runs the whole program on the in-memory console with keys read from
// standard input, byte by byte (0x0D or 0x0A Enter, 0x08 Backspace, 0x09 Tab, 0x1B an
// extended key, any other byte that character). When the program waits for a key and the
// input is exhausted, that is a stop request. At the end it lists the page (25 rows, trailing
// blanks removed), then "cursor ROW COL", "colours FG BG", "beeps N" and "end exit" or
// "end stopped". With --screens it also lists the page each time an answer begins.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "app/shell.h"
#include "console/console.h"
#include "console/memory_backend.h"

namespace {

using namespace zephira;

void list_page(const console::TextPage& page) {
  for (int row = 1; row <= console::kRows; ++row) {
    const std::string text = console::trimmed_row_text(page, row);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool screens = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--screens") {
      screens = true;
    } else {
      std::fprintf(stderr, "usage: zephira1-replay [--screens] < keys\n");
      return 2;
    }
  }

  int screen = 0;
  console::MemoryBackend backend(
      []() -> std::optional<unsigned char> {
        const int c = std::getchar();
        if (c == EOF) return std::nullopt;
        return static_cast<unsigned char>(c);
      },
      [&](const console::TextPage& page, console::ShowReason reason) {
        if (!screens || reason != console::ShowReason::AnswerBegins) return;
        std::printf("--- screen %d\n", ++screen);
        list_page(page);
      });
  console::Console con(backend);
  const console::EndReason end = app::run_program(con);

  const console::TextPage& page = con.page();
  list_page(page);
  std::printf("cursor %d %d\n", page.cursor().row, page.cursor().col);
  std::printf("colours %d %d\n", page.fg(), page.bg());
  std::printf("beeps %llu\n", static_cast<unsigned long long>(con.beeps()));
  std::printf("end %s\n", end == console::EndReason::Exit ? "exit" : "stopped");
  return 0;
}
