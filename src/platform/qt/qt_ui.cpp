#include "platform/qt/qt_ui.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QCursor>
#include <QDesktopServices>
#include <QEventLoop>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <QTranslator>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>
#include <string_view>
#include <utility>

#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/qt/form_host.h"
#include "platform/qt/qt_surface.h"

namespace vn::qt {

namespace {

QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

QWidget* active_window() { return QApplication::activeWindow(); }

// Qt reads a filter's patterns from the brackets at its end; the list shows only the text
// before them (HideNameFilterDetails), which is the program's own label, already naming its
// pattern, so nothing shows twice.
QStringList name_filters(const std::vector<FileFilter>& filters) {
  QStringList out;
  for (auto& f : filters) {
    QString pattern = qs(f.pattern);
    pattern.replace(';', ' ');
    out << qs(f.description) + " (" + pattern + ")";
  }
  return out;
}

void setup_dialog(QFileDialog& d, const FileDialogRequest& r, QFileDialog::AcceptMode mode) {
  d.setOption(QFileDialog::DontUseNativeDialog, true);
  d.setOption(QFileDialog::HideNameFilterDetails, true);
  // A type lists its files whatever the case of their extensions: drawings from other shops
  // often come as "X.DXF".
  d.setFilter(d.filter() & ~QDir::CaseSensitive);
  if (!r.default_extension.empty()) d.setDefaultSuffix(qs(r.default_extension));
  if (!r.title.empty()) d.setWindowTitle(qs(r.title));
  // No folder asked for: the current folder, as the program's dialogs always start, and never the
  // folder the toolkit remembers from whichever dialog it showed last.
  d.setDirectory(r.folder.empty() ? QDir::currentPath() : qs(r.folder));
  QStringList filters = name_filters(r.filters);
  if (!filters.isEmpty()) {
    d.setNameFilters(filters);
    int i = r.filter_index - 1;
    if (i >= 0 && i < filters.size()) d.selectNameFilter(filters[i]);
  }
  if (!r.default_name.empty()) d.selectFile(qs(r.default_name));
  d.setAcceptMode(mode);
}

// The 1-based index of the type the dialog shows now (0 when it offers none). The type list
// shows the labels without their patterns, so its place in the list tells the type.
int chosen_filter(const QFileDialog& d) {
  if (const auto* types = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
    return types->currentIndex() + 1;
  return static_cast<int>(d.nameFilters().indexOf(d.selectedNameFilter())) + 1;
}

// Shows the dialog: the file chosen and its type, or an empty path when it was cancelled.
FileDialogChoice shown_choice(QFileDialog& d) {
  FileDialogChoice result;
  if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty()) {
    result.path = d.selectedFiles().first().toStdString();
    result.filter_index = chosen_filter(d);
  }
  return result;
}

// The window a dialog is shown over gets the keyboard back when the dialog closes. A window
// manager does that itself; with none, nobody does, and keys would go nowhere until a click.
class KeyboardBack {
 public:
  KeyboardBack() : owner_(QApplication::activeWindow()) {}
  ~KeyboardBack() {
    // Not while another modal window stands over the owner: that one keeps the keyboard.
    const QWidget* modal = QApplication::activeModalWidget();
    if (owner_ && owner_->isVisible() && (modal == nullptr || modal == owner_->window()))
      owner_->activateWindow();
  }
  KeyboardBack(const KeyboardBack&) = delete;
  KeyboardBack& operator=(const KeyboardBack&) = delete;

 private:
  QPointer<QWidget> owner_;
};

// The save dialog. A name typed without an extension is saved as the type chosen: when the name
// is confirmed, the type's extension is added before the dialog gives it (and asks about a file
// of that name).
class SaveDialog : public QFileDialog {
 public:
  explicit SaveDialog(QWidget* parent) : QFileDialog(parent) {}
  void AddTypeExtension(std::vector<FileFilter> filters) { filters_ = std::move(filters); }
  void accept() override {
    if (!filters_.empty()) {
      const int i = chosen_filter(*this) - 1;
      setDefaultSuffix(i >= 0 && i < static_cast<int>(filters_.size())
                           ? qs(FilterExtension(filters_[static_cast<std::size_t>(i)].pattern))
                           : QString());
    }
    QFileDialog::accept();
  }

