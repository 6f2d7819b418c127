#pragma once

namespace zelqor {

// The pixel sizes of the window's pictures.
struct PictureSize {
    int width;
    int height;
};

constexpr PictureSize SECTION_PICTURE{607, 447};    // Image1
constexpr PictureSize PM_PICTURE{388, 391};         // Image2, Image3, Image4
constexpr PictureSize MM_PICTURE{391, 391};         // Image5
constexpr PictureSize SURFACE_PICTURE{639, 504};    // Image12
constexpr PictureSize LAW_PICTURE{271, 247};        // Image6 to Image10
constexpr PictureSize CURVATURE_PICTURE{560, 430};  // CurvaturePicture

}  // namespace zelqor
