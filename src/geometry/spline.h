// The parametric cubic spline through points, parametrised by normalised chord length: closed
// (periodic) when the last point repeats the first, open with natural ends otherwise. In the
// plane its samples are joined by three-point arcs and stored; in 3D mode only the samples are
// left in the sample list (HokanTenX, HokanTenY, HokanTenKazu) for the solid builders.
#pragma once

#include <cstdint>
#include <vector>

namespace vn {

struct Form1;

// The work arrays for TsukatenKazu points, filled from marker slots 0..n-1.
void SplineTenSet(Form1& f);
// Samples the spline through SplineX/SplineY into the sample list: a steps per point in the
// plane (then drawn with the sample chain), Kyokusen3DTensu samples in 3D mode (not drawn).
void SplineHokan(Form1& f, std::uint8_t a);
// The 3D mode's sampling for the solid builders: Kyokusen3DTensu samples of the spline through
// SplineX/SplineY into the sample list, nothing drawn and no marker touched. A run-time error is
// passed to the caller, which then drops the whole curve instead of building on a bad sample.
void SplineHokan3D(Form1& f);

// The parameters t of the points (chord length, divided by the total) and the tables of x and
// y: periodic for a closed curve, natural for an open one. A zero chord or a zero total length
// raises run-time error 11.
void SplineShuukiKeisan(std::vector<double>& t, const std::vector<double>& x,
                        const std::vector<double>& y, std::vector<double>& zx,
                        std::vector<double>& zy);
void SplineShizenKeisan(std::vector<double>& t, const std::vector<double>& x,
                        const std::vector<double>& y, std::vector<double>& zx,
                        std::vector<double>& zy);
// One table (one sixth of the second derivative at each point) of the values f over t. The
// arrays hold n + 1 entries for n points.
void SplineShuukiTable(const std::vector<double>& t, const std::vector<double>& f,
                       std::vector<double>& z);
void SplineShizenTable(const std::vector<double>& t, const std::vector<double>& f,
                       std::vector<double>& z);
// The value of one coordinate at tau (the periodic form brings tau into the period first).
// Raise run-time errors for a zero interval.
double SplineShuukiChi(double& tau, const std::vector<double>& t, const std::vector<double>& f,
                       const std::vector<double>& z);
double SplineShizenChi(double tau, const std::vector<double>& t, const std::vector<double>& f,
                       const std::vector<double>& z);

// Appends one sample to the sample list.
void add_sample(Form1& f, double x, double y);
// Stores samples 1..HokanTenKazu as arcs through consecutive triples (a line where the arc is
// refused), with a closing line for a left-over last sample; through the DXF stores while
// DxfStockMode is -1. Marker slots 0 and 1 carry the arcs' first two points; every marker is
// cleared.
void store_sample_chain(Form1& f);

}  // namespace vn