 private:
  std::vector<FileFilter> filters_;
};

// The kinds the file dialogs list for entries that are no typed file ("Folder", "Drive"), which
// Qt's Japanese translation of this version lacks.
class FileKindTranslator : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    if (context == nullptr || source == nullptr ||
        std::string_view(context) != "QAbstractFileIconProvider")
      return QString();
    static const std::pair<std::string_view, const char*> kKinds[] = {
        {"Folder", "フォルダー"},     {"File Folder", "フォルダー"}, {"Drive", "ドライブ"},
        {"File", "ファイル"},         {"Shortcut", "ショートカット"}, {"Alias", "エイリアス"},
        {"Unknown", "不明"}};
    for (const auto& [en, ja] : kKinds)
      if (en == source) return QString::fromUtf8(ja);
    return QString();
  }
};

}  // namespace

bool InstallJapaneseTranslation(QCoreApplication& app) {
  // The program's own texts are Japanese; the buttons and labels Qt's dialogs make themselves
  // (開く, 保存, キャンセル, はい, いいえ) come from Qt's Japanese translation, whatever the
  // locale.
  // The kinds of files the dialogs list come from the system's file-type names in the language
  // of Qt's default locale.
  static QTranslator* translator = nullptr;
  if (translator) return true;
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  auto t = std::make_unique<QTranslator>();
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!t->load(QStringLiteral("qtbase_ja"), folder)) return false;
  if (!app.installTranslator(t.get())) return false;
  auto kinds = std::make_unique<FileKindTranslator>();
  if (app.installTranslator(kinds.get())) kinds.release()->setParent(&app);
  translator = t.release();
  translator->setParent(&app);
  return true;
}

void InstallQtPlatform() {
  InstallFontSubstitutions();
  SetSurfaceMaker([] { return std::make_unique<QtSurface>(); });
}

QtUi::QtUi(std::string program_title) : title_(std::move(program_title)) {
  // This Ui shows the box of an error that reaches the outermost event dispatch.
  SetRunTimeErrorUi(this);
}

QtUi::~QtUi() {
  if (RunTimeErrorUi() == this) SetRunTimeErrorUi(nullptr);
  if (busy_) QApplication::restoreOverrideCursor();
  for (auto& [form, host] : hosts_) host->on_form_destroyed = nullptr;
}

QWidget* BoxWidget(QtUi& ui, PictureBox& box) {
  if (box.Parent() == nullptr) return nullptr;
  return ui.HostOf(*box.Parent()).WidgetOf(box);
}

void FillArea(QWidget& area, QWidget& child) {
  auto* layout = area.layout() ? area.layout() : new QVBoxLayout(&area);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(&child);
}

FormHost& QtUi::HostOf(Form& form) {
  auto& h = hosts_[&form];
  if (!h) {
    h = std::make_unique<FormHost>(form);
    const Form* key = &form;
    h->on_form_destroyed = [this, key](FormHost*) {
      auto it = hosts_.find(key);
      if (it == hosts_.end()) return;
      FormHost* host = it->second.release();
      hosts_.erase(it);
      host->deleteLater();
    };
  }
  return *h;
}

bool QtUi::HasHost(const Form& form) const { return hosts_.count(&form) > 0; }

