#pragma once
#include <nlohmann/json.hpp>
#include <ostream>

namespace zelqor {

// Writes one JSON object. Numbers are written as the shortest text that reads back as the
// same double, so values survive a round trip exactly.
inline void write_json(std::ostream& out, const nlohmann::json& j) { out << j.dump(1) << "\n"; }

}  // namespace zelqor
