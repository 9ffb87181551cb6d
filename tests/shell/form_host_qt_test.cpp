// The generic Qt host on the offscreen platform: a sample form with a button, an option group,
// a text box and a picture box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QListView>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "shell/form_host.h"
#include "shell/qt_surface.h"
#include "shell/qt_ui.h"
#include "support/temp_home.h"

namespace vn::qt::form_host_qt_test {
namespace {

struct Sample {
  Form form{"Form1"};
  TextBox* box;
  CommandButton* button;
  Frame* frame;
  OptionButton* opt0;
  OptionButton* opt1;
  PictureBox* pic;
  std::vector<std::string> log;
  int clicks = 0;

  Sample() {
    InstallQtPlatform();
    form.SetCaption("VN308");
    form.Move(0, 0, 640, 480);
    box = &form.Add<TextBox>("Textx");
    box->Move(10, 10, 120, 24);
    box->SetTabIndex(0);
    button = &form.Add<CommandButton>("cmdGo");
    button->Move(140, 10, 90, 28);
    button->SetCaption("実行(&G)");
    button->SetTabIndex(1);
    frame = &form.Add<Frame>("Frame1");
    frame->Move(10, 60, 220, 90);
    frame->SetCaption("線種");
    opt0 = &form.Add<OptionButton>("Opt", 0);
    opt0->SetContainer(frame);
    opt0->Move(8, 20, 100, 24);
    opt0->SetCaption("実線");
    opt0->SetTabIndex(2);
    opt1 = &form.Add<OptionButton>("Opt", 1);
    opt1->SetContainer(frame);
    opt1->Move(8, 50, 100, 24);
    opt1->SetCaption("破線");
    opt1->SetTabIndex(3);
    pic = &form.Add<PictureBox>("Picmain");
    pic->Move(250, 10, 301, 201);
    pic->SetTabIndex(4);
    pic->surface().Scale(-150, 100, 150, -100);
    button->Click = [this] {
      ++clicks;
      log.push_back("click");
    };
    button->GotFocus = [this] { log.push_back("button got"); };
    box->GotFocus = [this] { log.push_back("box got"); };
    box->LostFocus = [this] { log.push_back("box lost"); };
  }
};

class FormHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::make_unique<FormHost>(s.form);
    s.form.SetVisible(true);
    host->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    QApplication::setActiveWindow(host.get());
    QTest::qWait(10);
  }
  void TearDown() override { host.reset(); }
  QWidget* w(Control* c) { return host->WidgetOf(*c); }
  Sample s;
  std::unique_ptr<FormHost> host;
};

TEST_F(FormHostTest, WidgetsSitAtTheModelGeometry) {
  EXPECT_EQ(w(s.box)->geometry(), QRect(10, 10, 120, 24));
  EXPECT_EQ(w(s.button)->geometry(), QRect(140, 10, 90, 28));
  EXPECT_EQ(w(s.pic)->geometry(), QRect(250, 10, 301, 201));
  // Options sit inside their frame, in the frame's coordinates.
  EXPECT_EQ(w(s.opt1)->parentWidget(), w(s.frame));
  EXPECT_EQ(w(s.opt1)->geometry(), QRect(8, 50, 100, 24));
  EXPECT_EQ(static_cast<QAbstractButton*>(w(s.button))->text(), "実行(&G)");
  EXPECT_EQ(static_cast<QGroupBox*>(w(s.frame))->title(), "線種");
  EXPECT_EQ(host->windowTitle(), "VN308");
}

TEST_F(FormHostTest, AClickOnTheButtonRunsItsHandlerOnce) {
  QTest::mouseClick(w(s.button), Qt::LeftButton);
  EXPECT_EQ(s.clicks, 1);
  // The click gave the button the focus first, as the model records it.
  EXPECT_TRUE(s.button->HasFocus());
  EXPECT_EQ(s.log, (std::vector<std::string>{"button got", "click"}));
}

