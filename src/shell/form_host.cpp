#include "shell/form_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPixmap>
#include <QScrollBar>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "base/assert.h"
#include "base/scoped_set.h"
#include "platform/error_trap.h"
#include "platform/grid.h"
#include "shell/grid_table.h"
#include "shell/label_fit.h"
#include "shell/qt_surface.h"
#include "platform/status_bar.h"

namespace vn::qt {

namespace {

QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }
std::string us(const QString& s) { return s.toStdString(); }

int mouse_button(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return kLeftButton;
    case Qt::RightButton: return kRightButton;
    case Qt::MiddleButton: return kMiddleButton;
    default: return 0;
  }
}

// The program's mask of the Qt flags set in `given`: each row maps one Qt flag to its bit.
template <class Flag, class Flags>
int mask_of(Flags given, std::initializer_list<std::pair<Flag, int>> bits) {
  int m = 0;
  for (const auto& [flag, bit] : bits)
    if (given & flag) m |= bit;
  return m;
}

// The Qt alignment of a grid cell's alignment code (9, general: left and centred vertically).
Qt::Alignment grid_alignment(int a) {
  if (a < 0 || a > 8) return Qt::AlignLeft | Qt::AlignVCenter;
  const Qt::Alignment across[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  const Qt::Alignment down[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  return across[a / 3] | down[a % 3];
}

void mirror_grid_cell(const Grid& g, QTableWidgetItem& item, int r, int c);

// The grid's cells, their colours and sizes, written into the table widget: the header rows and
// columns are ordinary cells painted in the fixed colours.
void mirror_grid_sizes(const Grid& g, QTableWidget& t);

void mirror_grid_cells(const Grid& g, QTableWidget& t) {
  const bool reshaped = t.rowCount() != g.Rows() || t.columnCount() != g.Cols();
  if (t.rowCount() != g.Rows()) t.setRowCount(g.Rows());
  if (t.columnCount() != g.Cols()) t.setColumnCount(g.Cols());
  if (reshaped) mirror_grid_sizes(g, t);
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) {
      QTableWidgetItem* item = t.item(r, c);
      if (item == nullptr) {
        item = new QTableWidgetItem;
        t.setItem(r, c, item);
      }
      mirror_grid_cell(g, *item, r, c);
    }
}

// The cell's picture at its top-left corner: a picture of the cell's size fills it.
QPixmap grid_picture(const Image& picture) {
  return picture.empty() ? QPixmap() : QPixmap::fromImage(ToQImage(picture));
}

void mirror_grid_cell(const Grid& g, QTableWidgetItem& item, int r, int c) {
  item.setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item.setText(qs(g.TextMatrix(r, c)));
  item.setTextAlignment(grid_alignment(g.CellAlignmentAt(r, c)));
  const bool fixed = r < g.FixedRows() || c < g.FixedCols();
  const std::int32_t own = g.CellBackColorAt(r, c);
  item.setBackground(ToQColor(fixed ? g.BackColorFixed : own >= 0 ? own : g.BackColor()));
  item.setForeground(ToQColor(fixed ? g.ForeColorFixed : g.ForeColor()));
  const Image& picture = g.CellPictureAt(r, c);
  if (picture.empty()) {
    if (item.data(Qt::DecorationRole).isValid()) item.setData(Qt::DecorationRole, QVariant());
  } else {
    item.setData(Qt::DecorationRole, grid_picture(picture));
  }
  if (g.CellFontUnderlineAt(r, c) || item.font().underline()) {
    QFont font = item.font();
    font.setUnderline(g.CellFontUnderlineAt(r, c));
    item.setFont(font);
  }
}

// The sizes, and which rows and columns stay fixed while the others scroll.
void mirror_grid_sizes(const Grid& g, QTableWidget& t) {
  std::vector<int> widths(static_cast<std::size_t>(g.Cols())),
      heights(static_cast<std::size_t>(g.Rows()));
  for (int c = 0; c < g.Cols(); ++c) widths[static_cast<std::size_t>(c)] = g.ColWidthPixels(c);
  for (int r = 0; r < g.Rows(); ++r) heights[static_cast<std::size_t>(r)] = g.RowHeightPixels(r);
  if (auto* table = dynamic_cast<GridTable*>(&t)) {
    table->SetShape(g.FixedRows(), g.FixedCols(), widths, heights);
    return;
  }
  for (int c = 0; c < g.Cols(); ++c)
    if (t.columnWidth(c) != widths[c]) t.setColumnWidth(c, widths[c]);
  for (int r = 0; r < g.Rows(); ++r)
    if (t.rowHeight(r) != heights[r]) t.setRowHeight(r, heights[r]);
}

void mirror_grid_bars(const Grid& g, QTableWidget& t) {
  const auto policy = [&](int bit) {
    return (g.ScrollBars() & bit) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  };
  t.setHorizontalScrollBarPolicy(policy(1));
  t.setVerticalScrollBarPolicy(policy(2));
}

// The first row the table shows, as the grid counts it (never one of the fixed rows).
int grid_top_row(const Grid& g, const QTableWidget& t) {
  const int r = t.rowAt(0);
  return std::max(r < 0 ? 0 : r, g.FixedRows());
}

int grid_left_col(const Grid& g, const QTableWidget& t) {
  const int c = t.columnAt(0);
  return std::max(c < 0 ? 0 : c, g.FixedCols());
}

void mirror_grid_colours(const Grid& g, QTableWidget& t) {
  QPalette pal = t.palette();
  pal.setColor(QPalette::Base, ToQColor(g.BackColorBkg));
  pal.setColor(QPalette::Window, ToQColor(g.BackColorBkg));
  pal.setColor(QPalette::Highlight, ToQColor(g.BackColorSel));
  pal.setColor(QPalette::HighlightedText, ToQColor(g.ForeColorSel));
  t.setPalette(pal);
  const QColor line = ToQColor(g.GridColor);
  // The table and the views of its fixed cells alike.
  t.setStyleSheet(QString("QTableView { gridline-color: %1; }").arg(line.name()));
}

int mouse_buttons(Qt::MouseButtons bs) {
  return mask_of<Qt::MouseButton>(bs, {{Qt::LeftButton, kLeftButton},
                                       {Qt::RightButton, kRightButton},
                                       {Qt::MiddleButton, kMiddleButton}});
}

// Characters of UTF-8 text up to a character count, as a QString offset.
int utf16_offset(const QString& s, int chars) {
  int i = 0;
  for (int n = 0; n < chars && i < s.size(); ++n) i += (s.at(i).isHighSurrogate() ? 2 : 1);
  return i;
}

int char_index(const QString& s, int utf16) {
  int n = 0;
  for (int i = 0; i < utf16 && i < s.size(); ++n) i += (s.at(i).isHighSurrogate() ? 2 : 1);
  return n;
}

// A press on a control of a window that did not have the keyboard (a dialog had just closed, and
// with no window manager nobody hands the keyboard back) moves Qt's focus to it only as the
// window's activation, which the program takes for the window's return to the control it had.
// The control the user pressed is where the focus went: the program is told so, its focus event
// (which arms most commands) runs, and only then its click.
void hand_pressed_focus(Form& form, Control& c, const QWidget& w) {
  if (form.ActiveControl() != &c && w.window()->focusWidget() == &w) form.UserFocus(&c);
}

}  // namespace

