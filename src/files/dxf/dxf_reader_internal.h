// Shared by the parts of the DXF reader (sections and entities, texts, blocks).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/dxf/dxf_pairs.h"
#include "files/dxf/dxf_text.h"

namespace vn {

struct Form1;

// One entity as read: its name and its pairs up to the code 0 of the next one.
struct DxfEntity {
  std::string_view name;
  std::vector<DxfPair> pairs;
  std::size_t line = 0;
  bool damaged = false;   // a line inside it was not a pair
  bool complete = false;  // ended by the next code 0 (not by the end of the data)
};

struct DxfReading {
  DxfReading(Form1& form, std::string_view data);
  Form1& f;
  DxfPairReader r;
  DxfTextCodec codec;
  int dropped = 0;  // entities passed over because they were damaged or failed
  // The entity types of the ENTITIES section that the reader does not read, in the order they
  // first came, with how many of each.
  std::vector<std::pair<std::string, int>> passed_over;

  // A text value in UTF-8.
  std::string text(std::string_view raw) const;
  // The next entity from the current place: false at the end of the data.
  bool next_entity(DxfEntity& e);
  // The layer an entity names ("0" when it names none).
  std::string layer_of(const DxfEntity& e) const;
  // Hands an entity of the ENTITIES section to its parser.
  void entity(const DxfEntity& e);
};

// Texts.
void DxfTextEntity(DxfReading& rd, const DxfEntity& e);
void DxfMTextEntity(DxfReading& rd, const DxfEntity& e);
void DxfTextStock(Form1& f);
void DxfMTextGyou(Form1& f);
void DxfMTextSeikei(Form1& f);
void DxfMTextStock(Form1& f);

// An INSERT whose extrusion is (0, 0, -1) (placed in the plane seen from below, as mirroring
// tools write it): its point's x, X scale and rotation as seen from above.
inline void DxfInsertFromBelow(double& x, double& xs, double& angle) {
  x = -x;
  xs = -xs;
  angle = -angle;
}

// The arc of a bulged polyline segment from (PenX1, PenY1) to (PenX2, PenY2), bulge PenBulge.
void DxfBulgeEnko(Form1& f);

}  // namespace vn
