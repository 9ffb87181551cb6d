#include "support/xlsx_peer.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/source_dir.h"

namespace vn::test {

namespace {

std::string quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\'') q += "'\\''";
    else q += c;
  }
  return q + "'";
}

std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : line) {
    if (c == '\t') {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

std::string unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    const char n = s[++i];
    out += n == 'n' ? '\n' : n == 'r' ? '\r' : n == 't' ? '\t' : n;
  }
  return out;
}

}  // namespace

std::string XlsxListing::At(int row, int column) const {
  const auto it = cells.find({row, column});
  return it == cells.end() ? std::string("<none>") : it->second.value;
}

bool XlsxListing::RowUsed(int row) const {
  for (const auto& [rc, c] : cells)
    if (rc.first == row) return true;
  return false;
}

XlsxListing ReadXlsx(const std::filesystem::path& workbook) {
  XlsxListing l;
  const std::filesystem::path out =
      workbook.parent_path() / (workbook.filename().string() + ".listing");
  const std::string script = std::string(VN_SOURCE_DIR) + "/tests/support/xlsx_peer.py";
  const std::string cmd = "/usr/bin/python3 " + quoted(script) + " " + quoted(workbook.string()) +
                          " " + quoted(out.string());
  if (std::system(cmd.c_str()) != 0) return l;
  std::ifstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    const std::vector<std::string> f = fields(line);
    if (f.empty()) continue;
    const std::string& k = f[0];
    if (k == "C" && f.size() >= 7) {
      XlsxCell c;
      c.number = f[3] == "n";
      c.framed = f[4] == "1";
      c.bold = f[5] == "1";
      c.value = unescape(f[6]);
      l.cells[{std::stoi(f[1]), std::stoi(f[2])}] = c;
    } else if (k == "I" && f.size() >= 10) {
      XlsxPicture p;
      p.from_row = std::stoi(f[1]);
      p.from_column = std::stoi(f[2]);
      p.to_row = std::stoi(f[3]);
      p.to_column = std::stoi(f[4]);
      p.width = std::stod(f[5]);
      p.height = std::stod(f[6]);
      p.dark = std::stoi(f[7]);
      p.png_width = std::stoi(f[8]);
      p.png_height = std::stoi(f[9]);
      l.pictures.push_back(p);
    } else if (k == "B" && f.size() >= 2) {
      l.breaks.push_back(std::stoi(f[1]));
    } else if (k == "H" && f.size() >= 3) {
      l.row_heights[std::stoi(f[1])] = std::stod(f[2]);
    } else if (k == "W" && f.size() >= 3) {
      l.column_widths[std::stoi(f[1])] = std::stod(f[2]);
    } else if (k == "A" && f.size() >= 2) {
      l.print_area = f[1];
    } else if (k == "O" && f.size() >= 4) {
      l.orientation = f[1];
      l.fit_width = f[2];
      l.paper = f[3];
    }
  }
  l.read = true;
  std::filesystem::remove(out);
  return l;
}

}  // namespace vn::test
