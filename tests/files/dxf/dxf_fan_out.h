// A small DXF file that multiplies: blocks L1 to L<levels + 1>, each inserting `copies` copies
// of the next, the last holding one line, and the drawing inserting L1 once (copies^levels
// lines if placed whole). Shared by the DXF tests and the DXF benchmark.
#pragma once

#include <string>

namespace vn::test {

inline std::string DxfFanOutText(int levels, int copies) {
  std::string s = "0\r\nSECTION\r\n2\r\nBLOCKS\r\n";
  for (int k = 1; k <= levels + 1; ++k) {
    s += "0\r\nBLOCK\r\n8\r\n0\r\n2\r\nL" + std::to_string(k) +
         "\r\n70\r\n0\r\n10\r\n0.0\r\n20\r\n0.0\r\n30\r\n0.0\r\n";
    if (k == levels + 1) {
      s += "0\r\nLINE\r\n8\r\n0\r\n10\r\n0.0\r\n20\r\n0.0\r\n11\r\n1.0\r\n21\r\n0.5\r\n";
    } else {
      for (int c = 0; c < copies; ++c)
        s += "0\r\nINSERT\r\n8\r\n0\r\n2\r\nL" + std::to_string(k + 1) + "\r\n10\r\n" +
             std::to_string(c * 1.5) + "\r\n20\r\n" + std::to_string(k * 0.25) + "\r\n";
    }
    s += "0\r\nENDBLK\r\n8\r\n0\r\n";
  }
  s += "0\r\nENDSEC\r\n0\r\nSECTION\r\n2\r\nENTITIES\r\n"
       "0\r\nINSERT\r\n8\r\n0\r\n2\r\nL1\r\n10\r\n0.0\r\n20\r\n0.0\r\n"
       "0\r\nENDSEC\r\n0\r\nEOF\r\n";
  return s;
}

}  // namespace vn::test
