#include "nc/dialect.h"

#include "nc/nc_komatsu.h"
#include "nc/nc_read.h"
#include "nc/nc_writers.h"

namespace vn {

namespace {

constexpr MakerCode kMakers[] = {
    {MachineMaker::Mitsubishi, NcMitubisi, NcFilePrintMitubisi},
    {MachineMaker::Shibuya, NcSibuya, NcFilePrintSibuya},
    {MachineMaker::Komatsu, NcKomatu, NcFilePrintKomatu},
};

}  // namespace

const MakerCode* MakerCodeOf(MachineMaker maker) {
  for (const MakerCode& m : kMakers) {
    if (m.maker == maker) return &m;
  }
  return nullptr;
}

}  // namespace vn
