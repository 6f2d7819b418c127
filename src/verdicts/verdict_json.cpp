#include "verdicts/verdict_json.h"

#include <string>

namespace zelqor {

namespace {

nlohmann::json optional_number(const std::optional<double>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

nlohmann::json second_order_json(const std::optional<design::GbSecondOrder>& s) {
    if (!s) return nullptr;
    nlohmann::json j = {
        {"SKIPPED", s->skipped}, {"REASON", s->reason}, {"MOMENT", s->moment.value}};
    if (s->cm) j["CM"] = s->cm->value;
    if (s->eta_ns) j["ETA_NS"] = s->eta_ns->value;
    return j;
}

nlohmann::json checks_json(const std::vector<design::CheckResult>& checks) {
    nlohmann::json out = nlohmann::json::array();
    for (const design::CheckResult& c : checks) out.push_back(check_json(c));
    return out;
}

}  // namespace

const char* verdict_key(design::Verdict verdict) {
    switch (verdict) {
        case design::Verdict::pass: return "pass";
        case design::Verdict::fail: return "fail";
        case design::Verdict::not_checked: return "not_checked";
    }
    return "";
}

nlohmann::json check_json(const design::CheckResult& check) {
    nlohmann::json clauses = nlohmann::json::array();
    for (const design::Clause& c : check.clauses) clauses.push_back(design::clause_text(c));
    return {{"KEY", std::string(check.key)},
            {"NAME", check.name},
            {"VALUE", optional_number(check.value)},
            {"LIMIT", optional_number(check.limit)},
            {"BOUND", std::string(design::bound_sign(check.bound))},
            {"VERDICT", verdict_key(check.verdict)},
            {"CLAUSES", clauses},
            {"FORMULA", check.formula},
            {"NOTE", check.note}};
}

nlohmann::json member_verdict_json(const design::GbMemberVerdict& verdict) {
    nlohmann::json combinations = nlohmann::json::array();
    for (const design::GbCombinationVerdict& c : verdict.combinations) {
        combinations.push_back(
            {{"NAME", c.name},
             {"SEISMIC", c.seismic},
             {"GAMMA_RE", c.gamma_re ? nlohmann::json(c.gamma_re->value) : nlohmann::json(nullptr)},
             {"N", c.n},
             {"MX", c.mx},
             {"MY", c.my},
             {"SECOND_ORDER_X", second_order_json(c.second_order_x)},
             {"SECOND_ORDER_Y", second_order_json(c.second_order_y)},
             {"CHECKS", checks_json(c.checks)}});
    }
    nlohmann::json governing = nullptr;
    if (verdict.governing) {
        governing = {{"KEY", std::string(verdict.governing->key)},
                     {"NAME", verdict.governing->name},
                     {"COMBINATION", verdict.governing_combination}};
    }
    return {{"VERDICT", verdict_key(verdict.verdict)},
            {"GOVERNING", governing},
            {"SECTION_CHECKS", checks_json(verdict.section_checks)},
            {"COMBINATIONS", combinations},
            {"MESSAGES", verdict.messages}};
}

}  // namespace zelqor
