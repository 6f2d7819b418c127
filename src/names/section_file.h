#pragma once
#include <string>

#include "model/form_inputs.h"
#include "model/section_colours.h"

namespace zelqor {

// A saved column: the texts of every input control (selectors as item indices) and the five
// display colours. On disk it is UTF-8 JSON (extension .zsec):
//
//   {
//    "format": "zelqor-section",
//    "version": 1,
//    "section": "矩形混凝土柱",          <- the type's name, for a person reading the file
//    "controls": { "ComboBox1": "0", "Edit1": "2200", ... },   <- every input control, in
//                                                               the window's order
//    "colours": { "CLR_CONC0": "#FFFF00", "CLR_CONC1": ..., "CLR_CONC2": ...,
//                 "CLR_BAR": ..., "CLR_STEEL": ... }
//   }
//
// A control missing from "controls" takes its default text. Writing the same content always
// gives the same bytes.
struct SectionFile {
    FormInputs inputs = FormInputs::defaults();
    SectionColours colours;  // the front end applies them to its section picture
};

constexpr int kSectionFileVersion = 1;

// The file's text for `file`.
std::string section_file_text(const SectionFile& file);

// Reads a section file's text. Text that is not a section file, is damaged, comes from a newer
// format version or holds an unknown section type throws InputError; `name` (the file's name)
// is quoted in the message.
SectionFile parse_section_file(const std::string& text, const std::string& name);

// Reads and parses a file; an unreadable file throws InputError.
SectionFile read_section_file(const std::string& path);

// Writes through a temporary file in the same folder and a rename, so a failed save never
// destroys the previous file. Throws InputError when the file cannot be written.
void write_section_file(const std::string& path, const SectionFile& file);

}  // namespace zelqor
