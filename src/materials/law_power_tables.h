#pragma once

namespace zelqor {

// The tables of the laws' power (law_power_body.h), rounded to nearest from 200-bit arithmetic.
//
// The logarithm: [1, 2) is cut into sixteenths by the first four bits of a mantissa, and
// c_i = 1 + (i + 1/2)/16 is the middle of sixteenth i. For each: 1/c_i, and log2(c_i) as a head
// of 26 significant bits (so its product with 26 bits of an exponent is exact) and the double
// nearest what the head leaves.
alignas(64) inline constexpr double kPowerInverseCentre[16] = {
    0x1.f07c1f07c1f08p-1, 0x1.d41d41d41d41dp-1, 0x1.bacf914c1bad0p-1, 0x1.a41a41a41a41ap-1,
    0x1.8f9c18f9c18fap-1, 0x1.7d05f417d05f4p-1, 0x1.6c16c16c16c17p-1, 0x1.5c9882b931057p-1,
    0x1.4e5e0a72f0539p-1, 0x1.4141414141414p-1, 0x1.3521cfb2b78c1p-1, 0x1.29e4129e4129ep-1,
    0x1.1f7047dc11f70p-1, 0x1.15b1e5f75270dp-1, 0x1.0c9714fbcda3bp-1, 0x1.0410410410410p-1};
alignas(64) inline constexpr double kPowerLog2CentreHead[16] = {
    0x1.6bad378p-5, 0x1.08c589p-3, 0x1.acf5e3p-3,  0x1.24407a8p-2, 0x1.6e221dp-2,  0x1.b47ebf8p-2,
    0x1.f7a8568p-2, 0x1.1bf312p-1, 0x1.3abb3f8p-1, 0x1.5848228p-1, 0x1.74b1fd8p-1, 0x1.900e618p-1,
    0x1.aa708f8p-1, 0x1.c3e9cap-1, 0x1.dc899a8p-1, 0x1.f45e088p-1};
alignas(64) inline constexpr double kPowerLog2CentreTail[16] = {
    -0x1.38813c6764fc8p-32, -0x1.92c30e34ec21dp-30, -0x1.2589b6080f70ap-30, 0x1.87039cc122dcap-29,
    -0x1.317990d439570p-29, -0x1.8efabeb7d7221p-31, 0x1.960d9d9c32630p-31,  -0x1.6a2ff21c4aec5p-29,
    0x1.5010b36665592p-28,  -0x1.6762cc3c72743p-29, -0x1.b1f8ac391a87cp-29, -0x1.fffd3301bc0afp-29,
    -0x1.3ff5964190e42p-28, 0x1.70d02a99b4c5ap-28,  0x1.9ffab62f339d6p-28,  0x1.e7832aa726adfp-28};

// The exponential: 2^(j/16) for j = 0..15, as the double nearest it and the double nearest
// what that one leaves.
alignas(64) inline constexpr double kPowerExp2Sixteenth[16] = {
    0x1.0000000000000p+0, 0x1.0b5586cf9890fp+0, 0x1.172b83c7d517bp+0, 0x1.2387a6e756238p+0,
    0x1.306fe0a31b715p+0, 0x1.3dea64c123422p+0, 0x1.4bfdad5362a27p+0, 0x1.5ab07dd485429p+0,
    0x1.6a09e667f3bcdp+0, 0x1.7a11473eb0187p+0, 0x1.8ace5422aa0dbp+0, 0x1.9c49182a3f090p+0,
    0x1.ae89f995ad3adp+0, 0x1.c199bdd85529cp+0, 0x1.d5818dcfba487p+0, 0x1.ea4afa2a490dap+0};
alignas(64) inline constexpr double kPowerExp2SixteenthRest[16] = {0.0,
                                                                   0x1.8a62e4adc610bp-54,
                                                                   -0x1.19041b9d78a76p-55,
                                                                   0x1.9b07eb6c70573p-54,
                                                                   0x1.6f46ad23182e4p-55,
                                                                   0x1.ada0911f09ebcp-55,
                                                                   0x1.d4397afec42e2p-56,
                                                                   0x1.6324c054647adp-54,
                                                                   -0x1.bdd3413b26456p-54,
                                                                   -0x1.41577ee04992fp-55,
                                                                   0x1.6e9f156864b27p-54,
                                                                   0x1.c7c46b071f2bep-56,
                                                                   0x1.7a1cd345dcc81p-54,
                                                                   0x1.11065895048ddp-55,
                                                                   0x1.2ed02d75b3707p-55,
                                                                   -0x1.e9c23179c2893p-54};

}  // namespace zelqor