int ShiftMask(Qt::KeyboardModifiers mods) {
  return mask_of<Qt::KeyboardModifier>(mods, {{Qt::ShiftModifier, kShiftMask},
                                              {Qt::ControlModifier, kCtrlMask},
                                              {Qt::AltModifier, kAltMask}});
}

int VirtualKey(int k, Qt::KeyboardModifiers mods) {
  if (mods & Qt::KeypadModifier) {
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return 96 + (k - Qt::Key_0);
    switch (k) {
      case Qt::Key_Asterisk: return 106;
      case Qt::Key_Plus: return 107;
      case Qt::Key_Minus: return 109;
      case Qt::Key_Period: return 110;
      case Qt::Key_Slash: return 111;
      default: break;  // the other keypad keys map as the main keyboard's below
    }
  }
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return kKeyF1 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return kKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return kKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyReturn;
    case Qt::Key_Shift: return kKeyShift;
    case Qt::Key_Control: return kKeyControl;
    case Qt::Key_Alt: return kKeyMenu;
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Space: return kKeySpace;
    case Qt::Key_PageUp: return kKeyPageUp;
    case Qt::Key_PageDown: return kKeyPageDown;
    case Qt::Key_End: return kKeyEnd;
    case Qt::Key_Home: return kKeyHome;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_Insert: return kKeyInsert;
    case Qt::Key_Delete: return kKeyDelete;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_Asterisk: return 106;
    default: return 0;
  }
}

// ------------------------------------------------------------------ picture widget

PictureWidget::PictureWidget(PictureBox& box, QWidget* parent) : QWidget(parent), box_(box) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  box_.surface().on_changed = [this] { update(); };
}

PictureWidget::~PictureWidget() { box_.surface().on_changed = nullptr; }

void PictureWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  int inset = box_.BorderStyle() ? 2 : 0;
  p.fillRect(rect(), ToQColor(box_.surface().BackColor()));
  if (auto* qs = dynamic_cast<QtSurface*>(&box_.surface())) {
    qs->SyncForPaint();
    p.drawImage(inset, inset, qs->screen());
  }
  if (inset) {
    p.setPen(Qt::darkGray);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

QPoint PictureWidget::client_point(const QPointF& p) const {
  int inset = box_.BorderStyle() ? 2 : 0;
  return QPoint(static_cast<int>(std::floor(p.x())) - inset,
                static_cast<int>(std::floor(p.y())) - inset);
}

// The program knows the left, right and middle buttons; a press of another (a mouse's back and
// forward buttons) would reach the canvas as a press of no button and still run every press's
// common steps, so it is not passed on.
void PictureWidget::mousePressEvent(QMouseEvent* e) {
  const int button = mouse_button(e->button());
  if (button == 0) return e->ignore();
  QPoint c = client_point(e->position());
  RunShellEvent([&] { box_.MouseDownAt(button, ShiftMask(e->modifiers()), c.x(), c.y()); });
}

void PictureWidget::mouseMoveEvent(QMouseEvent* e) {
  QPoint c = client_point(e->position());
  RunShellEvent([&] {
    box_.MouseMoveAt(mouse_buttons(e->buttons()), ShiftMask(e->modifiers()), c.x(), c.y());
  });
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* e) {
  const int button = mouse_button(e->button());
  if (button == 0) return e->ignore();
  QPoint c = client_point(e->position());
  RunShellEvent([&] { box_.MouseUpAt(button, ShiftMask(e->modifiers()), c.x(), c.y()); });
}

// ------------------------------------------------------------------ form host

FormHost::FormHost(Form& form, QWidget* parent) : QWidget(parent, Qt::Window), form_(form) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  client_ = new QWidget(this);
  client_->setAutoFillBackground(true);
  QPalette pal = client_->palette();
  pal.setColor(QPalette::Window, ToQColor(form.BackColor));
  client_->setPalette(pal);
  bool has_menu = std::any_of(form.Controls().begin(), form.Controls().end(),
                              [](auto& c) { return c->Kind() == ControlKind::Menu; });
  if (has_menu) {
    menu_bar_ = new QMenuBar(this);
    layout->setMenuBar(menu_bar_);
  }
  layout->addWidget(client_);
  client_->installEventFilter(this);
  installEventFilter(this);

  for (auto& c : form.Controls()) build(*c);
  build_menus();
  apply_tab_order();
  form.SetObserver(this);

  Qt::WindowFlags flags = Qt::Window;
  if (!form.ShowInTaskbar) flags = Qt::Tool;
  if (form.BorderStyle == 0) flags |= Qt::FramelessWindowHint;
  else if (form.BorderStyle == 1 || form.BorderStyle == 3)
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  setWindowFlags(flags);
  setWindowTitle(qs(form.Caption()));
  resize(form.Width(), form.Height());
  if (form.BorderStyle == 1 || form.BorderStyle == 3) setFixedSize(form.Width(), form.Height());
  if (form.StartUpPosition == 2) {
    if (QScreen* sc = QGuiApplication::primaryScreen()) {
      QRect r = sc->availableGeometry();
      move(r.center() - QPoint(form.Width() / 2, form.Height() / 2));
    }
  } else if (form.Left() || form.Top()) {
    move(form.Left(), form.Top());
  }
  if (Control* a = form.ActiveControl())
    if (QWidget* w = WidgetOf(*a)) w->setFocus(Qt::OtherFocusReason);
}

