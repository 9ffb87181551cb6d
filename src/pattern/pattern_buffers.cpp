// The dialog's two resets of the front of its tables.
#include "pattern/pattern_buffers.h"
#include "state/cleared_codes.h"

namespace vn {

void PatTenClear(PatternBuffers& b) {
  b.PatKazu = 0;
  for (b.LoopI = 0; b.LoopI <= 200; ++b.LoopI) {
    const auto i = static_cast<std::size_t>(b.LoopI);
    b.PatX[i] = 0, b.PatY[i] = 0, b.PatHankei[i] = 0, b.PatKaishiKaku[i] = 0;
    b.PatKakudo[i] = 0, b.PatKakouShurui[i] = kPatCut, b.PatIdou[i] = PatIdou::Cut, b.PatSubBangou[i] = 0;
  }
}

void PatSubClear(PatternBuffers& b) {
  for (b.LoopI = 0; b.LoopI <= 50; ++b.LoopI) {
    const auto i = static_cast<std::size_t>(b.LoopI);
    b.SubX[i] = 0, b.SubY[i] = 0, b.SubPitchX[i] = 0, b.SubPitchY[i] = 0;
    b.PatSubXNagasa[i] = 0, b.PatSubYNagasa[i] = 0;
    b.RetuC[i] = 0, b.RetuF[i] = 0, b.RetuR[i] = 0;
    b.SetumeiX1[i] = 0, b.SetumeiY1[i] = 0, b.SetumeiX2[i] = 0, b.SetumeiY2[i] = 0;
    b.SetumeiMoji[i].clear();
    b.SetumeiKaku[i] = 0, b.SetumeiHikidasi[i] = 0;
    b.PatSubKadoR[i] = 0, b.PatSubShurui[i] = PatSubShurui::None;
    b.SubNagasa[i] = 0, b.SubKakudo[i] = 0, b.SubCX[i] = 0, b.SubCY[i] = 0;
  }
}

}  // namespace vn
