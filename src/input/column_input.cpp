#include "input/column_input.h"

#include "materials/matpro.h"
#include "model/input.h"
#include "model/section_kinds.h"

namespace zelqor {

const TFIB& ColumnInput::zone_material(const MaterialZone& zone) const {
    return zone_materials.at(zone_index(zone)).get();
}

ColumnInput read_column_input(const FormInputs& in) {
    ColumnInput c;
    c.texts = in;
    c.section = Checked<SectionVars>::of([&] {
        SectionVars v;
        INPUT(in, v);
        return v;
    });
    for (const MaterialZone& zone : material_zones()) {
        c.zone_materials.push_back(Checked<TFIB>::of([&] { return read_zone_material(in, zone); }));
    }
    c.NPM = Checked<int>::of([&] { return read_npm(in); });
    c.pm_sweep = Checked<SweepSettings>::of([&] { return read_pm_sweep(in); });
    c.NMM = Checked<int>::of([&] { return read_nmm(in); });
    c.mm_sweep = Checked<SweepSettings>::of([&] { return read_mm_sweep(in); });
    c.level = Checked<double>::of([&] { return in.real(Field::MmAxialLevel); });
    c.level_band = Checked<double>::of([&] { return in.real(Field::MmForceBand); });
    c.opensees_numbers = Checked<std::vector<int>>::of([&] {
        std::vector<int> numbers;
        for (const MaterialZone& zone : material_zones()) {
            numbers.push_back(in.integer(zone.opensees));
        }
        return numbers;
    });
    c.opensees_options = Checked<OpenSeesOptions>::of([&] {
        OpenSeesOptions options;
        options.materials = in.ticked(Field::OpenSeesMaterials);
        if (in.ticked(Field::OpenSees3d)) options.GJ = in.real(Field::OpenSeesGj);
        return options;
    });
    return c;
}

std::vector<Field> section_fields_read(const FormInputs& in) {
    std::vector<Field> fields = {Field::SectionType, Field::NetConcrete};
    const SectionKind* kind = nullptr;
    try {
        kind = &section_kind(in.section_type());
    } catch (const InputError&) {
    }
    for (const SectionKind& k : section_kinds()) {
        if (kind != nullptr && &k != kind) continue;
        for (const KindField& f : k.fields) fields.push_back(f.field);
    }
    return fields;
}

std::vector<Field> material_fields_read(const FormInputs& in) {
    std::vector<Field> fields;
    for (const MaterialZone& zone : material_zones()) {
        for (const Field f : zone_fields_read(in, zone)) fields.push_back(f);
    }
    return fields;
}

std::vector<Field> sweep_fields_read(const SweepFields& sweep) {
    return {sweep.K, sweep.N, sweep.lambda, sweep.ecu};
}

}  // namespace zelqor
