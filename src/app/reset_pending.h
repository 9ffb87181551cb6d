// Services of other parts of the program that the command reset and the command buttons call
// and that are not built yet (see PENDING.md). Each does nothing yet; its part replaces it.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// ---- The selection core (pick lists, marked sets, point markers, solid sets) and the colour
// change record: the redraw work defines these with the same signatures; their stand-ins are
// all in src/app/reset_pending_redraw.cpp, which goes as a whole when that work is merged.
void IroHenkanKirokuClear(Form1& f);
void Block3DZenKettei(Form1& f);
void Block3DZenClear(Form1& f);
void Senhozon3DClear(Form1& f);
void Block3D2Kakutei(Form1& f);
void Senstock3D200(Form1& f);
void Joutai2Kakutei(Form1& f);
void Groop2000Kirikae(Form1& f);
void Sen2Kirikae(Form1& f);
void En2Kirikae(Form1& f);
void Ten2Kirikae(Form1& f);
void Moji2Kirikae(Form1& f);
void Senhozon2Clear(Form1& f);
void Enhozon2Clear(Form1& f);
void TenhozonClear(Form1& f);
void SenhozonReset(Form1& f);
void EnhozonReset(Form1& f);
void Enhozon2Reset(Form1& f);
void BatuTenClear(Form1& f);

// ---- Parts not started yet (stand-ins in src/app/reset_pending.cpp).
// Figure commands: store the highlighted candidate placement of the undrawn rectangle.
void FubyougaShikakuKouhoKettei(Form1& f);
// Piping: release the pipe-route table and close the piping palette.
void HaikanPaletteClose(Form1& f);
// Nesting: re-create the part table with one empty element.
void NestPartTableClear(Form1& f);
// 3D entry: typed 3D points, pending typed point, candidate solids, the work block, the 3D
// move-rotate drag, the axis lines, the compaction of the solid table.
void KariTen3DClear(Form1& f);
void Ten3DBlockStock(Form1& f);
void PatQKouhoKettei(Form1& f);   // block 0 from the highlighted candidate, drawn
void Block0TemplateSet(Form1& f);  // block 0 from the blank template block
void Idou3DKaitenKettei(Form1& f);    // marker 1 in use: apply the pending 3D drag
void Idou3DKaitenPreviewKesu(Form1& f);  // erase the 3D drag preview
void Jiku3DStock(Form1& f);
void Block3DTsume(Form1& f);
// Canvas: erase the rubber band (GomuMode 0, copy pen).
void GomuSenKesu(Form1& f);
// Transformations: erase the move-rotate preview drawn with the inverting pen; end the
// transform family.
void SentakIdouPrintKesu(Form1& f);
void IdouModeClear(Form1& f);
// Selection buttons and corners.
void SentakButtonReset(Form1& f);
void KadoShuruiClear(Form1& f);
// Dimensions.
void Sunpou2Kirikae(Form1& f);
void Sunpou2Clear(Form1& f);
void SunpouZenKesu(Form1& f);
void Sunpou2Kesu(Form1& f);
void Sunpou3Kesu(Form1& f);
void Sunpou3Clear(Form1& f);
// Closed outlines: give back the traced entities, end the picked loop, empty the loop lists.
void LoopJoutaiClear(Form1& f);
void JoutaiOkikae(Form1& f, std::int32_t from, std::int32_t to);
void LoopSentakKakutei(Form1& f);
void LoopClear(Form1& f);
// Groups: pack the group numbers.
void GroopBangouTsume(Form1& f);
// NC path building: clear the loops, paths, hole tables and NC lines.
void NcPathClear(Form1& f);

}  // namespace vn
