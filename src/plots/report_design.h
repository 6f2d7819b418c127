#pragma once
#include <string>

#include "design/gb_column_verdict.h"
#include "plots/report_parts.h"
#include "verdicts/gb_section_facts.h"

namespace zelqor {

// How a report's tables show a design check: its calculation (the formula with the numbers
// put in, the limit with its sign and the verdict mark, then any note) and its clauses, one a
// line, in the language in use.
struct CheckCells {
    std::string work;
    std::string clauses;
};
CheckCells check_cells(const design::CheckResult& check);

// The chapter of a column checked by GB 50010 / GB 50011: the settings and what the checks took
// of the section, the section's checks, every check of every combination (with γRE and the
// second-order moments where taken), and what could not be checked. `number` heads it ("7.1").
void add_design_check_chapter(ReportBlocks& blocks, const std::string& number,
                              const design::GbColumnSettings& settings, const GbSectionFacts& facts,
                              const design::GbMemberVerdict& verdict);

}  // namespace zelqor
