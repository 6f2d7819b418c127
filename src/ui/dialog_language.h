#pragma once

namespace zelqor {

// Puts Qt's own Chinese texts into the standard dialogs (file, colour, message box buttons):
// Qt's translations installed with the system (qt6-translations-l10n). Once per application;
// true when they were found and are in use. Nothing when the language in use is not Chinese.
bool install_dialog_translations();

}  // namespace zelqor
