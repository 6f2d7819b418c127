#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "building/building_design.h"
#include "model/form_inputs.h"

namespace zelqor {

// Which labels (stories or column labels) a rule covers: every one, or the listed picks. A pick
// is one label, or a range from `from` to `to` (both ends included).
struct LabelPick {
    std::string from;
    std::string to;  // "" for a single label
    bool is_range() const { return !to.empty(); }
};
struct LabelSet {
    bool every = true;
    std::vector<LabelPick> picks;
};

// One rule of a building file: the section of the members it covers.
struct BuildingRule {
    int number = 0;       // 1.. in the file's order
    int line = 0;         // the line of the building file where the rule starts; 0 for a rule
                          // edited on the building page
    std::string section;  // the section file as written in the rule
    std::string path;     // the same, resolved against the building file's folder
    FormInputs inputs;    // the section file's inputs
    LabelSet columns;     // column labels: a range runs over the labels' trailing numbers
    LabelSet stories;     // a range runs in the order the stories appear in the force file
    // How messages name the rule: its line in the building file, or the rule as edited.
    std::string place;
    // For the design code's checks: the members' column position (else the building's) and
    // their length in mm (else the distance between their end stations).
    std::optional<design::ColumnPosition> position;
    std::optional<double> height;
};

// A whole-building check as saved: UTF-8 JSON (extension .zbld).
//
//   {
//    "format": "zelqor-building",
//    "version": 1,
//    "forces": "column_forces.csv",          <- the ETABS column-force table
//    "rules": [                               <- the first rule covering a member wins
//     {"section": "C800.zsec", "columns": ["C1", {"from": "C3", "to": "C8"}],
//      "stories": [{"from": "L1", "to": "L5"}], "position": "corner", "height": 3600},
//     {"section": "C600.zsec"}                <- no "columns" / "stories": every one
//    ],
//    "design": {"code": "gb50010", ...}       <- optional: the design code (building_design.h)
//   }
//
// A column range joins labels with the same text before their trailing digits ("C3".."C8"
// covers C3, C4, ... C8 but neither C10 nor CA5); a story range covers the stories from one end
// to the other in the order the force file lists them. Either end of a range may come first:
// "C8".."C3" is the range "C3".."C8", and a story range is read from the higher or the lower
// story alike (ETABS lists the top story first). Relative paths are taken from the building
// file's folder. Each key is written once in each object.
struct BuildingFile {
    std::string name;    // the building file's path, for messages
    std::string forces;  // the force file, resolved
    std::vector<BuildingRule> rules;
    std::optional<BuildingDesign> design;
};

// The newest version this program reads. A file is written as version 1, which earlier
// programs read, unless it holds a design code or a rule's position or height (version 2).
constexpr int kBuildingFileVersion = 2;

// A column label cut before its trailing digits: "C12" is "C" and 12. `has_number` is false
// for a label without trailing digits or with more of them than kMaxLabelDigits (`digits` says
// how many it has).
constexpr std::size_t kMaxLabelDigits = 9;
struct LabelNumber {
    std::string prefix;
    long number = 0;
    std::size_t digits = 0;
    bool has_number = false;
};
LabelNumber split_label_number(const std::string& label);

// Why `from`..`to` is not a column range, in the user's words ("" when it is one): the ends
// must be one prefix with trailing numbers of at most kMaxLabelDigits digits.
std::string column_range_problem(const std::string& from, const std::string& to);

// A building as written in its file or as the building page edits it, before any other file is
// opened.
struct BuildingDraftRule {
    std::string section;  // the section file
    LabelSet columns, stories;
    int line = 0;  // the line of the building file where the rule starts; 0 for the page's
    std::optional<design::ColumnPosition> position;
    std::optional<double> height;
};
struct BuildingDraft {
    std::string forces;  // the force file
    std::vector<BuildingDraftRule> rules;
    std::optional<BuildingDesign> design;
};

// Reads a building file's text into a draft, paths as written: text that is not a building
// file, a damaged or newer one, a key written twice, a rule with an unknown key or a malformed
// range throw InputError naming the file (and the rule's line). No other file is opened, so a
// building whose force or section file is missing opens to be repaired; `name` is the file's
// path, for messages.
BuildingDraft parse_building_draft(const std::string& text, const std::string& name);

// Reads and parses the file at `path` into a draft.
BuildingDraft read_building_draft(const std::string& path);

// The building of a draft: relative paths resolved against the folder of `name` (the building
// file's path, quoted by messages), the force file checked to be a file and every rule's section
// file read. A force file that is missing or not a regular file and a section file that cannot
// be read throw InputError naming the rule by its place (its line in the file, or the rule as
// edited on the page). `shown`, when given, is the same draft as the page shows it (its paths
// as there): messages quote its rules.
BuildingFile load_building(const BuildingDraft& draft, const std::string& name,
                           const BuildingDraft* shown = nullptr);

// parse_building_draft, then load_building.
BuildingFile parse_building_file(const std::string& text, const std::string& name);

// Reads, parses and loads the file at `path`.
BuildingFile read_building_file(const std::string& path);

// The draft with its relative paths resolved against the folder of the building file `path`, as
// the building page holds them.
BuildingDraft resolved_draft(const BuildingDraft& draft, const std::string& path);

// The draft of a building file read, with the paths resolved.
BuildingDraft draft_of(const BuildingFile& file);

// The draft as a building file at `path` writes it: a path inside the file's folder relative to
// it, so the folder can move as a whole; others as they are.
BuildingDraft written_draft(const BuildingDraft& draft, const std::string& path);

// The text of a building file at `path` holding `draft` (its paths as written_draft writes
// them), one rule a line.
std::string building_file_text(const BuildingDraft& draft, const std::string& path);

}  // namespace zelqor
