// The candidate circles of the constructions with several answers. Only the commit that every
// canvas press runs is declared here yet; the table and its other operations come with the
// circle constructions.
#pragma once

namespace vn {

struct Form1;

// Stores the highlighted candidate circle when candidates are offered; otherwise nothing.
void SetsuEnKouhoKettei(Form1& f);

}  // namespace vn
