// Groups: a group is the set of entities whose state carries its number (10..199). These routines
// give a marked set a new number, renumber and test numbers, and arm grouping and ungrouping.
#pragma once

#include <cstdint>

#include "base/color.h"

namespace vn {

struct Form1;

// Groopkk := one more than the highest group number in use (selected members 2001..2999
// counted by their group), 10 when there is no group.
void Groopkk2000(Form1& f);
// The same, also past the groups whose members are still new (3001..3199): a pattern stored
// while an earlier one still waits for the command reset gets a group of its own.
void Groopkk2000PastPending(Form1& f);
// Gives every entity in state mark, and every pending group member (3001..3199), the next free
// group number Groopkk. Refuses with a prompt when the number would pass 199. Returns the number
// of entities grouped (0 when refused or nothing was marked).
std::int32_t GroopKa(Form1& f, std::uint8_t mark);
// Every member of group from (10..199; the packer passes the highest group in use) gets the
// number new_number.
void GroopBangouKae(Form1& f, std::uint8_t from, std::uint8_t new_number);
// Every line, circle or arc and point in state `from`, and every text when `texts`, goes to
// state `to`.
void ReplaceState(Form1& f, std::int32_t from, std::int32_t to, bool texts = true);
// number when no entity carries it as a group number, else 0.
std::uint8_t GroopAkiHantei(Form1& f, std::uint8_t number);
// Moves the highest group into the lowest free number, again and again, until the numbers
// from 10 up have no gap (while the highest is 12 or above and has a member that is not
// selected); Groopkk ends one above the highest group. The moves are worked out on the numbers
// in use, found in one pass over the tables, and written in one more pass when there are any.
void GroopBangouTsume(Form1& f);

}  // namespace vn
