#pragma once
#include <string>
#include <vector>

#include "forces/column_forces.h"
#include "input/column_input.h"
#include "materials/material_zones.h"
#include "model/form_inputs.h"
#include "model/section_colours.h"
#include "model/section_model.h"
#include "plots/report_document.h"
#include "surface/capacity_check.h"

namespace zelqor {

// The chapters of the analysis report (see analysis_report), each appended to `blocks`.
using ReportBlocks = std::vector<ReportBlock>;

struct ReportOrigin;

// The section file, the section's inputs, its picture in `colours` and its statistics.
void add_section_chapter(ReportBlocks& blocks, const SectionModel& m, const SectionColours& colours,
                         const FormInputs& in, const ReportOrigin& origin);
// The laws of the zones the fibers use: a table and the law plots per family, with what the
// laws compute when a zone has chosen other than its family's first law (report_laws.h).
void add_material_chapter(ReportBlocks& blocks, const SectionModel& m, const ColumnInput& in);
// P-M and Mx-My curves; `band` is the axial band of the Mx-My force circles (Field::MmForceBand).
void add_curve_chapters(ReportBlocks& blocks, const SectionModel& m, double band);
void add_force_chapter(ReportBlocks& blocks, const SectionModel& m);
void add_settings_chapter(ReportBlocks& blocks, const FormInputs& in);
// The warnings of both searches' limit strains against the laws in use (check_limit_strain),
// one paragraph each; nothing when there are none.
void add_limit_strain_notes(ReportBlocks& blocks, const ColumnInput& in);
// The check's table; with `labels` (not empty) each row also gives its combination's story,
// column and load case.
void add_check_chapter(ReportBlocks& blocks, const CapacityCheck* check,
                       const std::vector<CombinationLabel>* labels);

// Appends a sentence to a paragraph, with a blank between them when the paragraph ends in a
// Latin character (English sentences; Chinese ones follow "。" directly).
void append_sentence(std::string& paragraph, const std::string& sentence);

// The material zones that the fibers of the model use, in the order of material_zones().
std::vector<const MaterialZone*> used_material_zones(const SectionModel& m);

}  // namespace zelqor
