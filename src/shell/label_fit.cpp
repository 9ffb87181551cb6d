#include "shell/label_fit.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QVariant>

#include <algorithm>

namespace vn::qt {

namespace {

constexpr const char* kGivenFont = "vn_given_font";
constexpr int kSmallestPixels = 6;  // below this the text is unreadable anyway

QFont given_font(const QLabel& l) {
  const QVariant v = l.property(kGivenFont);
  if (v.isValid()) return v.value<QFont>();
  return l.parentWidget() ? l.parentWidget()->font() : QApplication::font();
}

bool fits(const QFont& font, const QString& text, const QRect& box, Qt::Alignment align) {
  const QFontMetrics fm(font);
  const int flags = static_cast<int>(align) | Qt::TextWordWrap;
  const QRect need = fm.boundingRect(QRect(0, 0, box.width(), 1 << 20), flags, text);
  return need.width() <= box.width() && need.height() <= box.height();
}

}  // namespace

void SetLabelFont(QLabel& label, const QFont& font) {
  label.setProperty(kGivenFont, QVariant::fromValue(font));
  FitLabelText(label);
}

void FitLabelText(QLabel& label) {
  const QFont given = given_font(label);
  const QString text = label.text();
  const QRect box = label.contentsRect();
  QFont chosen = given;
  if (!text.isEmpty() && box.width() > 0 && box.height() > 0 &&
      !fits(given, text, box, label.alignment())) {
    QFont f = given;
    for (int px = QFontInfo(given).pixelSize() - 1; px >= kSmallestPixels; --px) {
      f.setPixelSize(px);
      chosen = f;
      if (fits(f, text, box, label.alignment())) break;
    }
  }
  if (label.font() != chosen) label.setFont(chosen);
}

}  // namespace vn::qt
