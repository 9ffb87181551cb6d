#include "files/dxf/dxf_memory.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <vector>

#include "files/dxf/dxf_chunks.h"
#include "files/dxf/dxf_pairs.h"
#include "files/dxf/dxf_reader_internal.h"
#include "platform/system.h"
#include "state/form1.h"

namespace vn {

namespace {

// The bytes one row takes in its table, its display list and the room the table grows ahead by
// (an eighth): a line, a circle or arc, a point, a text (its record and its font name).
constexpr std::uint64_t kLineRow = 72;
constexpr std::uint64_t kCircleRow = 108;
constexpr std::uint64_t kPointRow = 36;
constexpr std::uint64_t kTextRow = sizeof(JMojiRecord) + 80;

// Besides the file and the rows: the pieces read ahead on other threads, the entity being
// gathered, the rounding up of pages; less for a small file.
std::uint64_t besides(std::uint64_t size) {
  return std::min<std::uint64_t>(32u << 20, size / 8 + (1u << 20));
}
// What the system is left at the least when it says how much it has.
constexpr std::uint64_t kSystemFloor = 64u << 20;

// Samples of a file: this many pieces of this size, spread over it.
constexpr int kPieces = 8;
constexpr std::size_t kPieceBytes = 256u << 10;

// The rows the entities of a piece of DXF text make, in bytes, and the bytes they were read
// from.
struct Sample {
  std::uint64_t rows = 0, bytes = 0;
};

void sample_piece(std::string_view piece, Sample& s) {
  const std::size_t from = DxfEntityStartAfter(piece, 0);
  if (from >= piece.size()) return;
  DxfPairReader r(piece);
  r.Seek(DxfPairReader::Mark{from, 0});
  DxfEntity e;
  std::size_t start = from;
  for (;;) {
    if (!DxfGatherEntity(r, e) || !e.complete) return;  // the piece ends inside this one
    const std::string_view n = e.name;
    std::uint64_t points = 0, bulges = 0, breaks = 0;
    for (const DxfPair& p : e.pairs) {
      if (p.code == 10 || p.code == 11) ++points;
      else if (p.code == 42 && DxfValue(p.value) != 0) ++bulges;
      else if ((p.code == 1 || p.code == 3) && n == "MTEXT")
        for (std::size_t at = p.value.find("\\P"); at != std::string_view::npos;
             at = p.value.find("\\P", at + 2))
          ++breaks;
    }
    if (n == "LINE") s.rows += kLineRow;
    else if (n == "CIRCLE" || n == "ARC") s.rows += kCircleRow;
    else if (n == "POINT") s.rows += kPointRow;
    else if (n == "TEXT" || n == "ATTRIB") s.rows += kTextRow;
    else if (n == "MTEXT") s.rows += kTextRow * (breaks + 1);
    else if (n == "LWPOLYLINE" || n == "VERTEX" || n == "LEADER")
      s.rows += kLineRow * points + (kCircleRow - kLineRow) * std::min(bulges, points);
    else if (n == "SPLINE") s.rows += 2 * kCircleRow * points;  // its lines and arcs
    const std::size_t end = r.Here().pos;
    s.bytes += end - start;
    start = end;
  }
}

}  // namespace

DxfMemoryPlan& DxfMemoryPlanInUse() {
  static DxfMemoryPlan plan;
  return plan;
}

std::uint64_t DxfMemoryAvailable() {
  const DxfMemoryPlan& plan = DxfMemoryPlanInUse();
  return plan.available != 0 ? plan.available : sys::MemoryAvailable();
}

std::uint64_t DxfReadNeed(const std::filesystem::path& file, std::uint64_t size) {
  std::ifstream in(file, std::ios::binary);
  Sample s;
  std::vector<char> buf;
  const bool whole = size <= kPieces * kPieceBytes;
  const int pieces = whole ? 1 : kPieces;
  for (int k = 0; k < pieces && in; ++k) {
    const std::uint64_t at = whole ? 0 : (size - kPieceBytes) * static_cast<std::uint64_t>(k) /
                                             static_cast<std::uint64_t>(kPieces - 1);
    buf.resize(whole ? static_cast<std::size_t>(size) : kPieceBytes);
    in.seekg(static_cast<std::streamoff>(at));
    in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
    sample_piece(std::string_view(buf.data(), static_cast<std::size_t>(in.gcount())), s);
    in.clear();
  }
  const std::uint64_t rows =
      s.bytes == 0 ? 0
                   : static_cast<std::uint64_t>(static_cast<double>(s.rows) /
                                                static_cast<double>(s.bytes) *
                                                static_cast<double>(size));
  return std::max(size, rows) + besides(size);
}

std::uint64_t DxfMostReadNeed(std::uint64_t size) {
  const double rows = static_cast<double>(size) * static_cast<double>(kTextRow) / 2;
  if (!(rows < 1.8e19)) return UINT64_MAX;
  return std::max(size, static_cast<std::uint64_t>(rows)) + besides(size);
}

std::uint64_t DxfRowBytes(const Form1& f) {
  auto n = [](std::int32_t count) { return static_cast<std::uint64_t>(std::max(0, count)); };
  return n(f.SenKazu) * kLineRow + n(f.EnKazu) * kCircleRow + n(f.TenKazu) * kPointRow +
         n(f.JMojiKazu) * kTextRow;
}

std::string DxfTooLargeText(const std::string& file, std::uint64_t need, std::uint64_t available) {
  auto mb = [](std::uint64_t b) { return std::to_string((b + (1u << 20) - 1) >> 20); };
  return file + " は大きすぎて読み込めません。読み込むには約 " + mb(need) +
         " MB のメモリが要りますが、使えるのは約 " + mb(available) +
         " MB です。図形は読み込まれませんでした。";
}

std::string DxfRanOutText(const std::string& file) {
  return file + " を読み込む途中でメモリが足りなくなりました。図形は読み込まれませんでした。"
                "ほかのプログラムを閉じるなどしてメモリを空けてから読み込んでください。";
}

DxfMemoryWatch::DxfMemoryWatch(const Form1& f, std::uint64_t size)
    : size_(size), rows_before_(DxfRowBytes(f)), budget_(DxfMemoryPlanInUse().available) {}

bool DxfMemoryWatch::Enough(const Form1& f, std::size_t pos) {
  if (pos < next_check_ || size_ == 0) return true;
  const std::uint64_t step = std::clamp<std::uint64_t>(size_ / 32, 64u << 10, 16u << 20);
  next_check_ = pos + static_cast<std::size_t>(step);
  const double t = std::min(1.0, static_cast<double>(pos) / static_cast<double>(size_));
  if (t < 0.02) return true;  // too little read yet to tell
  const std::uint64_t rows = DxfRowBytes(f);
  const std::uint64_t stored = rows > rows_before_ ? rows - rows_before_ : 0;
  // What the read holds now (its rows and the file not yet given back), and at its end.
  const auto held = static_cast<std::uint64_t>(static_cast<double>(stored) +
                                               (1 - t) * static_cast<double>(size_));
  const auto at_end = static_cast<std::uint64_t>(static_cast<double>(stored) / t);
  const std::uint64_t more = at_end > held ? at_end - held : 0;
  std::uint64_t free_now = 0, floor = 0;
  if (budget_ != 0) {
    free_now = budget_ > held ? budget_ - held : 0;
  } else {
    free_now = sys::MemoryAvailable();
    if (free_now == 0) return true;  // the system does not say
    floor = kSystemFloor;
  }
  if (more + floor <= free_now) return true;
  need_ = std::max(held, at_end) + besides(size_);
  available_ = held + free_now;
  return false;
}

}  // namespace vn
