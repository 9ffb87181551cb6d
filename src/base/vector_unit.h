// The processor's vector unit, for the few loops that run over a large drawing's every entity.
#pragma once

namespace vn {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Marks a function holding a loop of plain double arithmetic over many entities: it is also
// built for processors with four-wide vector registers, and the build the processor can run is
// chosen when the program starts. Both builds round every sum and product on its own (fused
// multiply-adds are not enabled), so both give the same values.
#define VN_WIDE_VECTOR_LOOP __attribute__((target_clones("avx2", "default")))

__attribute__((target("avx"))) inline void clear_wide_vector_state_avx() {
  __builtin_ia32_vzeroupper();
}
// Marks the upper halves of the wide vector registers unused. While they are marked in use
// (wide code elsewhere in the process can leave them so), every two-wide and single double
// instruction, which most of the program is built from, waits on them: a long loop of such
// arithmetic was seen to run at a fraction of its speed. A loop over many entities clears them
// every so often; the clearing costs a cycle or two.
inline void ClearWideVectorState() {
  if (__builtin_cpu_supports("avx")) clear_wide_vector_state_avx();
}
#else
#define VN_WIDE_VECTOR_LOOP
inline void ClearWideVectorState() {}
#endif

}  // namespace vn
