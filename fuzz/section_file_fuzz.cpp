// libFuzzer target: the bytes of a section file. A file is either refused with a message or
// read into inputs that are written back to the same text. Built and run by scripts/fuzz.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "names/section_file.h"
#include "text/input_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    zelqor::SectionFile file;
    try {
        file = zelqor::parse_section_file(bytes, "fuzz.zsec");
    } catch (const zelqor::InputError&) {
        return 0;  // a refused file is a fine outcome; anything else escapes and is a finding
    }
    // What was read saves to a text that reads back to the same content and the same text.
    const std::string text = zelqor::section_file_text(file);
    const zelqor::SectionFile again = zelqor::parse_section_file(text, "again.zsec");
    if (again.inputs.texts() != file.inputs.texts() || zelqor::section_file_text(again) != text)
        std::abort();
    return 0;
}
