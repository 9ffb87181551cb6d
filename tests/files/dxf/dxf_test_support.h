// Helpers of the DXF tests: a main window with its colour table, DXF text built from pairs, and
// the ezdxf peer run through /usr/bin/python3.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "state/form1.h"

namespace vn::test {

std::unique_ptr<Form1> NewForm();

// A DXF text from code/value strings, each line ended by CR LF.
std::string DxfFrom(const std::vector<std::string>& lines);
// An ENTITIES section holding the given pairs, with EOF.
std::string EntitiesFile(const std::vector<std::string>& lines);

void WriteBytes(const std::filesystem::path& p, const std::string& bytes);
std::string ReadBytes(const std::filesystem::path& p);

// Reads the DXF text into the form (through a file in dir).
void ReadDxfText(Form1& f, const std::filesystem::path& dir, const std::string& text);

// Runs the ezdxf peer; false when the interpreter could not run it.
bool RunPeer(const std::string& command, const std::filesystem::path& a,
             const std::filesystem::path& b);

// The peer's listing: one vector of words per line.
std::vector<std::vector<std::string>> ReadListing(const std::filesystem::path& p);
std::string FromHex(const std::string& hex);
double Num(const std::string& s);

// The lines of the table that are not erased, each as its two ends with the smaller first, so
// that the order of the ends and of the lines does not count.
using Seg = std::tuple<double, double, double, double>;
std::multiset<Seg> LinesOf(const Form1& f);

}  // namespace vn::test
