// The page's wrap, held cursor, scroll and fit rules.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/memory_backend.h"
#include "console/key_buffer.h"
#include "console/text_page.h"

namespace {

using namespace zephira::console;

TEST(TextPage, WrapsAtColumn80) {
  TextPage page;
  page.put_text(std::string(80, 'a') + "b");
  EXPECT_EQ(trimmed_row_text(page, 1), std::string(80, 'a'));
  EXPECT_EQ(trimmed_row_text(page, 2), "b");
  EXPECT_EQ(page.cursor(), (Cursor{2, 2, false}));
}

TEST(TextPage, HeldCursorAfterColumn80) {
  TextPage page;
  page.put_text(std::string(80, 'a'));
  EXPECT_EQ(page.cursor(), (Cursor{1, 80, true}));
  page.put_text("");  // an empty text does not move on
  EXPECT_EQ(page.cursor(), (Cursor{1, 80, true}));
  page.end_row();  // a row end moves on once
  EXPECT_EQ(page.cursor(), (Cursor{2, 1, false}));

  page.put_text(std::string(80, 'c'));
  page.put_text("d");  // the next text starts a new row first
  EXPECT_EQ(trimmed_row_text(page, 3), "d");
}

TEST(TextPage, ScrollsRows1To24AndLeavesRow25) {
  TextPage page;
  page.set_colour(15, 1);
  page.clear();
  page.locate(25, 1);
  page.put_text("KEEP");
  page.locate(1, 1);
  page.put_text("top");
  page.locate(24, 1);
  page.put_text("last");
  page.end_row();
  EXPECT_EQ(trimmed_row_text(page, 1), "");
  EXPECT_EQ(trimmed_row_text(page, 23), "last");
  EXPECT_EQ(trimmed_row_text(page, 24), "");
  EXPECT_EQ(trimmed_row_text(page, 25), "KEEP");
  EXPECT_EQ(page.cursor(), (Cursor{24, 1, false}));
  EXPECT_EQ(page.cell(24, 1), (Cell{' ', 15, 1}));  // the new row in the current colours

  // A row end on row 25 also scrolls rows 1 to 24 and goes to row 24.
  page.locate(25, 5);
  page.end_row();
  EXPECT_EQ(trimmed_row_text(page, 22), "last");
  EXPECT_EQ(trimmed_row_text(page, 25), "KEEP");
  EXPECT_EQ(page.cursor(), (Cursor{24, 1, false}));
}

TEST(TextPage, ClearUsesTheCurrentColours) {
  TextPage page;
  page.put_text("x");
  page.set_colour(15, 1);
  page.clear();
  EXPECT_EQ(page.cell(1, 1), (Cell{' ', 15, 1}));
  EXPECT_EQ(page.cell(25, 80), (Cell{' ', 15, 1}));
  EXPECT_EQ(page.cursor(), (Cursor{1, 1, false}));
}

TEST(FitRule, MovesWholeItemsOnly) {
  TextPage page;
  page.locate(1, 75);
  EXPECT_FALSE(page.needs_new_row_for(6));  // 75..80 fits
  EXPECT_TRUE(page.needs_new_row_for(7));
  page.locate(1, 1);
  EXPECT_FALSE(page.needs_new_row_for(200));  // column 1: never
  page.put_text(std::string(80, 'x'));
  EXPECT_FALSE(page.needs_new_row_for(10));  // held: the text starts a new row by itself
}

TEST(FitRule, ResultItemsThatPassColumn80StartANewRow) {
  MemoryBackend backend(std::string_view{});
  Console con(backend);
  con.print_text(std::string(70, '-'), false);
  for (const std::string item : {"abcde", "fghij", "klmnop", "q"}) {
    con.fit_before_print(item.size());
    con.print_text(item, false);
  }
  // "fghij" ends exactly on column 80; "klmnop" would pass it.
  EXPECT_EQ(trimmed_row_text(con.page(), 1), std::string(70, '-') + "abcdefghij");
  EXPECT_EQ(trimmed_row_text(con.page(), 2), "klmnopq");
}

TEST(KeyBuffer, HoldsFifteenKeysAndDropsTheRest) {
  KeyBuffer buffer;
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(buffer.push(Key::character(static_cast<char>('a' + i))), i < 15) << i;
  }
  // The kept keys come out in order; a key taken makes room for one more, and one only.
  EXPECT_EQ(buffer.wait_pop(), Key::character('a'));
  EXPECT_TRUE(buffer.push(Key::enter()));
  EXPECT_FALSE(buffer.push(Key::tab()));
  for (int i = 1; i < 15; ++i) {
    EXPECT_EQ(buffer.wait_pop(), Key::character(static_cast<char>('a' + i))) << i;
  }
  EXPECT_EQ(buffer.wait_pop(), Key::enter());
  EXPECT_TRUE(buffer.push(Key::tab()));
  buffer.request_stop();
  EXPECT_FALSE(buffer.wait_pop().has_value());
  EXPECT_FALSE(buffer.push(Key::enter()));
}

}  // namespace
