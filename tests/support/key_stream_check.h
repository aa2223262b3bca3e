// Runs the whole program on a stream of keys and checks, on the way, what must hold
// whatever is typed. The key-stream fuzzer calls it for every input, and the tests replay
// the fuzzer's seed corpus through it.
//
// The input decides where the keys start: a first byte 0x00 starts them at the banner;
// otherwise the banner and the introduction are answered with Enter first and the input's
// keys start at the main menu. Each answer the program reads takes the input's keys up to
// the next Enter; the check types them, takes all of them back with Backspace, types them
// again and then presses Enter, so that every answer is also typed and taken back.
//
// Checked on every page where an answer begins, and for every key:
//   - a key that the answer refuses (or that does nothing) leaves the page and the cursor
//     byte-identical; an answer never passes 255 characters;
//   - typing an answer and taking all of it back with Backspace restores the page exactly
//     (unless the answer scrolled the page), and typing it again gives the same page;
//   - no cell holds a control character;
//   - row 25 changes only while the cursor stands on it, where only the banner places it,
//     or when the screen is cleared;
//   - the program ends by its own exit only after X or x (quoted or not) at the
//     introduction or the main menu, or after the error trap; X or x there always ends it;
//   - the error trap reports only the codes the program can raise (5 and 6);
//   - no more than two subroutine calls are outstanding;
//   - no resonance search takes more than kMostSearchTrials trials;
//   - after N or n at a continue or repeat question, X or x at a question that offers eXit,
//     5 at the coaxial cable computation's change menu, or any answer but Y or y at the
//     crystal computation's continue and repeat questions, the next answer is read on the
//     main menu's page, with its cursor, and nothing beeped on the way; after Y or y at a
//     repeat question, it is read on a cleared screen that shows what the direction's repeat
//     target shows: its title and first prompt, or its first prompt alone on row 1. Where
//     each answer leads is written down in tests/support/navigation.h, not asked of the
//     program; the direction is the last one whose title the checks saw since the main menu.
// An input ends early, as if its keys had run out, once its resonance searches have taken
// more than twice that many trials in all (at most three of the slowest searches), so that
// no input outlasts the fuzzer's timeout.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zephira::testing {

// The most trials a resonance search can take. Its coarse stage tries each whole MHz in
// turn, and 75 / f first gives the same 32-bit number at two successive whole frequencies,
// 9082897 and 9082898 MHz: every quantity of a trial follows from 75 / f (300 / f is four
// times it), so the trial at 9082898 MHz repeats the one before it and ends the search.
// A search that overshoots first goes back one step and refines it. Above 2^21 MHz a step
// of 0.1 MHz no longer changes the frequency, so such a search ends two trials after its
// overshoot; one that overshoots below 2^21 MHz takes about a dozen trials per finer step
// and ends far below the bound. The longest search overshoots at 9082897 MHz: 9082897
// trials, then two at 9082896 MHz (the seed search-longest).
inline constexpr std::uint64_t kMostSearchTrials = 9082899;

// The first broken check, described, or an empty text when all held.
std::string check_key_stream(std::string_view input);

}  // namespace zephira::testing
