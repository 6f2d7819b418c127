#pragma once
#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace zelqor {

// Writes one JSON object. Numbers are written as the shortest text that reads back as the
// same double, so values survive a round trip exactly.
inline void write_json(std::ostream& out, const nlohmann::json& j) { out << j.dump(1) << "\n"; }

// A member of a JSON object written an element at a time: `count` elements made by
// `element(0..count-1)`.
struct JsonArray {
    std::string key;
    long long count = 0;
    std::function<nlohmann::json(long long)> element;
};

// Writes `head` with the members `arrays` besides, each array made one element at a time, so a
// long array (the fibers, the surface's nodes, the forces) is never held whole: memory stays
// that of one element. The text is the same as that of write_json with the whole arrays in
// `head`. Stops making elements once `out` has failed.
inline void write_json_with_arrays(std::ostream& out, nlohmann::json head,
                                   const std::vector<JsonArray>& arrays) {
    // A placeholder of one element to cut at, for each array.
    for (const JsonArray& a : arrays) head[a.key] = nlohmann::json::array({nullptr});
    const std::string text = head.dump(1);
    struct Cut {
        std::size_t at;
        std::size_t length;
        const JsonArray* array;
    };
    std::vector<Cut> cuts;
    for (const JsonArray& a : arrays) {
        const std::string placeholder = "\"" + a.key + "\": [\n  null\n ]";
        cuts.push_back({text.find(placeholder), placeholder.size(), &a});
    }
    std::sort(cuts.begin(), cuts.end(), [](const Cut& x, const Cut& y) { return x.at < y.at; });
    std::size_t written = 0;
    for (const Cut& cut : cuts) {
        out << text.substr(written, cut.at - written) << "\"" << cut.array->key << "\": [";
        for (long long i = 0; i < cut.array->count && out; ++i) {
            std::string item = cut.array->element(i).dump(1);
            std::size_t pos = 0;
            while ((pos = item.find('\n', pos)) != std::string::npos) {
                item.insert(pos + 1, "  ");
                pos += 3;
            }
            out << (i == 0 ? "\n  " : ",\n  ") << item;
        }
        out << (cut.array->count == 0 ? "]" : "\n ]");
        written = cut.at + cut.length;
    }
    out << text.substr(written) << "\n";
}

// The same with one array.
template <class Element>
void write_json_with_array(std::ostream& out, nlohmann::json j, const std::string& key,
                           long long count, Element element) {
    write_json_with_arrays(out, std::move(j),
                           {{key, count, [&element](long long i) {
                                 return nlohmann::json(element(static_cast<int>(i)));
                             }}});
}

}  // namespace zelqor
