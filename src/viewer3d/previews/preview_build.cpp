#include "viewer3d/previews/preview_build.h"

#include "platform/ui.h"
#include "state/form1.h"
#include "state/preview_store.h"
#include "viewer3d/form4.h"

namespace vn {

void ClearPreviewPoints(PreviewStore& s) {
  PreviewStore fresh;
  // The window's own state stays: the camera, the zoom, the pan step, the drag and the picture.
  fresh.KakudaiRitu = s.KakudaiRitu;
  fresh.KaitenKakudo = s.KaitenKakudo;
  fresh.KaitenJikuX = s.KaitenJikuX;
  fresh.KaitenJikuY = s.KaitenJikuY;
  fresh.KaitenJikuZ = s.KaitenJikuZ;
  fresh.IdouHaba = s.IdouHaba;
  fresh.DragMode = s.DragMode;
  fresh.DragKaishiX = s.DragKaishiX;
  fresh.DragKaishiY = s.DragKaishiY;
  fresh.DragGenzaiX = s.DragGenzaiX;
  fresh.DragGenzaiY = s.DragGenzaiY;
  fresh.PicHanHaba = s.PicHanHaba;
  fresh.PicHanTakasa = s.PicHanTakasa;
  fresh.PicHaba = s.PicHaba;
  fresh.PicTakasa = s.PicTakasa;
  fresh.PicHanHaba2 = s.PicHanHaba2;
  fresh.ResizeFlag = s.ResizeFlag;
  s = std::move(fresh);
}

void RefusePreviewAngle(Form1& f, PreviewStore& s, const std::string& box, long long degrees) {
  ClearPreviewPoints(s);
  if (f.ui)
    f.ui->MsgBox(box + " が " + std::to_string(degrees) + "度では立体画像を作れません。",
                 kMbOkOnly);
}

void OffsetPreviewRims(Form4& w, double cx, double cz, int upper) {
  PreviewStore& s = w.store;
  for (int i = 0; i <= upper; ++i) {
    ItaatuTenSet(w, cx, cz, s.UeFuchiX[i], s.UeFuchiY[i], s.UeFuchiZ[i], s.ShitaFuchiX[i],
                 s.ShitaFuchiY[i], s.ShitaFuchiZ[i], s.ItaatuT);
    PutPreviewPoint(s.UeFuchi2X, s.UeFuchi2Y, s.UeFuchi2Z, i, s.ItaatuTen1X, s.ItaatuTen1Y,
                    s.ItaatuTen1Z);
    PutPreviewPoint(s.ShitaFuchi2X, s.ShitaFuchi2Y, s.ShitaFuchi2Z, i, s.ItaatuTen2X, s.ItaatuTen2Y,
                    s.ItaatuTen2Z);
  }
}

}  // namespace vn
