#pragma once
#include <string>
#include <variant>
#include <vector>

#include "model/section_model.h"

namespace zelqor {

// A section variable a panel box fills: a length (read as a real number) or a count (integer).
using SectionMember = std::variant<double SectionVars::*, int SectionVars::*>;

// One box of the section panel as a kind reads it.
struct KindField {
    std::string control;                 // the box (Edit1, ...)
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
    int number = 0;         // SEC_TYPE; the selector ComboBox1 holds number − 1
    std::string name;       // its item in ComboBox1 and in the menu "截面类型"
    std::string menu_item;  // the object name of its item in the menu "截面类型"

    // The outline is a circle of diameter Edit1 (SEC_B = SEC_H), else a rectangle B × H.
    bool circular = false;
    // Reinforcing bars inside a concrete cover (Edit3): along the four faces of a rectangle
    // (X and Y faces, corners), on rings of a circle.
    bool bars = false;
    // A steel wall instead of a concrete cover: Edit3 thick (TW_Y), and on a rectangle's
    // Y faces Edit41 thick (TW_X).
    bool steel_wall = false;
    // An I-shape with its web along Y (Edit42..Edit45), and a second one along X (Edit46..Edit49);
    // both meshed by the counts Edit50 (flange) and Edit51 (web).
    bool shape_y = false;
    bool shape_x = false;
    // A concrete-filled steel tube at the centre (Edit42 diameter, Edit44 wall), meshed in
    // sectors (Edit50) and rings (Edit51).
    bool tube = false;

    // The boxes INPUT converts, in the order it converts them (the first refused one is named).
    std::vector<KindField> fields;

    FiberGenerator generate = nullptr;
    FiberCountFormula fiber_count = nullptr;

    bool face_bars() const { return bars && !circular; }
    bool ring_bars() const { return bars && circular; }
    // The steel group of the panel (Edit42 ..., Edit50, Edit51) is used.
    bool steel_group() const { return shape_y || tube; }

    // The boxes the kind reads, each once, in the panel's order (the order of form_fields).
    std::vector<std::string> panel_controls() const;
    bool reads(const std::string& control) const;
    // The kind's own label for `control`, or nullptr when it keeps its label in form_fields.
    const std::string* label_of(const std::string& control) const;
};

// The section kinds in the order of the selector ComboBox1: SEC_TYPE 1, 2, ...
const std::vector<SectionKind>& section_kinds();

// The kind of the selector's item `index` (ComboBox1), or nullptr for an index out of the list.
const SectionKind* selector_kind(int index);

// The kind of SEC_TYPE `number`, or nullptr for a number no kind has.
const SectionKind* find_section_kind(int number);

// The kind of SEC_TYPE `number`; throws InputError naming "截面类型" for a number no kind has.
const SectionKind& section_kind(int number);

}  // namespace zelqor