FormHost::~FormHost() {
  if (form_gone_) return;
  form_.SetObserver(nullptr);
  for (auto& c : form_.Controls())
    if (c->Observer() == this) c->SetObserver(nullptr);
  // The picture widgets unhook their surfaces in their own destructors (children of this).
}

void FormHost::FormDestroyed(Form& f) {
  for (auto& c : f.Controls())
    if (c->Observer() == this) c->SetObserver(nullptr);
  for (auto& [c, t] : timers_) t->stop();
  // The widgets go now, while the controls they show still exist.
  delete menu_bar_;
  menu_bar_ = nullptr;
  delete client_;
  client_ = nullptr;
  widgets_.clear();
  controls_.clear();
  menus_.clear();
  timers_.clear();
  form_gone_ = true;
  hide();
  if (on_form_destroyed) on_form_destroyed(this);
}

QWidget* FormHost::WidgetOf(const Control& c) const {
  auto it = widgets_.find(&c);
  return it == widgets_.end() ? nullptr : it->second;
}

Control* FormHost::control_of(QObject* o) const {
  // The event may come from an inner widget (the line edit of a combo box, a viewport).
  for (QObject* p = o; p && p != this; p = p->parent()) {
    auto it = controls_.find(p);
    if (it != controls_.end()) return it->second;
  }
  return nullptr;
}

QWidget* FormHost::parent_widget_for(Control& c) {
  if (Control* frame = c.Container()) {
    if (!WidgetOf(*frame)) build(*frame);
    if (QWidget* w = WidgetOf(*frame)) return w;
  }
  return client_;
}

// ------------------------------------------------------------------ the control kinds

// One row per control kind: how its widget is built and the kind's own part of the mirror. A
// kind's mirror says whether it has shown the property; what it leaves, the part every widget
// shares shows (place, visibility, enabling, tip, font, colours).
struct FormHost::Kinds {
  // The control's widget, or null for a kind that has none (a timer, a menu).
  using Build = QWidget* (*)(FormHost& h, Control& c);
  // True when the property is shown. The widget is the control's (null when it has none).
  using Mirror = bool (*)(FormHost& h, Control& c, QWidget* w, Property p);
  struct Row {
    Build build;
    Mirror mirror;
  };

  static const Row& of(ControlKind kind);

  // A kind's mirror on the widget type its build made; nothing is shown without the widget.
  template <class W, bool (*Show)(FormHost&, Control&, W&, Property)>
  static bool on(FormHost& h, Control& c, QWidget* w, Property p) {
    auto* widget = qobject_cast<W*>(w);
    return widget == nullptr || Show(h, c, *widget, p);
  }

  // ---- the shared part

  static void place(FormHost& h, Control& c, QWidget& w) {
    if (w.parentWidget() != h.parent_widget_for(c)) w.setParent(h.parent_widget_for(c));
    w.setGeometry(c.Left(), c.Top(), c.Width(), c.Height());
  }

  static QFont font_of(const Control& c) {
    QFont f = MakeFont(c.Font());
    f.setStyleStrategy(QFont::PreferDefault);
    return f;
  }

  static void any(FormHost& h, Control& c, QWidget& w, Property p) {
    switch (p) {
      case Property::Geometry: place(h, c, w); break;
      case Property::Visible: w.setVisible(c.Visible()); break;
      case Property::Enabled: w.setEnabled(c.Enabled()); break;
      case Property::ToolTip: w.setToolTip(qs(c.ToolTipText())); break;
      case Property::Font:
        if (c.HasFont()) w.setFont(font_of(c));
        break;
      case Property::Colors:
        if (c.HasColors()) {
          QPalette pal = w.palette();
          for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            pal.setColor(role, ToQColor(c.BackColor()));
          for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            pal.setColor(role, ToQColor(c.ForeColor()));
          w.setPalette(pal);
          w.setAutoFillBackground(true);
        }
        break;
      default: break;  // the other properties are the control kind's own
    }
  }

  // ---- text boxes

  static QWidget* text_box(FormHost& h, Control& c) {
    auto& t = static_cast<TextBox&>(c);
    if (t.MultiLine()) {
      auto* e = new QPlainTextEdit(h.parent_widget_for(c));
      connect(e, &QPlainTextEdit::textChanged, e, [&h, &t, e] {
        if (h.mirroring_) return;
        RunShellEvent([&] {
          t.UserEdited(us(e->toPlainText()),
                       char_index(e->toPlainText(), e->textCursor().position()));
        });
      });
      return e;
    }
    auto* e = new QLineEdit(h.parent_widget_for(c));
    if (t.InputMethodOff) e->setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(e, &QLineEdit::textEdited, e, [&h, &t, e](const QString& s) {
      if (h.mirroring_) return;
      RunShellEvent([&] { t.UserEdited(us(s), char_index(s, e->cursorPosition())); });
    });
    connect(e, &QLineEdit::cursorPositionChanged, e, [&h, &t, e](int, int) {
      if (h.mirroring_) return;
      // Keep the model's caret where the user put it (no event).
      QString s = e->text();
      int start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
      int len = e->hasSelectedText() ? e->selectedText().size() : 0;
      int cs = char_index(s, start), cl = char_index(s, start + len) - cs;
      const ScopedSet mirroring(h.mirroring_, true);
      RunShellEvent([&] {
        t.SetSelStart(cs);
        t.SetSelLength(cl);
      });
    });
    return e;
  }