int QtUi::MsgBox(const std::string& prompt, int style, const std::string& title) {
  const KeyboardBack back;
  QMessageBox box(active_window());
  box.setWindowTitle(qs(title.empty() ? title_ : title));
  box.setText(qs(prompt));
  switch (style & 0x70) {
    case kMbCritical: box.setIcon(QMessageBox::Critical); break;
    case kMbQuestion: box.setIcon(QMessageBox::Question); break;
    case kMbExclamation: box.setIcon(QMessageBox::Warning); break;
    case kMbInformation: box.setIcon(QMessageBox::Information); break;
    default: break;  // no icon bits (0), or bits that name no icon: the box has none
  }
  struct B {
    QMessageBox::StandardButton b;
    int id;
  };
  std::vector<B> buttons;
  switch (style & 7) {
    case kMbOkCancel: buttons = {{QMessageBox::Ok, kIdOk}, {QMessageBox::Cancel, kIdCancel}}; break;
    case kMbAbortRetryIgnore:
      buttons = {{QMessageBox::Abort, kIdAbort},
                 {QMessageBox::Retry, kIdRetry},
                 {QMessageBox::Ignore, kIdIgnore}};
      break;
    case kMbYesNoCancel:
      buttons = {
          {QMessageBox::Yes, kIdYes}, {QMessageBox::No, kIdNo}, {QMessageBox::Cancel, kIdCancel}};
      break;
    case kMbYesNo: buttons = {{QMessageBox::Yes, kIdYes}, {QMessageBox::No, kIdNo}}; break;
    case kMbRetryCancel:
      buttons = {{QMessageBox::Retry, kIdRetry}, {QMessageBox::Cancel, kIdCancel}};
      break;
    default: buttons = {{QMessageBox::Ok, kIdOk}}; break;
  }
  QMessageBox::StandardButtons set;
  for (auto& b : buttons) set |= b.b;
  box.setStandardButtons(set);
  size_t def = (style & kMbDefaultButton3) ? 2 : (style & kMbDefaultButton2) ? 1 : 0;
  if (def < buttons.size()) box.setDefaultButton(buttons[def].b);
  // Escape (or closing the box) is its Cancel button, or OK when it has only that.
  for (auto& b : buttons)
    if (b.id == kIdCancel || buttons.size() == 1) box.setEscapeButton(b.b);
  box.exec();
  auto* clicked = box.clickedButton();
  for (auto& b : buttons)
    if (clicked == box.button(b.b)) return b.id;
  bool has_cancel =
      std::any_of(buttons.begin(), buttons.end(), [](const B& b) { return b.id == kIdCancel; });
  return has_cancel ? kIdCancel : buttons.back().id;
}

std::string QtUi::InputBox(const std::string& prompt, const std::string& title,
                           const std::string& default_text) {
  const KeyboardBack back;
  bool ok = false;
  QString s = QInputDialog::getText(active_window(), qs(title.empty() ? title_ : title), qs(prompt),
                                    QLineEdit::Normal, qs(default_text), &ok);
  return ok ? s.toStdString() : std::string();
}

std::string QtUi::OpenFile(const FileDialogRequest& r) { return OpenFileChoice(r).path; }

FileDialogChoice QtUi::OpenFileChoice(const FileDialogRequest& r) {
  const KeyboardBack back;
  QFileDialog d(active_window());
  setup_dialog(d, r, QFileDialog::AcceptOpen);
  d.setFileMode(!r.must_exist      ? QFileDialog::AnyFile
                : r.multi_select ? QFileDialog::ExistingFiles
                                 : QFileDialog::ExistingFile);
  std::unique_ptr<PictureWidget> preview;
  if (r.preview_box) {
    r.preview_box->Move(r.preview_box->Left(), r.preview_box->Top(), 320, 240);
    preview = std::make_unique<PictureWidget>(*r.preview_box, nullptr);
    preview->setFixedSize(320, 240);
    if (auto* grid = qobject_cast<QGridLayout*>(d.layout()))
      grid->addWidget(preview.get(), 0, grid->columnCount(), grid->rowCount(), 1, Qt::AlignTop);
    d.resize(d.sizeHint().width() + 340, std::max(d.sizeHint().height(), 420));
  }
  if (r.preview) {
    // The hook runs whenever the selection moves to a readable file (once per change).
    auto hook = r.preview;
    auto last = std::make_shared<QString>();
    auto run_hook = [hook, last](const QString& path) {
      QFileInfo fi(path);
      if (path == *last || !fi.isFile() || !fi.isReadable()) return;
      *last = path;
      RunShellEvent([&] { Events::Run([&] { hook(path.toStdString()); }); });
    };
    QObject::connect(&d, &QFileDialog::currentChanged, &d, run_hook);
    for (auto* view : d.findChildren<QAbstractItemView*>()) {
      if (view->objectName() != "listView" && view->objectName() != "treeView") continue;
      if (!view->selectionModel()) continue;
      QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, &d,
                       [&d, run_hook] {
                         QStringList files = d.selectedFiles();
                         if (!files.isEmpty()) run_hook(files.first());
                       });
    }
  }
  const FileDialogChoice result = shown_choice(d);
  if (preview) {
    preview->setParent(nullptr);
    preview.reset();
  }
  return result;
}

