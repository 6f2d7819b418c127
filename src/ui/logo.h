#pragma once
#include <QImage>

namespace zelqor {

// The program's logo: a small column section beside the name, drawn at width × height.
QImage zelqor_logo(int width, int height);

}  // namespace zelqor