  static bool text_box_shown(FormHost&, Control& c, QWidget& w, Property p) {
    if (p != Property::Text && p != Property::Selection) return false;
    auto& t = static_cast<TextBox&>(c);
    QString s = qs(t.Text());
    if (auto* e = qobject_cast<QLineEdit*>(&w)) {
      if (e->text() != s) e->setText(s);
      e->setReadOnly(t.Locked());
      int a = utf16_offset(s, t.SelStart()), b = utf16_offset(s, t.SelStart() + t.SelLength());
      if (b > a) e->setSelection(a, b - a);
      else e->setCursorPosition(a);
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(&w)) {
      if (pe->toPlainText() != s) pe->setPlainText(s);
      pe->setReadOnly(t.Locked());
      QTextCursor cur = pe->textCursor();
      cur.setPosition(utf16_offset(s, t.SelStart()));
      cur.setPosition(utf16_offset(s, t.SelStart() + t.SelLength()), QTextCursor::KeepAnchor);
      pe->setTextCursor(cur);
    }
    return true;
  }

  // ---- labels and frames

  static QWidget* label(FormHost& h, Control& c) {
    auto* l = new QLabel(h.parent_widget_for(c));
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return l;
  }

  static bool label_shown(FormHost& h, Control& c, QLabel& l, Property p) {
    auto& lab = static_cast<Label&>(c);
    switch (p) {
      case Property::Caption:
        l.setText(qs(lab.Caption()));
        l.setAlignment(lab.Alignment == 1   ? Qt::AlignRight
                       : lab.Alignment == 2 ? Qt::AlignHCenter
                                            : Qt::AlignLeft);
        FitLabelText(l);
        return true;
      case Property::Geometry:
        place(h, c, l);
        FitLabelText(l);
        return true;
      case Property::Font:
        if (c.HasFont()) SetLabelFont(l, font_of(c));
        return true;
      default: return false;
    }
  }

  static QWidget* frame(FormHost& h, Control& c) { return new QGroupBox(h.parent_widget_for(c)); }

  static bool frame_shown(FormHost&, Control& c, QGroupBox& g, Property p) {
    if (p != Property::Caption) return false;
    g.setTitle(qs(static_cast<Frame&>(c).Caption()));
    return true;
  }

  // ---- buttons

