#pragma once
#include <string>
#include <vector>

#include "building/building_file.h"
#include "building/surface_cache.h"
#include "design/gb_column_verdict.h"
#include "forces/column_forces.h"
#include "surface/capacity_check.h"

namespace zelqor {

// One member (a column label on one story) checked: its combinations rated as the capacity
// check rates them against its section's surface, and the governing one.
struct MemberCheck {
    int story = 0;             // ColumnForces::stories[story]
    int column = 0;            // ColumnForces::columns[column]
    int rule = 0;              // the number (1..) of the rule that gave the section
    std::string section;       // the section file as the rule writes it
    int row = 0;               // the governing row: ColumnForces::rows[row]
    CapacityRow governing;     // its forces times the section file's force factors, state and
                               // ratio (number: its line in the file)
    double NMAX = 0.0;         // the section's axial capacity (kN)
    double axial_ratio = 0.0;  // governing P / NMAX
    int combinations = 0;      // rows rated
    int exceeding = 0;         // rows above 1 or beyond capacity
    // With a design code: the member's verdict, its load cases as combinations (gb_member_
    // combinations) on its section's surface, force factors applied.
    std::optional<design::GbMemberVerdict> verdict;

    // Whether the member fails: on any check of its verdict, else by its governing row.
    bool fails() const;
};

// A member no rule covers, with the number of its rows.
struct UncoveredMember {
    int story = 0;
    int column = 0;
    int rows = 0;
};

// One section file used by the check and its surface.
struct SectionUse {
    std::string section;  // as the first rule using it writes it
    double NMAX = 0.0, NMIN = 0.0;
    int NPM = 0, NMM = 0;
    std::string warning;  // of its surface chain, and a force factor of 0; "" when none
};

// A rule that gives no member its section: it matches no member with rows in the force file,
// or every member it matches takes its section from an earlier rule.
struct UnusedRule {
    int rule = 0;           // its number
    std::string section;    // its section file as written
    bool shadowed = false;  // it matches members, and earlier rules cover them all
    std::string place;      // how messages name the rule (BuildingRule::place)
};

// What to say about an unused rule, in the language in use.
std::string unused_rule_text(const UnusedRule& rule);

struct BuildingCheck {
    ColumnForces forces;
    std::vector<MemberCheck> members;        // worst first; equal ones in file order
    std::vector<UncoveredMember> uncovered;  // in file order
    std::vector<SectionUse> sections;        // in the order of the rules
    std::vector<UnusedRule> unused_rules;    // in the order of the rules
    int failing = 0;                         // members that fail (MemberCheck::fails)
    std::optional<BuildingDesign> design;    // the building file's design code
};

// Checks every row of `forces` with the rules of `file`: each distinct section's surface comes
// from `cache` (generated there when missing; `jobs` sections at a time, each with its share of
// the cores for its own levels), then every row, times the force factors its section file
// holds (the force factor fields, as the capacity check applies them), is rated with check_demand
// at its section. A force file without rows, or a section the surface chain refuses, throws
// InputError; so does a thread that cannot be started, or memory that runs out in one
// (std::bad_alloc), after the other workers have stopped. With the file's design code every
// member also gets its verdict (MemberCheck::verdict), and members are ordered failing first,
// then by how far their governing check uses its limit.
// `progress`, when given, hears the share of section surfaces done and
// can stop the check (Cancelled; the surfaces finished stay in the cache).
BuildingCheck check_building(const BuildingFile& file, ColumnForces forces, SurfaceCache& cache,
                             int jobs, Progress* progress = nullptr);

// Reads the force file of `file` and checks it.
BuildingCheck run_building_check(const BuildingFile& file, SurfaceCache& cache, int jobs,
                                 Progress* progress = nullptr);

// The "worst first" order of rated rows: beyond capacity first, then by falling ratio.
double severity(const CapacityRow& row);

}  // namespace zelqor
