#pragma once
#include <optional>
#include <string>
#include <vector>

#include "input/checked.h"
#include "input/settings.h"
#include "materials/material_zones.h"
#include "model/form_inputs.h"
#include "model/section_model.h"

namespace zelqor {

// What the OpenSees commands hold besides the fibers.
struct OpenSeesOptions {
    bool materials = false;    // the uniaxialMaterial command of every material used, first
    std::optional<double> GJ;  // a 3D model: the section's torsional stiffness (N·mm²)
};

// Everything the user states about one column, converted and checked once from the form texts:
// the section (kind, dimensions, bars, mesh counts), each material zone's law and parameters,
// the analysis settings, the Mx-My page's level and band, the OpenSees material numbers and
// the OpenSees page's options.
// Each part holds its value or the refusal its texts gave (Checked), so a chain reads the parts
// it uses, in its own order, and fails with the message it always gave; a bad text in a part it
// does not use never stops it. Control names end here: the chains, the commands and the report
// work from this value.
struct ColumnInput {
    FormInputs texts;  // the texts it was read from, as typed (the report prints them)

    Checked<SectionVars> section;  // SEC_TYPE and the variables that kind reads (INPUT)
    // Each zone's material as fiber fields (law code and parameters), in the order of
    // material_zones().
    std::vector<Checked<TFIB>> zone_materials;
    Checked<int> NPM;  // P-M axial intervals
    Checked<SweepSettings> pm_sweep;
    Checked<int> NMM;  // Mx-My angle intervals
    Checked<SweepSettings> mm_sweep;
    Checked<double> level;       // the Mx-My page's axial level (kN)
    Checked<double> level_band;  // the band of forces drawn around that level (kN)
    // The zones' OpenSees material numbers, in the order of material_zones().
    Checked<std::vector<int>> opensees_numbers;
    // The OpenSees page's options; GJ is read only for a 3D model.
    Checked<OpenSeesOptions> opensees_options;

    // The P-M and Mx-My settings: the count first, then the sweep, as the pages list them.
    PmSettings pm() const { return {NPM.get(), pm_sweep.get()}; }
    MmSettings mm() const { return {NMM.get(), mm_sweep.get()}; }
    // A zone's material; throws the InputError of its texts.
    const TFIB& zone_material(const MaterialZone& zone) const;
};

ColumnInput read_column_input(const FormInputs& in);

// The controls the parts are read from, for the window's rule of results out of date: the
// section type and the boxes of its kind (of every kind while the type's text is refused); every
// zone's selector and its chosen law's parameters; a sweep's four settings.
std::vector<Field> section_fields_read(const FormInputs& in);
std::vector<Field> material_fields_read(const FormInputs& in);
std::vector<Field> sweep_fields_read(const SweepFields& sweep);

}  // namespace zelqor
