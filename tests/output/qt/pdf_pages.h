// The Qt printer printing into a PDF file, and the file read back: its page rendered at
// 300 dpi by pdftoppm without antialiasing, and its words with their boxes from pdftotext.
#pragma once

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "shell/qt_printer.h"
#include "platform/system.h"
#include "state/printing.h"

namespace vn::test {

// The Qt printer as the program's printer, on its PDF printer, with fresh printing variables.
struct PdfPrinter {
  qt::QtPrinter printer;
  PdfPrinter() {
    PrintVars() = PrintState{};
    printer.SelectPrinter(qt::kPdfPrinterName);
    SetPrinterService(&printer);
  }
  ~PdfPrinter() {
    SetPrinterService(nullptr);
    PrintVars() = PrintState{};
  }
};

// The page in grey (or in colour), no antialiasing.
inline QImage render(const std::filesystem::path& pdf, bool gray = true) {
  const std::filesystem::path out = pdf.parent_path() / "page";
  std::vector<std::string> argv = {"pdftoppm", "-r", "300", "-singlefile"};
  if (gray) argv.push_back("-gray");
  for (const char* a : {"-aa", "no", "-aaVector", "no", "-png"}) argv.push_back(a);
  argv.push_back(pdf.string());
  argv.push_back(out.string());
  const sys::ProcessResult r = sys::RunProcess(argv, 60000);
  EXPECT_TRUE(r.started && r.exit_code == 0) << r.error;
  return QImage(QString::fromStdString(out.string() + ".png"));
}

// The words of the page with their boxes in points, as pdftotext -bbox writes them.
inline std::string pdf_words(const std::filesystem::path& pdf) {
  const std::filesystem::path out = pdf.parent_path() / "words.html";
  const sys::ProcessResult r =
      sys::RunProcess({"pdftotext", "-bbox", pdf.string(), out.string()}, 60000);
  EXPECT_TRUE(r.started && r.exit_code == 0) << r.error;
  std::ifstream in(out);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace vn::test