std::string QtUi::SaveFile(const FileDialogRequest& r) { return SaveFileChoice(r).path; }

FileDialogChoice QtUi::SaveFileChoice(const FileDialogRequest& r) {
  const KeyboardBack back;
  SaveDialog d(active_window());
  setup_dialog(d, r, QFileDialog::AcceptSave);
  d.setFileMode(QFileDialog::AnyFile);
  if (r.default_extension.empty()) d.AddTypeExtension(r.filters);
  // A name already taken is asked about before the dialog gives it (Qt's own question).
  d.setOption(QFileDialog::DontConfirmOverwrite, !r.overwrite_prompt);
  return shown_choice(d);
}

bool QtUi::ChooseFont(FontSpec& font) {
  bool ok = false;
  QFont initial = MakeFont(font);
  initial.setStyleStrategy(QFont::PreferDefault);
  QFont f = QFontDialog::getFont(&ok, initial, active_window());
  if (!ok) return false;
  font.name = f.family().toStdString();
  int px = f.pixelSize() > 0 ? f.pixelSize() : static_cast<int>(f.pointSizeF() * 96.0 / 72.0 + 0.5);
  font.height = px;
  font.weight = f.weight();
  font.italic = f.italic();
  font.underline = f.underline();
  font.strikeout = f.strikeOut();
  return true;
}

bool QtUi::ChooseColor(std::int32_t& color) {
  QColor c = QColorDialog::getColor(ToQColor(color), active_window());
  if (!c.isValid()) return false;
  color = c.red() | (c.green() << 8) | (c.blue() << 16);
  return true;
}

bool QtUi::SetClipboardImage(const Image& image) {
  if (image.empty()) return false;
  QGuiApplication::clipboard()->setImage(ToQImage(image));
  return ClipboardHasImage();
}

bool QtUi::ClipboardHasImage() {
  const QMimeData* m = QGuiApplication::clipboard()->mimeData();
  return m && m->hasImage();
}

bool QtUi::GetClipboardImage(Image& image) {
  if (!ClipboardHasImage()) return false;
  const QImage q = QGuiApplication::clipboard()->image();
  if (q.isNull()) return false;
  image = FromQImage(q);
  return !image.empty();
}

void QtUi::ClearClipboard() { QGuiApplication::clipboard()->clear(); }

bool QtUi::SaveImageFile(const Image& image, const std::string& path) {
  if (image.empty()) return false;
  // Written beside the target and moved over it only when whole: a failed save keeps the old file.
  QSaveFile out(qs(path));
  if (!out.open(QIODevice::WriteOnly)) return false;
  if (!ToQImage(image).save(&out, "BMP")) {
    out.cancelWriting();
    return false;
  }
  return out.commit();
}

bool QtUi::LoadImageFile(const std::string& path, Image& image) {
  QImage im;
  if (!im.load(qs(path))) return false;
  image = FromQImage(im);
  return true;
}