  static QWidget* command_button(FormHost& h, Control& c) {
    auto* b = new QPushButton(h.parent_widget_for(c));
    auto& m = static_cast<CommandButton&>(c);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, b, [&h, &m, b] {
      RunShellEvent([&] {
        hand_pressed_focus(h.form_, m, *b);
        m.Press();
      });
    });
    return b;
  }

  // A click toggles the widget whatever the model made of it: the widget shows the model's value
  // again afterwards.
  template <class Button>
  static void pressed(FormHost& h, Button& m, QAbstractButton& b) {
    RunShellEvent([&] {
      hand_pressed_focus(h.form_, m, b);
      m.Press();
    });
    h.mirror(m, Property::Value);
  }

  static QWidget* option_button(FormHost& h, Control& c) {
    auto& o = static_cast<OptionButton&>(c);
    QAbstractButton* b =
        o.Style ? static_cast<QAbstractButton*>(new QPushButton(h.parent_widget_for(c)))
                : new QRadioButton(h.parent_widget_for(c));
    b->setCheckable(true);
    b->setAutoExclusive(false);
    connect(b, &QAbstractButton::clicked, b, [&h, &o, b] { pressed(h, o, *b); });
    return b;
  }

  static QWidget* check_box(FormHost& h, Control& c) {
    auto& k = static_cast<CheckBox&>(c);
    auto* b = new QCheckBox(h.parent_widget_for(c));
    connect(b, &QCheckBox::clicked, b, [&h, &k, b] { pressed(h, k, *b); });
    return b;
  }

  static bool button_caption(Control& c, QAbstractButton& b, Property p) {
    if (p != Property::Caption) return false;
    b.setText(qs(static_cast<ButtonBase&>(c).Caption()));
    return true;
  }

  static bool command_button_shown(FormHost&, Control& c, QAbstractButton& b, Property p) {
    return button_caption(c, b, p);
  }

  static bool option_button_shown(FormHost&, Control& c, QAbstractButton& b, Property p) {
    if (p != Property::Value) return button_caption(c, b, p);
    b.setChecked(static_cast<OptionButton&>(c).Value());
    return true;
  }

  static bool check_box_shown(FormHost&, Control& c, QCheckBox& b, Property p) {
    if (p != Property::Value) return button_caption(c, b, p);
    const int v = static_cast<CheckBox&>(c).Value();
    b.setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    return true;
  }

  // ---- lists

  static QWidget* combo_box(FormHost& h, Control& c) {
    auto& m = static_cast<ComboBox&>(c);
    auto* b = new QComboBox(h.parent_widget_for(c));
    b->setEditable(m.Style == 0);
    if (m.DropDownItems > 0) b->setMaxVisibleItems(m.DropDownItems);
    connect(b, qOverload<int>(&QComboBox::activated), b, [&h, &m](int i) {
      if (!h.mirroring_) RunShellEvent([&] { m.SetListIndex(i); });
    });
    connect(b, &QComboBox::editTextChanged, b, [&h, &m](const QString& s) {
      if (!h.mirroring_) RunShellEvent([&] { m.UserEdited(us(s)); });
    });
    return b;
  }

  static bool combo_box_shown(FormHost&, Control& c, QComboBox& b, Property p) {
    auto& m = static_cast<ComboBox&>(c);
    switch (p) {
      case Property::Text:
      case Property::Selection: break;
      case Property::Items:
        b.clear();
        for (auto& s : m.Items()) b.addItem(qs(s));
        if (m.DropDownItems > 0) b.setMaxVisibleItems(m.DropDownItems);
        [[fallthrough]];
      case Property::ListIndex: b.setCurrentIndex(m.ListIndex()); break;
      default: return false;
    }
    if (b.isEditable()) b.setEditText(qs(m.Text()));
    return true;
  }

  static QWidget* list_box(FormHost& h, Control& c) {
    auto& m = static_cast<ListBox&>(c);
    auto* l = new QListWidget(h.parent_widget_for(c));
    connect(l, &QListWidget::currentRowChanged, l, [&h, &m](int i) {
      if (!h.mirroring_) RunShellEvent([&] { m.SetListIndex(i); });
    });
    return l;
  }

  static bool list_box_shown(FormHost&, Control& c, QListWidget& l, Property p) {
    auto& m = static_cast<ListBox&>(c);
    switch (p) {
      case Property::Items:
        l.clear();
        for (auto& s : m.Items()) l.addItem(qs(s));
        [[fallthrough]];
      case Property::ListIndex: l.setCurrentRow(m.ListIndex()); return true;
      default: return false;
    }
  }

  // ---- picture boxes

  static QWidget* picture_box(FormHost& h, Control& c) {
    return new PictureWidget(static_cast<PictureBox&>(c), h.parent_widget_for(c));
  }

  // A picture box without its persistent image is drawn again by its program at its new size.
  static bool picture_box_shown(FormHost& h, Control& c, QWidget& w, Property p) {
    if (p != Property::Geometry) return false;
    place(h, c, w);
    w.update();
    auto& pb = static_cast<PictureBox&>(c);
    if (!pb.surface().AutoRedraw() && pb.Paint) Events::Post(pb.Paint);
    return true;
  }

  // ---- timers and menus: no widget of their own

  static QWidget* timer(FormHost& h, Control& c) {
    auto& t = static_cast<Timer&>(c);
    auto* q = new QTimer(&h);
    connect(q, &QTimer::timeout, q, [&t] { RunShellEvent([&] { t.Tick(); }); });
    h.timers_[&c] = q;
    h.mirror(c, Property::Interval);
    return nullptr;
  }

  static bool timer_shown(FormHost& h, Control& c, QWidget*, Property) {
    const auto it = h.timers_.find(&c);
    if (it == h.timers_.end() || it->second == nullptr) return true;
    auto& m = static_cast<Timer&>(c);
    if (m.Enabled() && m.Interval() > 0) it->second->start(m.Interval());
    else it->second->stop();
    return true;
  }

  static QWidget* menu(FormHost&, Control&) { return nullptr; }  // built with the menu bar

  static bool menu_shown(FormHost& h, Control& c, QWidget*, Property) {
    auto& m = static_cast<Menu&>(c);
    const auto it = h.menus_.find(&c);
    if (it == h.menus_.end()) return true;
    QAction* a = qobject_cast<QAction*>(it->second);
    if (!a) a = static_cast<QMenu*>(it->second)->menuAction();
    a->setText(qs(m.Caption()));
    if (m.Checked()) a->setCheckable(true);
    a->setChecked(m.Checked());
    a->setEnabled(m.Enabled());
    a->setVisible(m.Visible());
    return true;
  }

  // ---- the rest: grids, status bars, plain widgets

  static QWidget* other(FormHost& h, Control& c) {
    if (Grid* g = Grid::Of(c)) return h.build_grid(*g);
    if (StatusBar* b = StatusBar::Of(c)) return h.build_status_bar(*b);
    return new QWidget(h.parent_widget_for(c));
  }

  static bool other_shown(FormHost& h, Control& c, QWidget& w, Property p) {
    if (StatusBar* b = StatusBar::Of(c)) return status_bar_shown(*b, w, p);
    if (auto* t = qobject_cast<QTableWidget*>(&w); t && Grid::Of(c) != nullptr)
      return grid_shown(h, *Grid::Of(c), *t, p);
    return false;
  }

  static bool status_bar_shown(StatusBar& b, QWidget& w, Property p) {
    if (p != Property::Text && p != Property::Font) return false;
    auto* layout = static_cast<QHBoxLayout*>(w.layout());
    while (layout->count() < b.PanelCount()) {
      auto* label = new QLabel(&w);
      label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      layout->addWidget(label, 1);
    }
    for (int i = 0; i < layout->count(); ++i)
      if (auto* label = qobject_cast<QLabel*>(layout->itemAt(i)->widget())) {
        label->setVisible(i < b.PanelCount());
        if (i < b.PanelCount()) label->setText(qs(b.PanelText(i + 1)));
      }
    return true;
  }

  static bool grid_shown(FormHost& h, Grid& g, QTableWidget& t, Property p) {
    // A grid being filled (or hidden) is left alone: the table catches up when it is drawn.
    const bool hidden = !g.Visible() || !g.Redraw();
    const bool waits = p == Property::Items || p == Property::Text || p == Property::Other ||
                       p == Property::Selection;
    if (hidden && waits) {
      h.stale_grids_.insert(&g);
      return true;
    }
    switch (p) {
      case Property::Items:
        mirror_grid_cells(g, t);
        mirror_grid_sizes(g, t);
        return true;
      case Property::Text:
        if (QTableWidgetItem* item =
                g.ChangedRow() >= 0 && t.rowCount() == g.Rows() && t.columnCount() == g.Cols()
                    ? t.item(g.ChangedRow(), g.ChangedCol())
                    : nullptr)
          mirror_grid_cell(g, *item, g.ChangedRow(), g.ChangedCol());
        else mirror_grid_cells(g, t);
        return true;
      case Property::Visible:
        if (!hidden && h.stale_grids_.erase(&g) > 0) {
          mirror_grid_cells(g, t);
          mirror_grid_sizes(g, t);
          if (g.Row() < t.rowCount() && g.Col() < t.columnCount())
            t.setCurrentCell(g.Row(), g.Col());
        }
        if (!hidden) mirror_grid_bars(g, t);
        t.setVisible(g.Visible());
        return true;
      case Property::Font:
        if (g.HasFont()) t.setFont(MakeFont(g.Font()));
        mirror_grid_sizes(g, t);
        return true;
      case Property::Other:
        mirror_grid_sizes(g, t);
        // The scroll bars count the scrolling rows and columns only.
        if (grid_top_row(g, t) != g.TopRow() && g.TopRow() < t.rowCount())
          t.verticalScrollBar()->setValue(g.TopRow() - g.FixedRows());
        if (grid_left_col(g, t) != g.LeftCol() && g.LeftCol() < t.columnCount())
          t.horizontalScrollBar()->setValue(g.LeftCol() - g.FixedCols());
        return true;
      case Property::Colors:
        mirror_grid_cells(g, t);
        mirror_grid_colours(g, t);
        return true;
      case Property::Selection:
        if (g.Row() < t.rowCount() && g.Col() < t.columnCount()) t.setCurrentCell(g.Row(), g.Col());
        return true;
      default: return false;  // geometry, enabling and the rest as for any control
    }
  }
};

