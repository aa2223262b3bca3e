// What the console needs of the machine it runs on: keys, the tone, and a place to show the
// page. The in-memory backend serves the tests and the replay tool; the window backend
// serves the real program. Every call comes from the program thread.
#pragma once

#include <optional>

#include "console/key.h"
#include "console/text_page.h"

namespace zephira::console {

// Why the console shows the page now.
enum class ShowReason {
  AnswerBegins,  // an answer starts being read: the page is complete for now
  AnswerEdited,  // a key of the answer was echoed or taken back
  Beep,          // a beep is about to sound
  ProgramEnds,   // the program is about to end
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Blocks until the next key. No key (std::nullopt) is the stop request: the window was
  // closed, Alt+F4 or Ctrl+Break was pressed, or (in a replay) the input is exhausted.
  virtual std::optional<Key> next_key() = 0;

  // True once a stop request has arrived; polled at each statement end.
  virtual bool stop_requested() = 0;

  // Starts the 783.99 Hz tone of 0.2 s and returns 0.25 s after it began.
  virtual void beep() = 0;

  // The page as it stands now. `reading_answer` says whether the cursor should show.
  virtual void show(const TextPage& page, bool reading_answer, ShowReason reason) = 0;
};

}  // namespace zephira::console
