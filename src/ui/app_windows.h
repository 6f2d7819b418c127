#pragma once
#include "ui/dialog_language.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit3.h"

namespace zelqor {

// The program's three windows, created in their start-up order: the main window (which runs
// run_start_chains), the result window, the about box. Only the main window is shown.
struct AppWindows {
    bool chinese_dialogs = install_dialog_translations();  // before any window is built
    TForm1 form1;
    TForm2 form2;
    TForm3 form3;

    AppWindows() {
        form1.set_result_window(&form2);
        form1.set_about_box(&form3);
    }
};

}  // namespace zelqor
