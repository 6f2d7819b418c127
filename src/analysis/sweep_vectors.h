#pragma once

namespace zelqor {

// Vectors of planes evaluated in one pass over the fibers: with two, each fiber's data is loaded
// once for twice the planes, and the processor has two independent chains of work.
constexpr int kMaxVectors = 2;

// GCC vector types of L doubles, the matching comparison masks (all bits set in a true lane) and
// the lanes' bits as unsigned integers.
template <int L>
struct VecOf;
template <>
struct VecOf<2> {
    typedef double type __attribute__((vector_size(16)));
    typedef long mask __attribute__((vector_size(16)));
    typedef unsigned long bits __attribute__((vector_size(16)));
};
template <>
struct VecOf<4> {
    typedef double type __attribute__((vector_size(32)));
    typedef long mask __attribute__((vector_size(32)));
    typedef unsigned long bits __attribute__((vector_size(32)));
};
template <>
struct VecOf<8> {
    typedef double type __attribute__((vector_size(64)));
    typedef long mask __attribute__((vector_size(64)));
    typedef unsigned long bits __attribute__((vector_size(64)));
};

}  // namespace zelqor
