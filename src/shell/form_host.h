// The one generic Qt host of the program's windows: builds a widget for every control model of a
// form, places it at the model's geometry, mirrors property changes from the model and forwards
// the user's actions (clicks, focus, keys, mouse, wheel, timer ticks, closing) as events.
#pragma once

#include <QWidget>

#include <functional>
#include <map>
#include <set>

#include "platform/controls.h"

class QMenu;
class QMenuBar;
class QTimer;

namespace vn {
class Grid;
class StatusBar;
}

namespace vn::qt {

// Virtual key code and shift mask of a Qt key event (0 when the key has no code).
int VirtualKey(int qt_key, Qt::KeyboardModifiers mods);
int ShiftMask(Qt::KeyboardModifiers mods);

// The widget of a picture box: paints the screen image of its Qt surface and forwards the mouse.
class PictureWidget : public QWidget {
 public:
  PictureWidget(PictureBox& box, QWidget* parent);
  ~PictureWidget() override;
  PictureBox& box() { return box_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  QPoint client_point(const QPointF& p) const;
  PictureBox& box_;
};

class FormHost : public QWidget, public FormObserver, public ControlObserver {
 public:
  explicit FormHost(Form& form, QWidget* parent = nullptr);
  ~FormHost() override;

  Form& form() { return form_; }
  // The widget built for a control (null for timers and menus).
  QWidget* WidgetOf(const Control& c) const;
  // The area below the menu bar where the controls sit.
  QWidget* client() const { return client_; }
  QMenuBar* menuBar() const { return menu_bar_; }
  // The Qt menu built for a menu control that holds items (null for an item or a stranger).
  QMenu* MenuOf(const Menu& m) const;
  // Pops up the items of menu m at a screen point; false when m holds no items here.
  bool PopupMenu(Menu& m, const QPoint& global);

  void FormChanged(Form& f, Property p) override;
  void ControlAdded(Form& f, Control& c) override;
  void PropertyChanged(Control& c, Property p) override;
  void FormDestroyed(Form& f) override;
  // Called when the form was destroyed and the host has let go of it.
  std::function<void(FormHost*)> on_form_destroyed;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  struct Kinds;  // each control kind's build and mirror
  void build(Control& c);
  QWidget* build_grid(Grid& g);
  QWidget* build_status_bar(StatusBar& b);
  bool grid_mouse(Grid& g, QObject* viewport, QEvent* e);
  void build_menus();
  void mirror(Control& c, Property p);
  void apply_tab_order();
  QWidget* parent_widget_for(Control& c);
  Control* control_of(QObject* o) const;
  bool handle_key(Control* c, QWidget* w, QKeyEvent* e, bool press);
  bool filter_event(QObject* watched, QEvent* e);

  Form& form_;
  QMenuBar* menu_bar_ = nullptr;
  QWidget* client_ = nullptr;
  std::map<const Control*, QWidget*> widgets_;
  std::map<const QObject*, Control*> controls_;
  std::map<const Control*, QTimer*> timers_;
  std::map<const Control*, QObject*> menus_;  // QMenu or QAction
  std::map<const QObject*, Grid*> grid_viewports_;
  std::set<const Grid*> stale_grids_;  // hidden while filled: mirrored when shown
  std::pair<int, int> fixed_press_{-1, -1};  // the fixed cell the left button went down on
  bool mirroring_ = false;
  bool form_gone_ = false;
  const void* last_wheel_ = nullptr;
  unsigned long last_wheel_time_ = 0;
};

}  // namespace vn::qt
