#pragma once

namespace zorvel {

// Qt's own texts (the standard dialogs' titles, labels and buttons, the edit fields'
// menus) in the user's language, from the translations the system ships with Qt. Done
// once, on the first call: the window calls it as it is first shown and every dialog
// and message box before it opens, so a start that installs and ends unseen never
// reads them. Without a translation for the language Qt keeps its English.
void LoadQtTranslations();

}  // namespace zorvel
