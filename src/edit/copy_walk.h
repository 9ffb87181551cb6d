// The walk behind every transform that stores copies (parallel, rotate, mirror, scale and the
// free move-rotate): each selected entity, and each member of a picked group, goes through a
// copy geometry into the ordinary stores or the group stores.
#pragma once

#include <cstdint>

#include "edit/transform.h"

namespace vn {

struct Form1;
struct JMojiRecord;

// The geometry of copy j of one source.
class CopyGeometry {
 public:
  virtual ~CopyGeometry() = default;
  virtual void point(Form1& f, std::int32_t j, double& x, double& y) const = 0;
  // The centre, radius and angles of the copy; false when the copy is not made.
  virtual bool circle(Form1& f, std::int32_t j, bool group, double& cx, double& cy, double& r,
                      double& s, double& e) const = 0;
  // The seam of a full-circle copy.
  virtual double seam(std::int32_t, double z) const { return z; }
  // Origin, angle (whole degrees) and height of a text copy.
  virtual void text(Form1& f, std::int32_t j, const JMojiRecord& r, bool group, double& x,
                    double& y, std::int32_t& angle, double& height) const = 0;

 protected:
  // The origin of text r carried to copy j as a point is.
  void text_origin(Form1& f, std::int32_t j, const JMojiRecord& r, double& x, double& y) const;
};

// Copy j turned by j * angle about (cx, cy). The free move-rotate's single copy is first moved
// by (dx, dy), then turned.
class RotateGeometry : public CopyGeometry {
 public:
  RotateGeometry(double cx, double cy, double angle) : cx_(cx), cy_(cy), angle_(angle) {}
  RotateGeometry(double cx, double cy, double dx, double dy, double angle)
      : cx_(cx), cy_(cy), angle_(angle), moved_(true), dx_(dx), dy_(dy) {}
  void point(Form1& f, std::int32_t j, double& x, double& y) const override;
  bool circle(Form1& f, std::int32_t j, bool group, double& cx, double& cy, double& r, double& s,
              double& e) const override;
  // A cut full circle keeps its seam on the copy.
  double seam(std::int32_t j, double z) const override;
  void text(Form1& f, std::int32_t j, const JMojiRecord& r, bool group, double& x, double& y,
            std::int32_t& angle, double& height) const override;

 private:
  double cx_, cy_, angle_;
  bool moved_ = false;
  double dx_ = 0, dy_ = 0;
};

struct StoreRules {
  std::int32_t count = 1;
  std::int16_t mode = kMoveMode;
  bool mark_newest = false;           // the newest copy of each plain source gets state 7
  bool keep_source_look = false;      // the copy gets the source's colour and line type again
  bool line_direction_first = false;  // SenKakudo and SenSeppen of a line copy set before it is
                                      // stored, so that they hold even when the store refuses it
};

// Copies 1..count of every selected entity of one table.
void copy_texts(Form1& f, const CopyGeometry& g, const StoreRules& k);
void copy_lines(Form1& f, const CopyGeometry& g, const StoreRules& k);
void copy_circles(Form1& f, const CopyGeometry& g, const StoreRules& k);
void copy_points(Form1& f, const CopyGeometry& g, const StoreRules& k);

// The four tables in the order of most transforms: texts, lines, circles, points.
void copy_selection(Form1& f, const CopyGeometry& g, const StoreRules& k);

// Copy j of every member of each picked group goes into group Groopkk + count * c + j - 1.
void copy_groups(Form1& f, const CopyGeometry& g, std::int32_t count);

}  // namespace vn
