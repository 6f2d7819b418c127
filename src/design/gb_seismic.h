#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "design/check_result.h"
#include "text/translate.h"

namespace zelqor::design {

// The seismic grade of the column (抗震等级), GB 50011-2010 6.1.2.
enum class SeismicGrade { grade1, grade2, grade3, grade4, non_seismic };

// The structure type that picks the row of the axial-ratio table (GB 50011 table 6.3.6).
enum class StructureType {
    frame,  // 框架结构
    frame_wall,  // 框架-抗震墙, 板柱-抗震墙, 框架-核心筒, 筒中筒 (one row of the table)
    frame_supported_wall,  // 部分框支抗震墙
};

// The column's position, which picks the row of the minimum-reinforcement table
// (GB 50011 table 6.3.7-1).
enum class ColumnPosition { middle_or_side, corner, frame_supporting };

// Whether the section is reinforced concrete only, or holds a steel shape or a steel tube: the
// tables of GB 50010 and GB 50011 for columns are written for reinforced concrete.
enum class ColumnMaterial { reinforced_concrete, with_steel };

// An enum value with the key files and JSON use (never translated) and its Chinese name
// (translated where shown).
template <class E>
struct Named {
    E value;
    const char* key;
    const char* name;
};

template <class E>
std::span<const Named<E>> named_values();
template <>
std::span<const Named<SeismicGrade>> named_values();
template <>
std::span<const Named<StructureType>> named_values();
template <>
std::span<const Named<ColumnPosition>> named_values();

// The value's name in the language in use: 一级 / grade 1, 角柱 / corner column.
template <class E>
std::string name_of(E value) {
    for (const Named<E>& n : named_values<E>()) {
        if (n.value == value) return text::tr_text("design", n.name);
    }
    return {};
}

// The value's key: "grade1", "frame_wall", "corner".
template <class E>
std::string_view key_of(E value) {
    for (const Named<E>& n : named_values<E>()) {
        if (n.value == value) return n.key;
    }
    return {};
}

// The value of a key; nullopt for a key not in the table.
template <class E>
std::optional<E> from_key(std::string_view key) {
    for (const Named<E>& n : named_values<E>()) {
        if (key == n.key) return n.value;
    }
    return std::nullopt;
}

// γRE of a column in eccentric compression by its axial compression ratio N/(fc·A) in the
// seismic combination: 0.75 below 0.15, else 0.80 (GB 50011 table 5.4.2).
Term gb_gamma_re(double axial_ratio);

// Which load combinations are seismic, by their names. A pattern of Latin letters and digits
// matches where it stands as a word, in any case: the characters beside the match are not of
// the same kind (Latin letter, digit) as the pattern's end characters, so "E" matches
// "1.2D+1.3E", "E1" and "ENV-E" but not "DEAD", "LIVE" or "EX" (that is the pattern EX), and
// "E1" does not match "E12". A pattern with any other character (地震) matches anywhere in the
// name. Patterns are compared as written (UTF-8); blank ones are ignored.
std::vector<std::string> default_seismic_patterns();
// The patterns of a text as the person types them: separated by commas (, ，), semicolons
// (; ；) or spaces.
std::vector<std::string> parse_seismic_patterns(std::string_view text);
bool is_seismic_combination(std::string_view name, std::span<const std::string> patterns);

// N/(fc·A) with N in kN (compression positive), fc in MPa and A in mm².
double gb_axial_ratio(double n, double fc, double area);

// The axial compression ratio of a seismic combination against GB 50011 table 6.3.6.
struct AxialRatioInput {
    double n = 0.0;          // kN, compression positive
    double fc = 0.0;         // MPa, design value
    double area = 0.0;       // mm², the full section
    int concrete_grade = 0;  // fcu,k in MPa (C30: 30); 0 unknown (a custom concrete)
    SeismicGrade grade = SeismicGrade::grade1;
    StructureType structure = StructureType::frame;
    ColumnMaterial material = ColumnMaterial::reinforced_concrete;
    std::optional<double> shear_span_ratio;  // λ; unknown: the table's λ > 2 is assumed
};

// The ratio is always reported. The limit is the table's, less 0.05 for C65–C70 and 0.10 for
// C75–C80, less 0.05 for λ ≤ 2. Not checked: non-seismic design, a section with steel (GB 50011
// gives it no limit), a grade the table has no value for, an unknown or above-C80 concrete, λ < 1.5
// (the code asks for a special study). The increases for stirrup forms and a core column are not
// taken: the section does not tell them. Throws InputError for fc or A not above zero.
CheckResult gb_axial_ratio_check(const AxialRatioInput& in);

}  // namespace zelqor::design
