#include "design/clause.h"

#include "text/translate.h"

namespace zelqor::design {

std::string code_name(DesignCode code) {
    switch (code) {
        case DesignCode::gb50010: return text::tr_text("design", "GB 50010-2010（2015年版）");
        case DesignCode::gb50011: return text::tr_text("design", "GB 50011-2010（2016年版）");
        case DesignCode::aci318_19: return "ACI 318-19";
        case DesignCode::aci318_14: return "ACI 318-14";
    }
    return {};
}

std::string clause_text(const Clause& clause) {
    const std::string code = code_name(clause.code);
    const std::string note = std::to_string(clause.note);
    switch (clause.kind) {
        case ClauseKind::article:
            return text::fill(text::tr_text("design", "%1 第%2条"), {code, clause.number});
        case ClauseKind::table:
            return text::fill(text::tr_text("design", "%1 表%2"), {code, clause.number});
        case ClauseKind::table_note:
            return text::fill(text::tr_text("design", "%1 表%2 注%3"), {code, clause.number, note});
        case ClauseKind::equation:
            return text::fill(text::tr_text("design", "%1 式(%2)"), {code, clause.number});
    }
    return code;
}

}  // namespace zelqor::design