const FormHost::Kinds::Row& FormHost::Kinds::of(ControlKind kind) {
  // In the order of ControlKind.
  static constexpr Row rows[] = {
      {text_box, on<QWidget, text_box_shown>},
      {label, on<QLabel, label_shown>},
      {command_button, on<QAbstractButton, command_button_shown>},
      {option_button, on<QAbstractButton, option_button_shown>},
      {check_box, on<QCheckBox, check_box_shown>},
      {frame, on<QGroupBox, frame_shown>},
      {combo_box, on<QComboBox, combo_box_shown>},
      {list_box, on<QListWidget, list_box_shown>},
      {picture_box, on<QWidget, picture_box_shown>},
      {timer, timer_shown},
      {menu, menu_shown},
      {other, on<QWidget, other_shown>},
  };
  static_assert(std::size(rows) == static_cast<std::size_t>(ControlKind::Other) + 1);
  const auto i = static_cast<std::size_t>(kind);
  VN_ASSERT(i < std::size(rows), "a control kind the row table lists");
  return rows[i];
}

void FormHost::build(Control& c) {
  if (widgets_.count(&c) || timers_.count(&c) || menus_.count(&c)) return;
  c.SetObserver(this);
  QWidget* w = Kinds::of(c.Kind()).build(*this, c);
  if (w == nullptr) return;  // a timer or a menu
  widgets_[&c] = w;
  controls_[w] = &c;
  w->installEventFilter(this);
  if (auto* cb = qobject_cast<QComboBox*>(w); cb && cb->lineEdit())
    cb->lineEdit()->installEventFilter(this);
  for (Property p : {Property::Geometry, Property::Caption, Property::Text, Property::Value,
                     Property::Items, Property::ListIndex, Property::Enabled, Property::Font,
                     Property::Colors, Property::ToolTip, Property::Visible})
    mirror(c, p);
  if (Grid::Of(c) != nullptr) mirror(c, Property::Selection);
}

QWidget* FormHost::build_grid(Grid& g) {
  auto* t = new GridTable(parent_widget_for(g));
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setSelectionBehavior(QAbstractItemView::SelectItems);
  t->setWordWrap(false);
  if (g.BlockSelection) t->setSelectionMode(QAbstractItemView::ContiguousSelection);
  // The fixed cells' views take the mouse here: a click on them neither selects nor moves the
  // current cell.
  for (QTableView* v : t->FixedViews()) {
    v->viewport()->installEventFilter(this);
    grid_viewports_[v->viewport()] = &g;
  }
  connect(t, &QTableWidget::cellClicked, t, [this, &g, t](int r, int col) {
    if (mirroring_) return;
    RunShellEvent([&] { g.ClickCell(r, col); });
    // A click may have closed the window; otherwise the table shows the model's cell.
    if (WidgetOf(g) == t) mirror(g, Property::Selection);
  });
  // The user's moves of the current cell (keys, a press) and scrolls reach the model.
  connect(t, &QTableWidget::currentCellChanged, t, [this, &g](int r, int col, int, int) {
    if (mirroring_ || r < 0 || col < 0 || r >= g.Rows() || col >= g.Cols()) return;
    RunShellEvent([&] { g.UserEnteredCell(r, col); });
  });
  auto scrolled = [this, &g, t] {
    if (mirroring_) return;
    RunShellEvent([&] { g.UserScrolled(grid_top_row(g, *t), grid_left_col(g, *t)); });
  };
  connect(t->verticalScrollBar(), &QScrollBar::valueChanged, t, scrolled);
  connect(t->horizontalScrollBar(), &QScrollBar::valueChanged, t, scrolled);
  t->viewport()->installEventFilter(this);
  grid_viewports_[t->viewport()] = &g;
  mirror_grid_cells(g, *t);
  mirror_grid_colours(g, *t);
  return t;
}

QWidget* FormHost::build_status_bar(StatusBar& b) {
  auto* w = new QWidget(parent_widget_for(b));
  auto* layout = new QHBoxLayout(w);
  layout->setContentsMargins(2, 1, 2, 1);
  layout->setSpacing(2);
  return w;
}

// The grid's mouse: the cell under it first, then the button's event; the right and the
// middle button neither select nor move the current cell.
bool FormHost::grid_mouse(Grid& g, QObject* viewport, QEvent* e) {
  auto* t = qobject_cast<QTableWidget*>(WidgetOf(g));
  if (t == nullptr) return false;
  // The view under the mouse: the table, or the view of its fixed cells.
  auto* view = qobject_cast<QTableView*>(viewport->parent());
  if (view == nullptr) view = t;
  const bool fixed_view = view != t;
  if (e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonDblClick)
    return fixed_view;
  auto* me = static_cast<QMouseEvent*>(e);
  const int button = mouse_button(me->button());
  if (button == 0) return fixed_view;
  const QPoint at = me->position().toPoint();
  // Places are the grid's own, from its top-left corner.
  const QPoint p = view->viewport()->mapTo(t, at);
  const int shift = ShiftMask(me->modifiers());
  const auto x = static_cast<float>(p.x() * g.TwipsPerPixelX());
  const auto y = static_cast<float>(p.y() * g.TwipsPerPixelY());
  const int row = view->rowAt(at.y()), col = view->columnAt(at.x());
  g.SetMouseCell(row, col);
  if (e->type() == QEvent::MouseButtonPress) {
    if (fixed_view) {
      fixed_press_ = {row, col};
      t->setFocus(Qt::MouseFocusReason);
    }
    if (g.MouseDown) Events::Run([&] { g.MouseDown(button, shift, x, y); });
  } else if (fixed_view) {
    const bool clicked = button == kLeftButton && row >= 0 && col >= 0 &&
                         fixed_press_ == std::pair<int, int>{row, col};
    fixed_press_ = {-1, -1};
    if (g.MouseUp) Events::Run([&] { g.MouseUp(button, shift, x, y); });
    if (clicked && WidgetOf(g) == t) Events::Run([&] { g.ClickCell(row, col); });
  } else {
    if (button == kLeftButton) {
      // The block the drag selected: the current cell and the corner across from it.
      const QList<QTableWidgetSelectionRange> ranges = t->selectedRanges();
      const int r = t->currentRow(), c = t->currentColumn();
      if (!ranges.isEmpty() && r >= 0 && c >= 0 && r < g.Rows() && c < g.Cols()) {
        const QTableWidgetSelectionRange& s = ranges.front();
        const int rs = r == s.topRow() ? s.bottomRow() : s.topRow();
        const int cs = c == s.leftColumn() ? s.rightColumn() : s.leftColumn();
        const ScopedSet mirroring(mirroring_, true);
        if (rs >= 0 && rs < g.Rows() && cs >= 0 && cs < g.Cols()) g.SetSelection(r, c, rs, cs);
      }
    }
    if (g.MouseUp) Events::Run([&] { g.MouseUp(button, shift, x, y); });
  }
  return fixed_view || button != kLeftButton;
}

