#pragma once
#include <QString>
#include <vector>

namespace zelqor {

// The example section files shipped with the program (examples/sections/), one column of each
// section type, as the menu "文件 → 打开示例" lists them: the object name of the item, the file's
// name and the item's caption (in the language in use).
struct ExampleSection {
    QString menu_item;
    QString file;
    QString caption;
};
std::vector<ExampleSection> example_sections();

// The folder of the example section files beside the program in `program_folder`:
// examples/sections in that folder (the build tree) or share/zelqor/examples/sections beside it
// (an installed copy, the program in bin/). Empty when neither exists.
QString example_sections_folder(const QString& program_folder);
// The same beside the running program.
QString example_sections_folder();

}  // namespace zelqor
