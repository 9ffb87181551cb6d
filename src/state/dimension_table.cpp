#include "state/dimension_table.h"

#include "base/runtime_error.h"

namespace vn {

namespace {
constexpr long long kRecords = (kSunpouKindUpper + 1LL) * (kSunpouNumberUpper + 1LL);
}

SunpouHyouTable::SunpouHyouTable() : rec_(std::make_unique<SunpouRecord[]>(kRecords)) {}
SunpouHyouTable::~SunpouHyouTable() = default;

SunpouRecord& SunpouHyouTable::operator()(long long kind, long long number) {
  CheckIndex(kind, kSunpouKindUpper);
  CheckIndex(number, kSunpouNumberUpper);
  return rec_[kind * (kSunpouNumberUpper + 1) + number];
}

const SunpouRecord& SunpouHyouTable::operator()(long long kind, long long number) const {
  CheckIndex(kind, kSunpouKindUpper);
  CheckIndex(number, kSunpouNumberUpper);
  return rec_[kind * (kSunpouNumberUpper + 1) + number];
}

void SunpouHyouTable::Clear() {
  for (long long i = 0; i < kRecords; ++i) rec_[i] = SunpouRecord{};
}

}  // namespace vn
