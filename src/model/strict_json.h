#pragma once
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace zelqor {

// JSON text as the program's files are read: the value (discarded when the text is not JSON);
// `duplicate_key` gets the first key written twice in one object ("" when none). A parser that
// lets the last of two keys win would read a file other than the one a person sees: the readers
// refuse it.
inline nlohmann::json parse_strict_json(const std::string& text, std::string& duplicate_key) {
    duplicate_key.clear();
    std::vector<std::set<std::string>> open_objects;
    const auto watch = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::object_start) open_objects.emplace_back();
        if (event == Event::object_end && !open_objects.empty()) open_objects.pop_back();
        if (event == Event::key && !open_objects.empty() &&
            !open_objects.back().insert(parsed.get<std::string>()).second &&
            duplicate_key.empty()) {
            duplicate_key = parsed.get<std::string>();
        }
        return true;
    };
    return nlohmann::json::parse(text, watch, false);
}

}  // namespace zelqor