TEST_F(FormHostTest, TabOntoTheButtonRaisesGotFocusOnce) {
  s.box->SetFocus();
  EXPECT_EQ(QApplication::focusWidget(), w(s.box));
  s.log.clear();
  QTest::keyClick(w(s.box), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w(s.button));
  EXPECT_TRUE(s.button->HasFocus());
  EXPECT_EQ(s.log, (std::vector<std::string>{"box lost", "button got"}));
}

TEST_F(FormHostTest, FocusMovedByAHandlerRaisesGotFocusOnceAfterTheHandlerReturned) {
  s.box->SetFocus();
  s.log.clear();
  s.box->KeyPress = [this](int& k) {
    if (k != 13) return;
    k = 0;
    s.button->SetFocus();
    s.log.push_back("handler end");
  };
  QTest::keyClick(w(s.box), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w(s.button));
  EXPECT_EQ(s.log, (std::vector<std::string>{"handler end", "box lost", "button got"}));
}

TEST_F(FormHostTest, TypingUpdatesTheModelAndModelChangesShow) {
  int changes = 0;
  s.box->Change = [&] { ++changes; };
  s.box->SetFocus();
  QTest::keyClicks(w(s.box), "12.5");
  EXPECT_EQ(s.box->Text(), "12.5");
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(s.box->SelStart(), 4);
  // A key hook may swallow a key or type another one instead.
  s.box->KeyPress = [](int& k) {
    if (k == 'a') k = 0;
    if (k == 'x') k = '*';
  };
  QTest::keyClicks(w(s.box), "ax");
  EXPECT_EQ(s.box->Text(), "12.5*");
  EXPECT_EQ(static_cast<QLineEdit*>(w(s.box))->text(), "12.5*");

  s.box->SetText("寸法");
  s.box->SelectAll();
  auto* le = static_cast<QLineEdit*>(w(s.box));
  EXPECT_EQ(le->text(), "寸法");
  EXPECT_EQ(le->selectedText(), "寸法");
  s.button->SetCaption("全体");
  EXPECT_EQ(static_cast<QAbstractButton*>(w(s.button))->text(), "全体");
  s.opt1->SetValue(true);
  EXPECT_TRUE(static_cast<QAbstractButton*>(w(s.opt1))->isChecked());
  s.opt0->SetValue(true);
  EXPECT_FALSE(static_cast<QAbstractButton*>(w(s.opt1))->isChecked());
  s.button->SetVisible(false);
  EXPECT_FALSE(w(s.button)->isVisible());
  s.box->Move(20, 30, 100, 22);
  EXPECT_EQ(w(s.box)->geometry(), QRect(20, 30, 100, 22));
}

// A change the host mirrors can fail half-way: here the picture box's repaint, run as its new
// place is shown, throws. The host must not stay deaf afterwards: the user's next edit reaches
// the model, and the model's next change shows.
TEST_F(FormHostTest, AMirroredChangeThatFailsLeavesTheNextEditReachingTheModel) {
  s.pic->Paint = [] { throw std::logic_error("repaint failed"); };
  EXPECT_THROW(s.pic->Move(250, 20, 301, 201), std::logic_error);
  s.pic->Paint = nullptr;
  EXPECT_EQ(w(s.pic)->geometry(), QRect(250, 20, 301, 201));

  s.box->SetFocus();
  QTest::keyClicks(w(s.box), "7");
  EXPECT_EQ(s.box->Text(), "7");
  s.box->SetText("12");
  EXPECT_EQ(static_cast<QLineEdit*>(w(s.box))->text(), "12");
}

