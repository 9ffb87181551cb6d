/*
 * Turns the properties of a dialog object into one request for the Ui and writes the answer back
 * into the same properties. The three Show calls share one routine, which differs only by kind.
 * Since the answer overwrites Flags, Filter, FilterIndex and, when confirmed, InitDirectory, each
 * dialog starts from what the last one left. The helpers split filter texts and find starting
 * folders, giving an empty string when there is no such folder.
 */
#include "platform/file_dialog.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace vn {

namespace fs = std::filesystem;

namespace {

// The folder a dialog starts in: InitDirectory itself, or the folder of the file it names.
std::string start_folder(const std::string& init) {
  // A path that is no existing folder is taken as a file: /a/clip.avi starts in /a, whether or not
  // the file exists.
  if (init.empty()) return {};
  std::error_code ec;
  if (fs::is_directory(init, ec)) return init;
  return fs::path(init).parent_path().string();
}

std::string environment(const char* name) {
  const char* v = std::getenv(name);
  // A std::string must not be built from a null pointer, so an unset variable becomes an empty
  // text.
  return v == nullptr ? std::string() : std::string(v);
}

std::string existing_folder(const fs::path& p) {
  std::error_code ec;
  return !p.empty() && fs::is_directory(p, ec) ? p.string() : std::string();
}

// For the documents folder XDG_DOCUMENTS_DIR wins if it names an existing folder, then Documents
// under HOME. Both desktop numbers lead to the same folder, and unknown numbers give "".
std::string special_folder(int folder) {
  const std::string home = environment("HOME");
  switch (folder) {
    case kFolderDocuments: {
      const std::string xdg = environment("XDG_DOCUMENTS_DIR");
      if (!existing_folder(xdg).empty()) return xdg;
      return home.empty() ? std::string() : existing_folder(fs::path(home) / "Documents");
    }
    case kFolderDesktop:
    case kFolderDesktopDirectory:
      return home.empty() ? std::string() : existing_folder(fs::path(home) / "Desktop");
    case kFolderProfile: return existing_folder(home);
    default: return {};
  }
}

bool has_extension(const std::string& path) { return fs::path(path).has_extension(); }

}  // namespace

// Empty parts between separators are kept, so descriptions and patterns stay in step. A last
// description without a pattern is dropped: "A|*.a|B" gives the one pair A and *.a.
std::vector<FileFilter> SplitFilter(const std::string& text, std::string_view separators) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : text) {
    if (separators.find(c) != std::string_view::npos) {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  std::vector<FileFilter> out;
  for (size_t i = 0; i + 1 < parts.size(); i += 2) out.push_back({parts[i], parts[i + 1]});
  return out;
}

std::vector<FileFilter> SplitFilterPairs(const std::string& filter) {
  // The length is given because a view made from the literal alone would stop before the NUL.
  return SplitFilter(filter, std::string_view(":|\0", 3));
}

cFileDlg::cFileDlg(Ui& ui) : ui_(ui) { InitDirectory = special_folder(kFolderDocuments); }

cFileDlg::~cFileDlg() = default;

void cFileDlg::InitDirectorySpecial(int folder) { InitDirectory = special_folder(folder); }

bool cFileDlg::ShowOpenDlg(std::string& file_name, std::string& file_title) {
  return show(Kind::Open, file_name, file_title);
}

bool cFileDlg::ShowOpenDlgPreview(std::string& file_name, std::string& file_title) {
  return show(Kind::OpenPreview, file_name, file_title);
}

bool cFileDlg::ShowSaveDlg(std::string& file_name, std::string& file_title) {
  return show(Kind::Save, file_name, file_title);
}

// Builds the request, runs the dialog and stores its answer; on cancel, InitDirectory and
// read_only_ keep their values.
bool cFileDlg::show(Kind kind, std::string& file_name, std::string& file_title) {
  const bool save = kind == Kind::Save;
  // Hooks and templates are this class's own business, never the caller's.
  std::int32_t flags = Flags & ~(kOfnEnableHook | kOfnEnableTemplate);
  if (save) {
    if (OverwritePrompt) flags |= kOfnOverwritePrompt;
    flags |= kOfnHideReadOnly;
  } else {
    if (FileMustExist) flags |= kOfnFileMustExist;
    if (MultiSelect) flags |= kOfnAllowMultiSelect;
    if (HideReadOnly) flags |= kOfnHideReadOnly;
    if (read_only_) flags |= kOfnReadOnly;
  }

  // The file name passed in serves as the suggested name and is replaced only after the dialog
  // returns.
  FileDialogRequest request;
  request.title = DlgTitle;
  request.folder = start_folder(InitDirectory);
  request.default_name = file_name;
  const std::vector<FileFilter> pairs = SplitFilterPairs(Filter);
  request.filters = pairs;
  request.filter_index = FilterIndex >= 1 ? FilterIndex : 1;
  request.default_extension = DefaultExt;
  request.must_exist = !save && (flags & kOfnFileMustExist) != 0;
  request.multi_select = !save && (flags & kOfnAllowMultiSelect) != 0;
  request.overwrite_prompt = save && (flags & kOfnOverwritePrompt) != 0;
  if (kind == Kind::OpenPreview) {
    // The preview form is made once and used again by later previews; the box is emptied each time
    // so that no old picture shows.
    if (!preview_form_) {
      preview_form_ = std::make_unique<Form>("cFileDlgPreview");
      preview_box_ = &preview_form_->Add<PictureBox>("picPreview");
    }
    PictureBox* box = preview_box_;
    box->surface().SetPicture(Image{});
    request.preview_box = box;
    // Runs for a path the dialog passes in; a file that does not load as a picture leaves the box
    // empty.
    request.preview = [this, box](const std::string& path) {
      Image picture;
      box->surface().Cls();
      box->surface().SetPicture(ui_.LoadImageFile(path, picture) ? picture : Image{});
    };
  }

  FileDialogChoice choice = save ? ui_.SaveFileChoice(request) : ui_.OpenFileChoice(request);
  if (choice.path.empty()) {
    file_name.clear();
    file_title.clear();
    Flags = 0;
    FilterIndex = save ? 0 : -1;
    Filter.clear();
    return false;
  }
  // A typed name without an extension gets the default one (the dialog may have added it).
  if (!DefaultExt.empty() && !has_extension(choice.path)) choice.path += "." + DefaultExt;
  file_name = choice.path;
  file_title = GetTitleOfFile(choice.path);
  Flags = flags;
  FilterIndex = choice.filter_index;
  if (FilterIndex >= 1 && FilterIndex <= static_cast<int>(pairs.size())) {
    const FileFilter& chosen = pairs[static_cast<std::size_t>(FilterIndex - 1)];
    // The NUL is added as a counted string, since a plain "\0" literal would add nothing.
    // SplitFilterPairs splits at it next time and finds this one pair.
    Filter = chosen.description + std::string(1, '\0') + chosen.pattern;
  } else {
    Filter.clear();
  }
  if (!save && (Flags & kOfnReadOnly) != 0) read_only_ = true;
  InitDirectory = choice.path;
  return true;
}

bool cFileDlg::ExistFile(const std::string& path) {
  std::error_code ec;
  // Only the error code matters, not the length: an empty file exists too.
  static_cast<void>(fs::file_size(path, ec));
  return !ec;
}

// A path ending in a slash has no file name and gives "", as does one with a NUL inside.
std::string cFileDlg::GetTitleOfFile(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return {};
  return fs::path(path).filename().string();
}

}  // namespace vn
