// The builds and draws of the 3D window's modes: a build fills the preview store once when the
// window loads, a draw renders the mode on every redraw within the frame of form4.h.
#pragma once

namespace vn {

struct Form1;
struct Form4;

// ---- builds of the development previews
void IkeiTenkaiSet(Form1& f, Form4& w);      // 1
void SoukanSet(Form1& f, Form4& w);          // 3
void UzuSet(Form1& f, Form4& w);             // 4
void DoukeiTenkaiSet(Form1& f, Form4& w);    // 5
void EntouDanmenSet(Form1& f, Form4& w);     // 6
void EnsuicutTenkaiSet(Form1& f, Form4& w);  // 8
void KakuKakuSet(Form1& f, Form4& w);        // 10
void KakumaruSet(Form1& f, Form4& w);        // 11
void EnsuiSoukanSet(Form1& f, Form4& w);     // 12
void Manhole1Set(Form1& f, Form4& w);        // 13
void Manhole2Set(Form1& f, Form4& w);        // 14
void HisashiSet(Form1& f, Form4& w);         // 15
void BaketSet(Form1& f, Form4& w);           // 16
void RibSet(Form1& f, Form4& w);             // 17
void ScrewSet(Form1& f, Form4& w);           // 19
void IchimaiSet(Form1& f, Form4& w);         // 21, 25

// ---- draws
void IkeiTenkaiDraw(Form1& f, Form4& w);
void SoukanDraw(Form1& f, Form4& w);
void UzuDraw(Form1& f, Form4& w);
void DoukeiTenkaiDraw(Form1& f, Form4& w);
void EntouDanmenDraw(Form1& f, Form4& w);
void EnsuicutTenkaiDraw(Form1& f, Form4& w);
void KakuKakuDraw(Form1& f, Form4& w);
void KakumaruDraw(Form1& f, Form4& w);
void EnsuiSoukanDraw(Form1& f, Form4& w);
void Manhole1Draw(Form1& f, Form4& w);
void Manhole2Draw(Form1& f, Form4& w);
void HisashiDraw(Form1& f, Form4& w);
void BaketDraw(Form1& f, Form4& w);
void RibDraw(Form1& f, Form4& w);
void ScrewDraw(Form1& f, Form4& w);
void IchimaiDraw(Form1& f, Form4& w);
// The solids as lit faces (mode 22 without the frame display, and mode 30).
void RittaiZukeiDraw(Form1& f, Form4& w);
// The solids as lines in the pen colours (mode 22 with the frame display).
void Block3DIroView(Form1& f, Form4& w);
// The plates of a figure composition (blocks 0..19 with their other faces in 60..79), drawn
// whole by the solids' draw while it visits a block after a composition block.
void KumiawaseItaDraw(Form1& f, Form4& w);

}  // namespace vn