TEST_F(FormHostTest, OptionClicksAreExclusiveAndArrowKeysDoNotMoveTheFocus) {
  int got = 0;
  s.opt1->GotFocus = [&] { ++got; };
  QTest::mouseClick(w(s.opt0), Qt::LeftButton, {}, QPoint(8, 12));
  EXPECT_TRUE(s.opt0->Value());
  EXPECT_TRUE(s.opt0->HasFocus());
  int keys = 0;
  s.opt0->KeyDown = [&](int& k, int) { keys += k == kKeyDown; };
  QTest::keyClick(w(s.opt0), Qt::Key_Down);
  QTest::keyClick(w(s.opt0), Qt::Key_Right);
  EXPECT_EQ(keys, 1);  // the key still reaches the handlers
  EXPECT_EQ(QApplication::focusWidget(), w(s.opt0));
  EXPECT_EQ(got, 0);
  EXPECT_FALSE(s.opt1->Value());
  QTest::mouseClick(w(s.opt1), Qt::LeftButton, {}, QPoint(8, 12));
  QTest::mouseClick(w(s.opt1), Qt::LeftButton, {},
                    QPoint(8, 12));  // clicking the chosen one keeps it chosen
  EXPECT_TRUE(s.opt1->Value());
  EXPECT_FALSE(s.opt0->Value());
  EXPECT_TRUE(static_cast<QAbstractButton*>(w(s.opt1))->isChecked());
  EXPECT_FALSE(static_cast<QAbstractButton*>(w(s.opt0))->isChecked());
}

TEST_F(FormHostTest, KeyPreviewGivesTheFormTheKeyFirst) {
  std::vector<std::string> seen;
  s.form.KeyPreview = true;
  s.form.KeyDown = [&](int& k, int shift) {
    seen.push_back("form " + std::to_string(k) + "/" + std::to_string(shift));
    if (k == kKeyEscape) k = 0;
  };
  s.box->KeyDown = [&](int& k, int) { seen.push_back("box " + std::to_string(k)); };
  s.box->SetFocus();
  QTest::keyClick(w(s.box), Qt::Key_F2, Qt::ShiftModifier);
  QTest::keyClick(w(s.box), Qt::Key_Escape);
  // The shift key itself comes first, as a key of its own.
  EXPECT_EQ(seen, (std::vector<std::string>{"form 16/1", "box 16", "form 113/1", "box 113",
                                            "form 27/0"}));
}

TEST_F(FormHostTest, PictureBoxMouseAndWheelCarryCoordinates) {
  float x = 0, y = 0;
  int button = 0, shift = -1;
  s.pic->MouseDown = [&](int b, int sh, float px, float py) {
    button = b;
    shift = sh;
    x = px;
    y = py;
  };
  // A mouse's back and forward buttons are none of the program's three: no press, no release.
  int ups = 0;
  s.pic->MouseUp = [&](int, int, float, float) { ++ups; };
  for (Qt::MouseButton side : {Qt::BackButton, Qt::ForwardButton}) {
    QTest::mouseClick(w(s.pic), side, {}, QPoint(20, 20));
    EXPECT_EQ(shift, -1) << side;
    EXPECT_EQ(ups, 0) << side;
  }
  QTest::mouseClick(w(s.pic), Qt::MiddleButton, Qt::ShiftModifier, QPoint(150, 50));
  EXPECT_EQ(button, kMiddleButton);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(shift, kShiftMask);
  EXPECT_NEAR(x, -150 + 150 * 300.0 / 301, 1e-4);
  EXPECT_NEAR(y, 100 - 50 * 200.0 / 201, 1e-4);
  // Drawing shows in the widget's image.
  auto* surface = dynamic_cast<QtSurface*>(&s.pic->surface());
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->ClientWidth(), 301);
  int wheel = 0;
  s.form.MouseWheel = [&](int delta, int, int, int) { wheel += delta; };
  QWheelEvent we(QPointF(100, 100), w(s.pic)->mapToGlobal(QPointF(100, 100)), QPoint(),
                 QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w(s.pic), &we);
  EXPECT_EQ(wheel, -120);
}

