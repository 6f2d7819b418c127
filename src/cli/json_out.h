#pragma once
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

namespace zelqor {

// Writes one JSON object. Numbers are written as the shortest text that reads back as the
// same double, so values survive a round trip exactly.
inline void write_json(std::ostream& out, const nlohmann::json& j) { out << j.dump(1) << "\n"; }

// Writes `j` with one more member, `key`: an array of `count` elements made one at a time by
// `element(0..count-1)`, so a long array is never held whole. The text is the same as that of
// write_json with the whole array in `j`.
template <class Element>
void write_json_with_array(std::ostream& out, nlohmann::json j, const std::string& key, int count,
                           Element element) {
    j[key] = nlohmann::json::array({nullptr});  // a placeholder of one element to cut at
    const std::string text = j.dump(1);
    const std::string placeholder = "\"" + key + "\": [\n  null\n ]";
    const std::size_t at = text.find(placeholder);
    out << text.substr(0, at) << "\"" << key << "\": [";
    for (int i = 0; i < count; ++i) {
        std::string item = element(i).dump(1);
        std::size_t pos = 0;
        while ((pos = item.find('\n', pos)) != std::string::npos) {
            item.insert(pos + 1, "  ");
            pos += 3;
        }
        out << (i == 0 ? "\n  " : ",\n  ") << item;
    }
    out << (count == 0 ? "]" : "\n ]") << text.substr(at + placeholder.size()) << "\n";
}

}  // namespace zelqor