bool QtUi::OpenDocument(const std::string& path) {
  const QFileInfo fi(qs(path));
  return fi.exists() && QDesktopServices::openUrl(QUrl::fromLocalFile(fi.absoluteFilePath()));
}

void QtUi::ShowHelp(const std::string& file, const std::string& keyword) {
  QFileInfo fi(qs(file));
  if (!fi.exists() || !QDesktopServices::openUrl(QUrl::fromLocalFile(fi.absoluteFilePath()))) {
    QMessageBox::warning(active_window(), qs(title_),
                         QString::fromUtf8("ヘルプファイルを開けません: ") + qs(file));
  }
}

void QtUi::DoEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  Events::Drain();
}

void QtUi::SetBusyCursor(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
}

void QtUi::Show(Form& form) {
  bool first = !HasHost(form);
  FormHost& h = HostOf(form);
  if (first && form.Load) Events::Run(form.Load);
  // An owned window stays above its owner's window and goes with it.
  if (first && form.Owner != nullptr && HasHost(*form.Owner)) {
    FormHost& owner = HostOf(*form.Owner);
    h.winId();
    owner.winId();
    if (h.windowHandle() != nullptr) h.windowHandle()->setTransientParent(owner.windowHandle());
  }
  form.SetVisible(true);
  h.show();
  if (form.WindowState() == 2) h.showMaximized();
  h.raise();
  h.activateWindow();
}

void QtUi::ShowModal(Form& form) {
  bool first = !HasHost(form);
  // The window the modal one is shown over gets the keyboard back when it closes.
  QPointer<QWidget> owner = QApplication::activeWindow();
  FormHost& h = HostOf(form);
  QPointer<FormHost> alive = &h;
  h.setWindowModality(Qt::ApplicationModal);
  if (first && form.Load) Events::Run(form.Load);
  form.SetVisible(true);
  h.show();
  h.raise();
  h.activateWindow();
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (!form.Visible() || !h.isVisible()) loop.quit();
  });
  poll.start(20);
  loop.exec();
  if (alive) {
    alive->hide();
    alive->setWindowModality(Qt::NonModal);
  }
  if (owner && owner->isVisible()) {
    owner->activateWindow();
    QApplication::setActiveWindow(owner);
  }
}

void QtUi::PopupMenu(Form& form, Menu& menu) {
  HostOf(form).PopupMenu(menu, QCursor::pos());
}

void QtUi::Hide(Form& form) {
  form.SetVisible(false);
  if (HasHost(form)) hosts_[&form]->hide();
}

void QtUi::Unload(Form& form) {
  if (form.Visible() && !form.RequestClose(1)) return;
  auto it = hosts_.find(&form);
  if (it != hosts_.end()) {
    it->second->hide();
    // Destroyed later: the call may come from one of the window's own handlers.
    FormHost* host = it->second.release();
    hosts_.erase(it);
    host->deleteLater();
  }
}

ScreenMetrics QtUi::Screen() {
  ScreenMetrics m;
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    m.width = s->geometry().width();
    m.height = s->geometry().height();
    m.work_width = s->availableGeometry().width();
    m.work_height = s->availableGeometry().height();
    double dpi = s->logicalDotsPerInchX() > 0 ? s->logicalDotsPerInchX() : 96;
    m.twips_per_pixel_x = static_cast<int>(1440.0 / dpi + 0.5);
    dpi = s->logicalDotsPerInchY() > 0 ? s->logicalDotsPerInchY() : 96;
    m.twips_per_pixel_y = static_cast<int>(1440.0 / dpi + 0.5);
  }
  m.caption_height = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
  if (m.caption_height <= 0) m.caption_height = 23;
  return m;
}

void QtUi::EndProgram() {
  // Every event loop returns, a dialog's own loop included, and the program's exit code is 0.
  // exit() closes no window itself, so no close question can come back through it.
  QCoreApplication::exit(0);
}

}  // namespace vn::qt
