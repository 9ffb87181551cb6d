// What the development previews' builds share.
#pragma once

#include <string>

#include "kernel/vec.h"

namespace vn {

struct Form1;
struct Form4;
struct PreviewStore;

// Forgets every preview entry a build writes (points, rows, reference points, working values),
// keeping the window's camera, zoom, mouse and picture state.
void ClearPreviewPoints(PreviewStore& s);

// Refuses a build whose angle is a right angle the figure cannot take: tells the user which box
// holds it and leaves no preview.
void RefusePreviewAngle(Form1& f, PreviewStore& s, const std::string& box, long long degrees);

// Entry i of the point rows x, y and z of a preview.
inline void PutPreviewPoint(double* x, double* y, double* z, int i, double px, double py,
                            double pz) {
  x[i] = px, y[i] = py, z[i] = pz;
}
inline void PutPreviewPoint(double* x, double* y, double* z, int i, Vec3 p) {
  PutPreviewPoint(x, y, z, i, p.x, p.y, p.z);
}

// Rims 3 and 4, entries 0..upper: rims 1 and 2 moved by the plate thickness ItaatuT along each
// generator's normal, about the axis point (cx, cz).
void OffsetPreviewRims(Form4& w, double cx, double cz, int upper);

}  // namespace vn
