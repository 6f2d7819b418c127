/*
 * Reads and writes the JSON object "design" and a rule's "position" and "height". Each value is
 * checked against its key table or range, and any refusal goes through a caller-supplied callback
 * that must throw, carrying a translated message that lists what is allowed. parse_building_design
 * refuses unknown keys and any "code" other than kGbDesignCodeKey. It then overrides only the
 * settings whose keys are present, leaving the rest at the GbColumnSettings defaults.
 * building_design_json writes every key back, so a design that is read and saved again spells out
 * all its defaults.
 */
#include "building/building_design.h"

#include <cmath>

#include "text/quote.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// The keys of a value table, as a message lists them: "grade1、grade2、…".
template <class E>
std::string allowed_keys() {
    std::string out;
    // The separator goes in only before the second and later keys, so the list has no leading
    // separator.
    for (const design::Named<E>& n : design::named_values<E>()) {
        if (!out.empty()) out += text::tr_text("building", "、");
        out += n.key;
    }
    return out;
}

// Accepts only a JSON string that from_key maps to a value. A number, null or unknown key goes to
// the callback, quoted as its text if it is a string and as its JSON dump otherwise.
template <class E>
E parse_key(const nlohmann::json& j, const char* key,
            const std::function<void(const std::string&)>& damaged) {
    if (j.is_string()) {
        if (const std::optional<E> value = design::from_key<E>(j.get<std::string>())) return *value;
    }
    damaged(text::fill(
        text::tr_text("building", "“%1”的值%2无效（可用：%3）"),
        {key, quote_text(j.is_string() ? j.get<std::string>() : j.dump()), allowed_keys<E>()}));
    // Only here to satisfy the compiler; the callback's contract is to throw.
    return E{};  // not reached: damaged throws
}

}  // namespace

design::ColumnPosition parse_column_position(const nlohmann::json& j,
                                             const std::function<void(const std::string&)>& bad) {
    return parse_key<design::ColumnPosition>(j, "position", bad);
}

double parse_member_height(const nlohmann::json& j,
                           const std::function<void(const std::string&)>& bad) {
    // The negated comparison together with isfinite refuses NaN and infinity as well as zero,
    // negatives and non-numbers.
    if (!j.is_number() || !(j.get<double>() > 0) || !std::isfinite(j.get<double>())) {
        bad(text::fill(
            text::tr_text("building", "“height”的值%1无效：应为构件长度（mm），大于 0 的数"),
            {quote_text(j.dump())}));
    }
    return j.get<double>();
}

BuildingDesign parse_building_design(const nlohmann::json& j,
                                     const std::function<void(const std::string&)>& damaged) {
    if (!j.is_object()) {
        damaged(text::tr_text(
            "building",
            "“design”应为对象，如 {\"code\": \"gb50010\", \"seismic_grade\": \"grade2\"}"));
    }
    for (const auto& [key, value] : j.items()) {
        if (key != "code" && key != "seismic_grade" && key != "structure" && key != "position" &&
            key != "seismic_combinations") {
            damaged(text::fill(
                text::tr_text(
                    "building",
                    "“design”含有未知的项%1（允许的项：code、seismic_grade、structure、position、seismic_combinations）"),
                {quote_text(key)}));
        }
    }
    // The comparison is against the exact string, so a number or a differently spelled code is
    // refused, and the message names the one accepted value.
    if (!j.contains("code") || j["code"] != kGbDesignCodeKey) {
        damaged(text::fill(
            text::tr_text("building", "“design”的“code”应为 \"%1\"（GB 50010 与 GB 50011）"),
            {kGbDesignCodeKey}));
    }
    BuildingDesign d;
    design::GbColumnSettings& s = d.settings;
    // Each present key replaces its default; an absent key keeps the GbColumnSettings value.
    if (j.contains("seismic_grade"))
        s.grade = parse_key<design::SeismicGrade>(j["seismic_grade"], "seismic_grade", damaged);
    if (j.contains("structure"))
        s.structure = parse_key<design::StructureType>(j["structure"], "structure", damaged);
    if (j.contains("position")) s.position = parse_column_position(j["position"], damaged);
    if (j.contains("seismic_combinations")) {
        const nlohmann::json& list = j["seismic_combinations"];
        // `fine` turns false at the first non-string or empty entry and stays false. For a
        // non-array, the loop runs over an empty array so that nothing else is iterated. For
        // example, ["E", ""] keeps "E" but ends not fine, so the callback is called.
        bool fine = list.is_array();
        std::vector<std::string> patterns;
        for (const nlohmann::json& p : fine ? list : nlohmann::json::array()) {
            fine = fine && p.is_string() && !p.get<std::string>().empty();
            if (fine) patterns.push_back(p.get<std::string>());
        }
        if (!fine) {
            damaged(text::fill(
                text::tr_text(
                    "building",
                    "“seismic_combinations”的值%1无效：应为组合名称的匹配词列表，如 [\"E\", \"地震\"]"),
                {quote_text(list.dump())}));
        }
        // An empty array passes and leaves no patterns.
        s.seismic_patterns = patterns;
    }
    return d;
}

// ordered_json keeps the keys in this order, and all five are written even when they hold
// defaults.
nlohmann::ordered_json building_design_json(const BuildingDesign& design) {
    const design::GbColumnSettings& s = design.settings;
    return {{"code", kGbDesignCodeKey},
            {"seismic_grade", std::string(design::key_of(s.grade))},
            {"structure", std::string(design::key_of(s.structure))},
            {"position", std::string(design::key_of(s.position))},
            {"seismic_combinations", s.seismic_patterns}};
}

}  // namespace zelqor