void FormHost::build_menus() {
  if (!menu_bar_) return;
  std::vector<Menu*> menus;
  for (auto& c : form_.Controls())
    if (c->Kind() == ControlKind::Menu) menus.push_back(static_cast<Menu*>(c.get()));
  auto has_children = [&](Menu* m) {
    return std::any_of(menus.begin(), menus.end(), [m](Menu* x) { return x->ParentMenu() == m; });
  };
  for (Menu* m : menus) {
    m->SetObserver(this);
    QMenu* parent_menu = nullptr;
    if (m->ParentMenu()) {
      auto it = menus_.find(m->ParentMenu());
      parent_menu = it == menus_.end() ? nullptr : qobject_cast<QMenu*>(it->second);
      if (!parent_menu) continue;
    }
    if (m->Caption() == "-" && parent_menu) {
      menus_[m] = parent_menu->addSeparator();
      continue;
    }
    if (has_children(m)) {
      QMenu* sub = parent_menu ? parent_menu->addMenu(qs(m->Caption()))
                               : menu_bar_->addMenu(qs(m->Caption()));
      // A menu title raises its Click when it opens.
      connect(sub, &QMenu::aboutToShow, sub, [m] {
        if (m->Click) RunShellEvent([m] { Events::Run(m->Click); });
      });
      menus_[m] = sub;
    } else {
      QAction* a = parent_menu ? parent_menu->addAction(qs(m->Caption()))
                               : menu_bar_->addAction(qs(m->Caption()));
      if (!m->Shortcut.empty()) a->setShortcut(QKeySequence(qs(m->Shortcut)));
      connect(a, &QAction::triggered, a, [m] {
        if (m->Click) RunShellEvent([m] { Events::Run(m->Click); });
      });
      menus_[m] = a;
    }
    mirror(*m, Property::Checked);
    mirror(*m, Property::Enabled);
    mirror(*m, Property::Visible);
  }
}

QMenu* FormHost::MenuOf(const Menu& m) const {
  const auto it = menus_.find(&m);
  return it == menus_.end() ? nullptr : qobject_cast<QMenu*>(it->second);
}

bool FormHost::PopupMenu(Menu& m, const QPoint& global) {
  QMenu* menu = MenuOf(m);
  if (!menu) return false;
  // The menu's title raises its Click first, as when it opens from the menu bar.
  if (m.Click) Events::Run(m.Click);
  menu->popup(global);
  return true;
}

