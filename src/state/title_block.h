// The title-block data of the drawing frame, which the table editor writes when its title-block
// window closes: the parts list and the five title texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vn {

struct BuhinHyouRecord {
  std::string Hinmei;     // part name
  std::string Zaishitsu;  // material
  std::string Kosuu;      // quantity
  std::string Tekiyou;    // remarks
  std::string Fugou;      // item mark
};

struct TitleBlockState {
  std::vector<BuhinHyouRecord> BuhinHyou{1};  // row k of the editor is entry k - 1
  std::int32_t BuhinHyouKazu = 0;             // rows with a part name
  std::int32_t WakuGyouSu = 0;                // parts rows the frame draws, at most 43
  std::string HyoudaiZuban;                   // drawing number
  std::string HyoudaiMeishou1, HyoudaiMeishou2;
  std::string HyoudaiKaisha1, HyoudaiKaisha2;
  std::uint8_t HyouMode = 0;  // how the table editor was opened: kHyouMode* (state/table_cells.h)
};

}  // namespace vn
