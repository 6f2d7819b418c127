#pragma once
#include <string>
#include <string_view>

namespace zelqor::design {

// The design codes whose rules the checks follow.
enum class DesignCode {
    gb50010,    // GB 50010-2010 (2015 edition), concrete structures
    gb50011,    // GB 50011-2010 (2016 edition), seismic design of buildings
    aci318_19,  // ACI 318-19
    aci318_14,  // ACI 318-14
};

// What a clause number names: an article, a table, a note of a table or an equation.
enum class ClauseKind { article, table, table_note, equation };

// Where a table entry or a formula comes from: carried with every value the checks give, so each
// output names its source.
struct Clause {
    DesignCode code = DesignCode::gb50010;
    ClauseKind kind = ClauseKind::article;
    std::string_view number;  // "6.2.4", "6.3.6", "6.2.4-3", "22.4.2.1"
    int note = 0;             // the note's number, for ClauseKind::table_note

    bool operator==(const Clause&) const = default;
};

// The code's name in the language in use: "GB 50011-2010（2016年版）", "ACI 318-19".
std::string code_name(DesignCode code);

// The clause in the language in use: "GB 50011-2010（2016年版）表6.3.6 注2" or in English
// "GB 50011-2010 (2016 edition) Table 6.3.6, note 2".
std::string clause_text(const Clause& clause);

}  // namespace zelqor::design
