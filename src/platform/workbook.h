// A worksheet the program writes a workbook through: cells addressed by row and column, both
// counted from 1, each holding a text or a number.
#pragma once

#include <string>

namespace vn {

class WorkbookSheet {
 public:
  virtual ~WorkbookSheet() = default;
  virtual void SetText(int row, int column, const std::string& text) = 0;
  virtual void SetNumber(int row, int column, double value) = 0;
};

}  // namespace vn
