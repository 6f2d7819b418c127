#pragma once
#include <string>
#include <vector>

namespace zelqor {

// A named control of a window that is not an input (buttons, pictures, output boxes, pages,
// menu items): the window's object name (Form1 main window, Form2 result window, Form3 about
// box), the control's name and what it is, in English.
struct WindowControl {
    std::string window;
    std::string control;
    std::string meaning;
};

// Every named control of the three windows other than the input controls of form_fields().
const std::vector<WindowControl>& window_controls();

// The glossary of every control name as a Markdown section: the input controls (name, label,
// meaning, unit, default) page by page, then the other controls window by window. The
// architecture note carries it between the markers below; scripts/glossary writes it there.
std::string control_glossary_markdown();
inline constexpr const char* kGlossaryBegin = "<!-- control glossary: begin -->";
inline constexpr const char* kGlossaryEnd = "<!-- control glossary: end -->";

}  // namespace zelqor
