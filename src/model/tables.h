// The procedures of the four entity tables: growing and copying entries, the visible-index
// lists, the emptying of every table and the compaction.
#pragma once

#include "state/tables.h"

namespace vn {

struct Form1;

// Every table column set to entries 0 to upper, keeping the entries below (the stores and the
// file readers grow a table this way).
void redim_lines(SenTable& t, long long upper);
void redim_circles(EnTable& t, long long upper);
void redim_points(TenTable& t, long long upper);
void redim_texts(JMojiTableState& t, long long upper);

// Room in every column for entries 0 to upper without moving them again, the entries and the
// bounds unchanged (a reader that knows how many entities a file can hold at most). Memory that
// is never filled is never touched either, so a generous bound costs address space only.
void reserve_lines(SenTable& t, long long upper);
void reserve_circles(EnTable& t, long long upper);
void reserve_points(TenTable& t, long long upper);

// Every column grown so that entry `upper` exists, a block of entries at a time (an eighth more
// and at least 1024), within the room reserved when that holds it; the entries past `upper` are
// fresh (state 0). A reader that appends many entries calls it when an entry is past the
// columns, and trims the columns to the table's bound (redim_*) at its end.
void grow_lines_ahead(SenTable& t, long long upper);
void grow_circles_ahead(EnTable& t, long long upper);
void grow_points_ahead(TenTable& t, long long upper);
void grow_texts_ahead(JMojiTableState& t, long long upper);

// Copies every column of entry `from` into entry `to` (the compaction moves entities this way).
void copy_line(SenTable& t, long long from, long long to);
void copy_circle(EnTable& t, long long from, long long to);
void copy_point(TenTable& t, long long from, long long to);

// Appends an index to a visible-index list: count + 1, the list grown to the new count, the
// index written into the new last element.
void append_visible(Slots<std::int32_t>& list, std::int32_t& count, std::int32_t index);

// Empties the drawing tables: the dimension table cleared, every table sized to entries 0 and 1
// with both erased, the pick lists and the colour-change record emptied. The first entity stored
// afterwards gets index 2; the next compaction moves it to 1.
void HairetsuShokika(Form1& f);

// The table compaction run at the end of every command: each loop bound becomes the last index
// whose state is above 0; the last entities of each table (texts, lines, circles, points, in
// that order) move into the erased slots from index 1 upward, the moved-from slot getting state
// 0; every array bound becomes its loop bound (the columns keep their size). Returns true when
// anything moved. The undo snapshot and the redraw that follow it are the caller's.
bool CompactTables(Form1& f);

}  // namespace vn
