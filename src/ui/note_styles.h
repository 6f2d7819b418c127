#pragma once

namespace zelqor {

// The style sheets of the notes beside the inputs: warnings stand out in orange red, a refusal
// in dark red.
inline constexpr const char* kWarningStyle = "color: #d04000;";
inline constexpr const char* kRefusalStyle = "color: #a00000;";

}  // namespace zelqor
