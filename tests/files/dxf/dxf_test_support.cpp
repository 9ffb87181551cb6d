#include "dxf_test_support.h"

#include <cstdlib>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "files/dxf/dxf.h"
#include "model/colors.h"
#include "state/state_codes.h"
#include "support/source_dir.h"

namespace vn::test {

std::unique_ptr<Form1> NewForm() {
  auto f = std::make_unique<Form1>();
  IroTableSet(*f);
  return f;
}

std::string DxfFrom(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

std::string EntitiesFile(const std::vector<std::string>& lines) {
  std::vector<std::string> all = {"0", "SECTION", "2", "ENTITIES"};
  all.insert(all.end(), lines.begin(), lines.end());
  all.insert(all.end(), {"0", "ENDSEC", "0", "EOF"});
  return DxfFrom(all);
}

void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream o(p, std::ios::binary | std::ios::trunc);
  o.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream i(p, std::ios::binary);
  std::ostringstream s;
  s << i.rdbuf();
  return s.str();
}

void ReadDxfText(Form1& f, const std::filesystem::path& dir, const std::string& text) {
  const auto p = dir / "in.dxf";
  WriteBytes(p, text);
  f.OpenFileMei = p.string();
  DxfYomikomi(f);
}

namespace {
std::string quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\'') q += "'\\''";
    else q += c;
  }
  return q + "'";
}
}  // namespace

bool RunPeer(const std::string& command, const std::filesystem::path& a,
             const std::filesystem::path& b) {
  const std::string script = std::string(VN_SOURCE_DIR) + "/tests/files/dxf/ezdxf_peer.py";
  const std::string cmd = "/usr/bin/python3 " + quoted(script) + " " + command + " " +
                          quoted(a.string()) + " " + quoted(b.string());
  return std::system(cmd.c_str()) == 0;
}

std::vector<std::vector<std::string>> ReadListing(const std::filesystem::path& p) {
  std::vector<std::vector<std::string>> out;
  std::ifstream i(p);
  std::string line;
  while (std::getline(i, line)) {
    std::istringstream ws(line);
    std::vector<std::string> words;
    std::string w;
    while (ws >> w) words.push_back(w);
    if (!words.empty()) out.push_back(words);
  }
  return out;
}

std::string FromHex(const std::string& hex) {
  if (hex == "-") return "";
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return out;
}

double Num(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

std::multiset<Seg> LinesOf(const Form1& f) {
  std::multiset<Seg> out;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] == kJoutaiErased) continue;
    Seg a{f.SenX1[i], f.SenY1[i], f.SenX2[i], f.SenY2[i]};
    Seg b{f.SenX2[i], f.SenY2[i], f.SenX1[i], f.SenY1[i]};
    out.insert(std::min(a, b));
  }
  return out;
}

}  // namespace vn::test
