#pragma once
#include <string>
#include <vector>

#include "forces/csv_fields.h"
#include "forces/force_reader.h"
#include "forces/force_text.h"

namespace zelqor {

// The columns (1..40; 0: none) of an ETABS table's header that name each row's member and
// load case: Story or 楼层; Column, Label, 柱 or 柱号; Output Case, Load Case/Combo, Load, Combo or
// 荷载组合 (with its Step Type); Unique Name or 唯一名称; Station, Loc or 位置. Case is ignored.
struct LabelColumns {
    int story = 0, column = 0, load_case = 0, step = 0, unique_name = 0, station = 0;
};
LabelColumns find_label_columns(const CsvFields& header);

// The story, column label and load case (with an envelope's step: "ENV Max") of one
// combination; empty texts where the file has no such column.
struct CombinationLabel {
    std::string story, column, load_case;
};

// The labels of the combinations of an imported force table, in order (element k − 1 for
// combination k): the header's label columns read on every combination line. Empty when the
// header has no story, column or load-case column.
std::vector<CombinationLabel> combination_labels(const ForceDisplay& display, bool units_row);

// One line of an ETABS column-force table with the member it belongs to. The labels are
// numbers into the tables of ColumnForces; the forces follow the single-column import: P
// negated (compression positive), MX from M3, MY from M2, as written otherwise.
struct ColumnForceRow {
    int line = 0;             // line number in the file, from 1
    int story = 0;            // ColumnForces::stories[story]
    int column = 0;           // ColumnForces::columns[column]
    int load_case = 0;        // ColumnForces::cases[load_case]
    std::string unique_name;  // "" when the file has no "Unique Name" column
    std::string station;      // as written; "" when the file has no station column
    double P = 0.0, MX = 0.0, MY = 0.0;
};

// Every row of a column-force table. Stories, column labels and load cases are listed in the
// order they first appear in the file.
struct ColumnForces {
    std::vector<std::string> stories;
    std::vector<std::string> columns;
    std::vector<std::string> cases;
    std::vector<ColumnForceRow> rows;
    TextEncoding encoding = TextEncoding::Utf8;
};

// Reads the bytes of an ETABS column-force table ("Column Forces" / "Element Forces -
// Columns") by the rules of read_force_table with the columns picked by name (P, M3, M2: the
// same title line, units row, encodings, numbers and messages), and besides the forces each
// row's story ("Story" or 楼层), column label ("Column", "Label", 柱 or 柱号), load case
// ("Output Case", "Load" in older exports, "Combo" or 荷载组合), unique name ("Unique Name" or
// 唯一名称, optional) and station ("Station", "Loc" in older exports or 位置; optional). The step
// of an envelope ("Step Type": Max, Min) is part of its load case: "ENV Max".
// A header without the story, column or load-case column, an empty label, a station that is
// not a number and two rows of the same story, column, load case and station throw InputError
// naming `name` (the file) and the line.
ColumnForces parse_column_forces(std::string bytes, const std::string& name);

// Reads the file at `path` (at most kMaxForceFileBytes) and parses it.
ColumnForces read_column_forces(const std::string& path);

// The rows of one member (story `story`, column label `column`) as an ETABS column-force table
// of its own, in file order: a header "Story,Column,Unique Name,Output Case,Station,P,M2,M3" and
// one line per row, P written back as ETABS has it (compression negative), every number in its
// shortest exact text, so reading the table back gives the same forces.
std::string member_force_table(const ColumnForces& forces, int story, int column);

}  // namespace zelqor
