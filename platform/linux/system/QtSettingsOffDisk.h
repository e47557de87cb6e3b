#pragma once

namespace zorvel {

// Qt's own dialogs keep state of theirs in the user's QtProject.conf: the file dialog
// its history and last folder, the colour dialog its custom colours. This program
// writes nothing but its settings file, so from here on Qt's settings live in memory
// for the run and reach no file.
void KeepQtSettingsOffDisk();

}  // namespace zorvel
