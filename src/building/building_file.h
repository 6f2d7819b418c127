#pragma once
#include <string>
#include <vector>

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
    int line = 0;         // the line of the building file where the rule starts
    std::string section;  // the section file as written in the rule
    std::string path;     // the same, resolved against the building file's folder
    FormInputs inputs;    // the section file's inputs
    LabelSet columns;     // column labels: a range runs over the labels' trailing numbers
    LabelSet stories;     // a range runs in the order the stories appear in the force file
};

// A whole-building check as saved: UTF-8 JSON (extension .zbld).
//
//   {
//    "format": "zelqor-building",
//    "version": 1,
//    "forces": "column_forces.csv",          <- the ETABS column-force table
//    "rules": [                               <- the first rule covering a member wins
//     {"section": "C800.zsec", "columns": ["C1", {"from": "C3", "to": "C8"}],
//      "stories": [{"from": "L1", "to": "L5"}]},
//     {"section": "C600.zsec"}                <- no "columns" / "stories": every one
//    ]
//   }
//
// A column range joins labels with the same text before their trailing digits ("C3".."C8"
// covers C3, C4, ... C8 but neither C10 nor CA5); a story range covers the stories from one end
// to the other in the order the force file lists them (either end may come first). Relative
// paths are taken from the building file's folder.
struct BuildingFile {
    std::string name;    // the building file's path, for messages
    std::string forces;  // the force file, resolved
    std::vector<BuildingRule> rules;
};

constexpr int kBuildingFileVersion = 1;

// A column label cut before its trailing digits: "C12" is "C" and 12. `has_number` is false
// for a label without trailing digits (or more than nine of them).
struct LabelNumber {
    std::string prefix;
    long number = 0;
    bool has_number = false;
};
LabelNumber split_label_number(const std::string& label);

// Reads a building file's text; `name` is the file's path (messages quote it, relative paths
// are resolved against its folder). Text that is not a building file, a damaged or newer one,
// a force file that does not exist, a rule with an unknown key or a malformed range, and a rule
// whose section file cannot be read throw InputError naming the file (and the rule's line).
BuildingFile parse_building_file(const std::string& text, const std::string& name);

// Reads and parses the file at `path`.
BuildingFile read_building_file(const std::string& path);

// A building as the building page edits it, before its section files are read.
struct BuildingDraftRule {
    std::string section;  // the section file
    LabelSet columns, stories;
};
struct BuildingDraft {
    std::string forces;  // the force file
    std::vector<BuildingDraftRule> rules;
};

// The draft of a building file read, with the paths resolved.
BuildingDraft draft_of(const BuildingFile& file);

// The text of a building file at `path` holding `draft`, one rule a line. A path inside the
// building file's folder is written relative to it, so the folder can move as a whole; others
// as they are.
std::string building_file_text(const BuildingDraft& draft, const std::string& path);

}  // namespace zelqor