TEST(FormHostKeys, EachModifierGivesItsOwnBitAndTheyAdd) {
  const struct {
    Qt::KeyboardModifiers mods;
    int mask;
  } cases[] = {
      {Qt::NoModifier, 0},
      {Qt::ShiftModifier, kShiftMask},
      {Qt::ControlModifier, kCtrlMask},
      {Qt::AltModifier, kAltMask},
      {Qt::ShiftModifier | Qt::AltModifier, kShiftMask | kAltMask},
      {Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier,
       kShiftMask | kCtrlMask | kAltMask},
      {Qt::MetaModifier, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ShiftMask(c.mods), c.mask) << c.mods.toInt();
}

TEST_F(FormHostTest, TimersTickAndCloseCanBeCancelled) {
  auto& t = s.form.Add<Timer>("Timer2");
  int ticks = 0;
  t.OnTimer = [&] {
    ++ticks;
    t.SetEnabled(false);  // one-shot
  };
  t.SetInterval(10);
  QTest::qWait(80);
  EXPECT_EQ(ticks, 1);
  int asked = 0;
  s.form.QueryUnload = [&](int& cancel, int mode) {
    ++asked;
    cancel = 1;
  };
  host->close();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(host->isVisible());
  s.form.QueryUnload = nullptr;
  host->close();
  EXPECT_FALSE(host->isVisible());
  EXPECT_FALSE(s.form.Visible());
}

TEST(QtUi, ModalFormsRunUntilTheyAreHidden) {
  InstallQtPlatform();
  QtUi ui;
  Form dialog("Form2");
  dialog.Move(100, 100, 300, 200);
  auto& ok = dialog.Add<CommandButton>("cmdOK");
  ok.Move(10, 10, 80, 28);
  int loads = 0;
  dialog.Load = [&] { ++loads; };
  ok.Click = [&] { ui.Hide(dialog); };
  QTimer::singleShot(50,
                     [&] { QTest::mouseClick(ui.HostOf(dialog).WidgetOf(ok), Qt::LeftButton); });
  ui.ShowModal(dialog);
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(dialog.Visible());
  // Clipboard image round trip.
  Image im;
  im.width = 2;
  im.height = 1;
  im.pixels = {0x0000FF, 0x00FF00};
  EXPECT_TRUE(ui.SetClipboardImage(im));
  EXPECT_TRUE(ui.ClipboardHasImage());
  Image back;
  ASSERT_TRUE(ui.GetClipboardImage(back));
  EXPECT_EQ(back, im);
  ui.ClearClipboard();
  Image none;
  none.width = 7;
  EXPECT_FALSE(ui.GetClipboardImage(none));
  EXPECT_EQ(none.width, 7);  // left alone
}

TEST(QtUi, ASplashClosesOnAKeyOrAClickOnItsFrame) {
  InstallQtPlatform();
  QtUi ui;
  Form splash("frmSplash");
  splash.BorderStyle = 0;
  splash.ShowInTaskbar = false;
  splash.StartUpPosition = 2;
  splash.KeyPreview = true;
  splash.Move(0, 0, 400, 300);
  auto& frame = splash.Add<Frame>("Frame1");
  frame.Move(0, 0, 400, 300);
  auto& title = splash.Add<Label>("lblProductName");
  title.SetContainer(&frame);
  title.Move(20, 20, 300, 30);
  title.SetCaption("VN308");
  int closes = 0;
  splash.KeyPress = [&](int&) { ++closes; };
  frame.Click = [&] { ++closes; };
  ui.Show(splash);
  FormHost& host = ui.HostOf(splash);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  EXPECT_TRUE(host.windowFlags() & Qt::FramelessWindowHint);
  QTest::mouseClick(host.WidgetOf(frame), Qt::LeftButton, {}, QPoint(200, 200));
  EXPECT_EQ(closes, 1);
  QApplication::setActiveWindow(&host);
  QTest::keyClick(&host, Qt::Key_A);
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(static_cast<QLabel*>(host.WidgetOf(title))->text(), "VN308");
}

TEST(QtUi, TheOpenDialogCallsThePreviewHookWithTheSelectedFile) {
  InstallQtPlatform();
  test::TempHome home;
  const std::string path = (home.path() / "部品1.bhn").string();
  std::ofstream(path) << "x";
  QtUi ui;
  Form main("Form1");
  auto& preview_box = main.Add<PictureBox>("Picture2");
  preview_box.SetVisible(false);
  std::vector<std::string> previewed;
  FileDialogRequest r;
  r.title = "部品呼出";
  r.folder = home.path().string();
  r.filters = ParseFilter("部品ファイル(*.bhn)/*.bhn");
  r.preview = [&](const std::string& p) { previewed.push_back(p); };
  r.preview_box = &preview_box;
  // Drives the dialog: wait for it and for its folder listing, select the file, then accept.
  bool saw_dialog = false;
  int stage = 0, ticks = 0;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    ++ticks;
    QFileDialog* d = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<QFileDialog*>(w); f && f->isVisible()) d = f;
    if (!d) return;
    saw_dialog = true;
    auto* list = d->findChild<QListView*>("listView");
    if (!list || !list->model() || !list->selectionModel()) return;
    // Click the file in the listing, as the user does (once the folder has been read).
    QModelIndex file;
    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
      QModelIndex i = list->model()->index(row, 0, list->rootIndex());
      if (i.data().toString() == QString::fromUtf8("部品1.bhn")) file = i;
    }
    if (stage == 0 && file.isValid()) {
      list->setCurrentIndex(file);
      stage = 1;
    } else if (stage == 1 && !previewed.empty()) {
      poll.stop();
      QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
    } else if (ticks > 150) {
      poll.stop();
      ADD_FAILURE() << "the dialog did not show the file (stage " << stage << ")";
      QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
    }
  });
  poll.start(20);
  std::string chosen = ui.OpenFile(r);
  EXPECT_TRUE(saw_dialog);
  EXPECT_EQ(chosen, path);
  ASSERT_FALSE(previewed.empty());
  EXPECT_EQ(previewed.back(), path);
  EXPECT_EQ(preview_box.Width(), 320);
  EXPECT_EQ(preview_box.Height(), 240);
}

