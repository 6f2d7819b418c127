#pragma once
#include <string>
#include <variant>
#include <vector>

#include "model/field.h"
#include "model/section_model.h"

namespace zelqor {

// A section variable a panel box fills: a length (read as a real number) or a count (integer).
using SectionMember = std::variant<double SectionVars::*, int SectionVars::*>;

// One box of the section panel as a kind reads it.
struct KindField {
    Field field;                         // the box
    std::vector<SectionMember> members;  // the variables its value fills, in this order
    std::string label;                   // its label for this kind; empty: its label in form_fields
};

using FiberGenerator = OneBased<TFIB> (*)(const SectionVars&);
// A kind's fiber count formula, evaluated in long double so that any counts give it exactly.
using FiberCountFormula = long double (*)(const SectionVars&);

// One section type (SEC_TYPE). Everything the program does differently per type is read from
// here: the panel boxes and their labels, the parts the checks, the picture and the panel look
// at, and the mesh. Its name and its own labels are written in Chinese (a section file keeps the
// name as written): shown through text::tr_text("model", ...) or field_label.
struct SectionKind {
    int number = 0;         // SEC_TYPE; the selector Field::SectionType holds number − 1
    std::string name;       // its item in the type selector and in the menu "截面类型"
    std::string menu_item;  // the object name of its item in the menu "截面类型"

    // The outline is a circle of diameter SectionWidth (SEC_B = SEC_H), else a rectangle B × H.
    bool circular = false;
    // Reinforcing bars inside a concrete cover (CoverOrWall): along the four faces of a rectangle
    // (X and Y faces, corners), on rings of a circle.
    bool bars = false;
    // A steel wall instead of a concrete cover: CoverOrWall thick (TW_Y), and on a rectangle's
    // Y faces PlateThicknessY thick (TW_X).
    bool steel_wall = false;
    // An I-shape with its web along Y (ShapeY...), and a second one along X (ShapeX...); both
    // meshed by the counts FlangeDivisions and WebDivisions.
    bool shape_y = false;
    bool shape_x = false;
    // A concrete-filled steel tube at the centre (ShapeYDepth diameter, ShapeYFlangeThickness
    // wall), meshed in sectors (FlangeDivisions) and rings (WebDivisions).
    bool tube = false;

    // The boxes INPUT converts, in the order it converts them (the first refused one is named).
    std::vector<KindField> fields;

    FiberGenerator generate = nullptr;
    FiberCountFormula fiber_count = nullptr;

    bool face_bars() const { return bars && !circular; }
    bool ring_bars() const { return bars && circular; }
    // The steel group of the panel (ShapeY..., FlangeDivisions, WebDivisions) is used.
    bool steel_group() const { return shape_y || tube; }

    // The boxes the kind reads, each once, in the panel's order (the order of form_fields).
    std::vector<Field> panel_fields() const;
    bool reads(Field f) const;
    // The kind's own label for `f`, or nullptr when it keeps its label in form_fields.
    const std::string* label_of(Field f) const;
};

// The section kinds in the order of the type selector: SEC_TYPE 1, 2, ...
const std::vector<SectionKind>& section_kinds();

// The kind of the type selector's item `index`, or nullptr for an index out of the list.
const SectionKind* selector_kind(int index);

// The kind of SEC_TYPE `number`, or nullptr for a number no kind has.
const SectionKind* find_section_kind(int number);

// The kind of SEC_TYPE `number`; throws InputError naming "截面类型" for a number no kind has.
const SectionKind& section_kind(int number);

}  // namespace zelqor