void FormHost::apply_tab_order() {
  std::vector<Control*> order;
  for (auto& c : form_.Controls())
    if (WidgetOf(*c) && c->CanFocus()) order.push_back(c.get());
  std::stable_sort(order.begin(), order.end(),
                   [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
  for (size_t i = 0; i + 1 < order.size(); ++i)
    QWidget::setTabOrder(WidgetOf(*order[i]), WidgetOf(*order[i + 1]));
  for (Control* c : order)
    if (!c->TabStop()) WidgetOf(*c)->setFocusPolicy(Qt::ClickFocus);
}

void FormHost::ControlAdded(Form&, Control& c) {
  if (c.Kind() == ControlKind::Menu) return;  // menus are built with the window
  build(c);
  if (QWidget* w = WidgetOf(c)) w->show();
}

void FormHost::PropertyChanged(Control& c, Property p) {
  if (mirroring_) return;
  mirror(c, p);
}

void FormHost::mirror(Control& c, Property p) {
  // The widgets' own signals of a change shown here are not the user's.
  const ScopedSet mirroring(mirroring_, true);
  QWidget* w = WidgetOf(c);
  if (Kinds::of(c.Kind()).mirror(*this, c, w, p)) return;
  if (w != nullptr) Kinds::any(*this, c, *w, p);
}

void FormHost::FormChanged(Form& f, Property p) {
  switch (p) {
    case Property::Caption: setWindowTitle(qs(f.Caption())); break;
    case Property::Geometry:
      if (f.WindowState() == 2) showMaximized();
      else if (f.WindowState() == 1) showMinimized();
      else setGeometry(f.Left(), f.Top(), f.Width(), f.Height());
      break;
    case Property::Visible:
      if (f.Visible()) show();
      else hide();
      break;
    case Property::Focus:
      if (Control* a = f.ActiveControl())
        if (QWidget* w = WidgetOf(*a)) w->setFocus(Qt::OtherFocusReason);
      break;
    default: break;  // a form shows none of the other properties
  }
}

void FormHost::closeEvent(QCloseEvent* e) {
  if (form_gone_ || !form_.Visible()) {
    e->accept();
    return;
  }
  // A close whose handlers failed keeps the window (and the drawing) open.
  bool closed = false;
  RunShellEvent([&] { closed = form_.RequestClose(0); });
  if (closed) e->accept();
  else e->ignore();
}

bool FormHost::handle_key(Control* c, QWidget* w, QKeyEvent* e, bool press) {
  int vk = VirtualKey(e->key(), e->modifiers());
  int shift = ShiftMask(e->modifiers());
  if (vk == kKeyTab && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    // Tab moves the focus (multi-line boxes included, as in the program's windows).
    if (press && (qobject_cast<QPlainTextEdit*>(w))) {
      focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
      return true;
    }
    return false;
  }
  bool is_arrow = vk >= kKeyLeft && vk <= kKeyDown;
  bool on_button = qobject_cast<QAbstractButton*>(w) != nullptr;
  if (!press) {
    int left = vk ? form_.DispatchKeyUp(vk, shift, e->isAutoRepeat()) : 0;
    return left == 0 || (is_arrow && on_button);
  }
  if (vk) {
    int left = form_.DispatchKeyDown(vk, shift);
    if (left == 0) return true;
  }
  // The character of the key, as KeyPress sees it.
  int ascii = 0;
  QString text = e->text();
  if (vk == kKeyReturn) ascii = 13;
  else if (vk == kKeyEscape) ascii = 27;
  else if (vk == kKeyBack) ascii = 8;
  else if (!text.isEmpty()) ascii = text.at(0).unicode();
  if (ascii) {
    int left = form_.DispatchKeyPress(ascii);
    if (left == 0) return true;
    if (left != ascii && left >= 32) {
      // The handler replaced the character: type the replacement instead.
      QString rep(QChar(static_cast<char16_t>(left)));
      if (auto* le = qobject_cast<QLineEdit*>(w)) {
        le->insert(rep);
        if (c && c->Kind() == ControlKind::TextBox)
          static_cast<TextBox*>(c)->UserEdited(us(le->text()),
                                               char_index(le->text(), le->cursorPosition()));
        return true;
      }
      if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
        pe->insertPlainText(rep);
        return true;
      }
    }
  }
  // Arrow keys never move the focus between buttons.
  if (is_arrow && on_button) return true;
  return false;
}

bool FormHost::eventFilter(QObject* watched, QEvent* e) {
  if (form_gone_) return false;
  // A key whose handling failed is not typed into the box as well.
  bool handled = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease;
  RunShellEvent([&] { handled = filter_event(watched, e); });
  return handled;
}

bool FormHost::filter_event(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
      e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonDblClick) {
    const auto it = grid_viewports_.find(watched);
    if (it != grid_viewports_.end()) return grid_mouse(*it->second, watched, e);
  }
  switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto* w = qobject_cast<QWidget*>(watched);
      Control* c = control_of(watched);
      if (!w) return false;
      // A key is handled once, where it arrives: at the focused widget, or at the window when
      // nothing in it has the focus. Keys passed on to parents are not dispatched again.
      QWidget* focused = QApplication::focusWidget();
      if (focused ? watched != focused : watched != this) return false;
      return handle_key(c, w, static_cast<QKeyEvent*>(e), e->type() == QEvent::KeyPress);
    }
    case QEvent::ShortcutOverride: {
      // Keys the form previews are not taken by menu shortcuts first.
      return false;
    }
    case QEvent::FocusIn: {
      auto* fe = static_cast<QFocusEvent*>(e);
      // The window's return gives the focus back to where it was, no move of the program's; but
      // a window activated by a press on one of its controls gives it to the control pressed.
      const bool pressed = fe->reason() == Qt::ActiveWindowFocusReason &&
                           QGuiApplication::mouseButtons() != Qt::NoButton;
      if ((fe->reason() == Qt::ActiveWindowFocusReason && !pressed) ||
          fe->reason() == Qt::PopupFocusReason)
        return false;
      if (Control* c = control_of(watched)) form_.UserFocus(c);
      return false;
    }
    case QEvent::Wheel: {
      auto* we = static_cast<QWheelEvent*>(e);
      if (we == last_wheel_ && we->timestamp() == last_wheel_time_) return false;
      last_wheel_ = we;
      last_wheel_time_ = we->timestamp();
      if (form_.MouseWheel) {
        auto* w = qobject_cast<QWidget*>(watched);
        QPoint pos = w ? w->mapTo(this, we->position().toPoint()) : we->position().toPoint();
        pos = client_->mapFrom(this, pos);
        int delta = we->angleDelta().y();
        int shift = ShiftMask(we->modifiers());
        Events::Run([&] { form_.MouseWheel(delta, shift, pos.x(), pos.y()); });
      }
      return false;
    }
    case QEvent::MouseButtonPress: {
      // A press on the form itself, beside its controls (the right button's pop-up menu).
      if (watched != client_ || !form_.MouseDown) return false;
      auto* me = static_cast<QMouseEvent*>(e);
      const int button = mouse_button(me->button());
      if (button == 0) return false;
      const int shift = ShiftMask(me->modifiers());
      const auto x = static_cast<float>(me->position().x());
      const auto y = static_cast<float>(me->position().y());
      Events::Run([&] { form_.MouseDown(button, shift, x, y); });
      return false;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
      // Labels, frames and the form itself raise Click (their widgets have no click of their own).
      auto* me = static_cast<QMouseEvent*>(e);
      if (me->button() != Qt::LeftButton) return false;
      bool dbl = e->type() == QEvent::MouseButtonDblClick;
      if (watched == client_) {
        const Handler& h = dbl ? form_.DblClick : form_.Click;
        if (h) Events::Run(h);
        return false;
      }
      auto it = controls_.find(watched);
      if (it == controls_.end()) return false;
      Control* c = it->second;
      if (c->Kind() == ControlKind::Label || c->Kind() == ControlKind::Frame) {
        const Handler& h = dbl ? c->DblClick : c->Click;
        if (h && c->Enabled()) Events::Run(h);
      } else if (dbl && c->DblClick) {
        Events::Run(c->DblClick);
      }
      return false;
    }
    case QEvent::Resize:
      if (watched == client_) form_.ClientResized(client_->width(), client_->height());
      return false;
    case QEvent::WindowActivate:
      if (watched == this && form_.Activate) Events::Run(form_.Activate);
      return false;
    default: return false;
  }
}

}  // namespace vn::qt
