// The processor's vector unit, for the few loops that run over a large drawing's every entity.
#pragma once

namespace vn {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// A loop of plain double arithmetic over many entities, also built for processors with
// four-wide vector registers and chosen when the program starts. Such a loop must not
// depend on how its sums are grouped into instructions: the four-wide build keeps every sum
// and product apart, as the plain build does (fused multiply-adds are not enabled), so both
// give the same values.
#define VN_WIDE_VECTOR_LOOP __attribute__((target_clones("avx2", "default")))

__attribute__((target("avx"))) inline void clear_wide_vector_state_avx() {
  __builtin_ia32_vzeroupper();
}
// Marks the upper halves of the wide vector registers unused. Once they are left marked in
// use (by a library's wide code or by the host between two time slices), every two-wide and
// single double instruction, which most of the program is built from, waits on them: a long
// loop of such arithmetic runs at a fraction of its speed. A loop over many entities clears
// them every so often; the clearing costs a cycle or two.
inline void ClearWideVectorState() {
  if (__builtin_cpu_supports("avx")) clear_wide_vector_state_avx();
}
#else
#define VN_WIDE_VECTOR_LOOP
inline void ClearWideVectorState() {}
#endif

}  // namespace vn