TEST(FormHostMenus, MenusAreBuiltFromTheirItemsAndMirrorTheModel) {
  InstallQtPlatform();
  Form f("Form1");
  auto& file = f.Add<Menu>("mnuF");
  file.SetCaption("ファイル(&F)");
  auto& open = f.Add<Menu>("mnuOpen");
  open.SetCaption("開く(&O)...");
  open.SetParentMenu(&file);
  auto& sep = f.Add<Menu>("mnuSep");
  sep.SetCaption("-");
  sep.SetParentMenu(&file);
  auto& machine = f.Add<Menu>("mnuMitubisi");
  machine.SetCaption("三菱");
  machine.SetParentMenu(&file);
  int opened = 0, file_clicks = 0;
  open.Click = [&] { ++opened; };
  file.Click = [&] { ++file_clicks; };
  FormHost host(f);
  ASSERT_NE(host.menuBar(), nullptr);
  auto top = host.menuBar()->actions();
  ASSERT_EQ(top.size(), 1);
  EXPECT_EQ(top[0]->text(), "ファイル(&F)");
  QMenu* menu = top[0]->menu();
  ASSERT_NE(menu, nullptr);
  auto items = menu->actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_TRUE(items[1]->isSeparator());
  emit menu->aboutToShow();
  items[0]->trigger();
  EXPECT_EQ(file_clicks, 1);
  EXPECT_EQ(opened, 1);
  machine.SetChecked(true);
  machine.SetCaption("●三菱");
  EXPECT_TRUE(items[2]->isChecked());
  EXPECT_EQ(items[2]->text(), "●三菱");
  open.SetEnabled(false);
  EXPECT_FALSE(items[0]->isEnabled());
  machine.SetVisible(false);
  EXPECT_FALSE(items[2]->isVisible());
}

}  // namespace
}  // namespace vn::qt::form_host_qt_test
