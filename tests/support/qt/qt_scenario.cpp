#include "support/qt/qt_scenario.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>

#include "state/form1.h"
#include "app/main_form.h"

namespace vn::test {

namespace {

Qt::KeyboardModifiers modifiers_of(int shift) {
  Qt::KeyboardModifiers m;
  if (shift & kShiftMask) m |= Qt::ShiftModifier;
  if (shift & kCtrlMask) m |= Qt::ControlModifier;
  if (shift & kAltMask) m |= Qt::AltModifier;
  return m;
}

Qt::MouseButton qt_button(int button) {
  switch (button) {
    case kRightButton: return Qt::RightButton;
    case kMiddleButton: return Qt::MiddleButton;
    default: return Qt::LeftButton;
  }
}

Qt::MouseButtons qt_buttons(int buttons) {
  Qt::MouseButtons b;
  if (buttons & kLeftButton) b |= Qt::LeftButton;
  if (buttons & kRightButton) b |= Qt::RightButton;
  if (buttons & kMiddleButton) b |= Qt::MiddleButton;
  return b;
}

// The Qt key the host turns into a virtual key code (the host's own table, read backwards).
Qt::Key qt_key(int key_code) {
  static const Qt::Key named[] = {
      Qt::Key_Backspace, Qt::Key_Tab,    Qt::Key_Return, Qt::Key_Shift,  Qt::Key_Control,
      Qt::Key_Alt,       Qt::Key_Escape, Qt::Key_Space,  Qt::Key_PageUp, Qt::Key_PageDown,
      Qt::Key_End,       Qt::Key_Home,   Qt::Key_Left,   Qt::Key_Up,     Qt::Key_Right,
      Qt::Key_Down,      Qt::Key_Insert, Qt::Key_Delete};
  for (Qt::Key k : named)
    if (qt::VirtualKey(k, {}) == key_code) return k;
  if (key_code >= kKeyF1 && key_code < kKeyF1 + 24)
    return static_cast<Qt::Key>(Qt::Key_F1 + (key_code - kKeyF1));
  if ((key_code >= '0' && key_code <= '9') || (key_code >= 'A' && key_code <= 'Z'))
    return static_cast<Qt::Key>(key_code);
  ADD_FAILURE() << "no Qt key for the key code " << key_code;
  return Qt::Key_unknown;
}

QMessageBox::StandardButton standard_button(int answer) {
  switch (answer) {
    case kIdOk: return QMessageBox::Ok;
    case kIdCancel: return QMessageBox::Cancel;
    case kIdAbort: return QMessageBox::Abort;
    case kIdRetry: return QMessageBox::Retry;
    case kIdIgnore: return QMessageBox::Ignore;
    case kIdYes: return QMessageBox::Yes;
    case kIdNo: return QMessageBox::No;
    default: return QMessageBox::NoButton;
  }
}

// Ends a box nobody answers as Escape would, or by its No (a Yes/No box cannot be closed).
void dismiss(QMessageBox& box) {
  QAbstractButton* b = box.escapeButton();
  if (b == nullptr) b = box.button(QMessageBox::Cancel);
  if (b == nullptr) b = box.button(QMessageBox::No);
  if (b == nullptr && !box.buttons().isEmpty()) b = box.buttons().back();
  if (b != nullptr) b->click();
  else box.close();
}

}  // namespace

QAction* ActionNamed(const QList<QAction*>& actions, const QString& text) {
  for (QAction* a : actions)
    if (a->text() == text) return a;
  return nullptr;
}

void ResumeApplication() {
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

QtScenario::QtScenario() : Scenario(Hosted{}) {
  // An earlier scenario of the same test may have closed its window.
  ResumeApplication();
  // The platform comes first: the window's picture boxes take its surfaces when they are made.
  qt::InstallQtPlatform();
  qt_ui = std::make_unique<qt::QtUi>("Vornel");
  splash = std::make_unique<SplashForm>();
  f = std::make_unique<Form1>();
  f->ui = qt_ui.get();
  WireMainForm(*f);
  Form1* main = f.get();
  qt::QtUi* u = qt_ui.get();
  f->MeasureClient = [u, main] {
    qt::FormHost& h = u->HostOf(main->form);
    h.resize(main->form.Width(), main->form.Height());
    if (h.layout()) h.layout()->activate();
    main->form.ClientResized(h.client()->width(), h.client()->height());
  };
  RunStartSequence(*qt_ui, *splash, *f);
  QApplication::processEvents();
  host = &qt_ui->HostOf(f->form);
  host->activateWindow();
  started_ = QTest::qWaitForWindowExposed(host);
  QApplication::setActiveWindow(host);
  QTest::qWait(10);
  // From here on no step may stop in a box nobody answers.
  QObject::connect(&guard_, &QTimer::timeout, [this] { watch_modal(); });
  guard_.start(50);
}

QtScenario::~QtScenario() {
  f->form.RequestClose();
  QApplication::processEvents();
  guard_.stop();
  for (const Answer& a : answers_)
    ADD_FAILURE() << "the expected message box was not shown"
                  << (a.contains.empty() ? "" : " (" + a.contains + ")");
  // The window goes before the host that shows it.
  f.reset();
}

void QtScenario::watch_modal() {
  QWidget* m = QApplication::activeModalWidget();
  if (m == nullptr) return;
  auto* box = qobject_cast<QMessageBox*>(m);
  if (box == nullptr) {
    if (on_modal_window && on_modal_window(m)) return;
    ADD_FAILURE() << "unexpected modal window: " << m->metaObject()->className();
    m->close();
    return;
  }
  ShownMessage shown{box->text().toStdString(), 0, box->windowTitle().toStdString(), 0};
  if (answers_.empty()) {
    ADD_FAILURE() << "unexpected message box: " << shown.prompt;
    shown_.push_back(shown);
    dismiss(*box);
    return;
  }
  const Answer a = answers_.front();
  answers_.pop_front();
  if (!a.contains.empty() && shown.prompt.find(a.contains) == std::string::npos)
    ADD_FAILURE() << "message box \"" << shown.prompt << "\" does not contain \"" << a.contains
                  << "\"";
  shown.answer = a.answer;
  shown_.push_back(shown);
  QAbstractButton* b = box->button(standard_button(a.answer));
  if (b == nullptr) {
    ADD_FAILURE() << "message box \"" << shown.prompt << "\" has no button for the answer "
                  << a.answer;
    dismiss(*box);
    return;
  }
  b->click();
}

QWidget* QtScenario::widget(Control* c) const { return c ? host->WidgetOf(*c) : nullptr; }

QWidget* QtScenario::canvas_widget() const {
  QWidget* w = widget(f->Picmain);
  if (w == nullptr) ADD_FAILURE() << "the window has no canvas widget";
  return w;
}

QPoint QtScenario::canvas_point(double x, double y) const {
  const CanvasPixel p = pixel(x, y);
  const int inset = f->Picmain->BorderStyle() ? 2 : 0;
  return QPoint(p.x + inset, p.y + inset);
}

void QtScenario::focus(Control* c) {
  ASSERT_NE(c, nullptr);
  Events::Run([&] { f->form.SetFocus(*c); });
  Events::Drain();
  QApplication::processEvents();
  QWidget* w = widget(c);
  if (w != nullptr && QApplication::focusWidget() != w) w->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
}

void QtScenario::press(Control* c) {
  ASSERT_NE(c, nullptr);
  QWidget* w = widget(c);
  if (w == nullptr) {
    // Menu items have no widget of their own: their click runs as the menu bar runs it.
    Scenario::press(c);
    QApplication::processEvents();
    return;
  }
  if (!w->isVisible() || !w->isEnabled()) {
    ADD_FAILURE() << c->Name() << " is hidden or disabled: a user cannot press it";
    return;
  }
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
  QApplication::processEvents();
}

void QtScenario::click(double x, double y, int button, int shift) {
  QWidget* canvas = canvas_widget();
  if (canvas == nullptr) return;
  const Qt::KeyboardModifiers mods = modifiers_of(shift);
  QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : host;
  if (shift & kShiftMask) QTest::keyPress(keys, Qt::Key_Shift, mods);
  if (shift & kCtrlMask) QTest::keyPress(keys, Qt::Key_Control, mods);
  QApplication::processEvents();
  QTest::mouseClick(canvas, qt_button(button), mods, canvas_point(x, y));
  QApplication::processEvents();
  if (shift & kCtrlMask) QTest::keyRelease(keys, Qt::Key_Control, mods & ~Qt::ControlModifier);
  if (shift & kShiftMask) QTest::keyRelease(keys, Qt::Key_Shift, Qt::NoModifier);
  QApplication::processEvents();
}

void QtScenario::mouse_down(double x, double y, int button, int shift) {
  if (QWidget* canvas = canvas_widget())
    QTest::mousePress(canvas, qt_button(button), modifiers_of(shift), canvas_point(x, y));
  QApplication::processEvents();
}

void QtScenario::mouse_up(double x, double y, int button, int shift) {
  if (QWidget* canvas = canvas_widget())
    QTest::mouseRelease(canvas, qt_button(button), modifiers_of(shift), canvas_point(x, y));
  QApplication::processEvents();
}

void QtScenario::move(double x, double y, int buttons, int shift) {
  QWidget* canvas = canvas_widget();
  if (canvas == nullptr) return;
  const QPointF at(canvas_point(x, y));
  QMouseEvent e(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, qt_buttons(buttons),
                modifiers_of(shift));
  QApplication::sendEvent(canvas, &e);
  QApplication::processEvents();
}

void QtScenario::type(TextBox* box, const std::string& text) {
  ASSERT_NE(box, nullptr);
  focus(box);
  QWidget* w = widget(box);
  ASSERT_NE(w, nullptr) << box->Name() << " has no widget";
  if (!w->isVisible() || !w->isEnabled()) {
    ADD_FAILURE() << box->Name() << " is hidden or disabled: a user cannot type into it";
    return;
  }
  if (auto* line = qobject_cast<QLineEdit*>(w)) line->selectAll();
  QTest::keyClicks(w, QString::fromStdString(text));
  QApplication::processEvents();
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Return);
  QApplication::processEvents();
}

void QtScenario::key(int key_code, int shift) {
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : host;
  QTest::keyClick(target, qt_key(key_code), modifiers_of(shift));
  QApplication::processEvents();
}

void QtScenario::answer(int answer, const std::string& contains) {
  answers_.push_back({answer, contains});
}

}  // namespace vn::test
