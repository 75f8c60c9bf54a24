#pragma once
// The one road by which a command the user starts reaches the editor: the menus and their
// shortcuts, the tool buttons of the toolbar and the panels, the File panel's recent files, the
// strips' context menu and the presets windows all run their command through RunCommand.
#include "editor/ContainerControl1.h"

#include <utility>

namespace editor {

// An edit still open in a strip goes into the document first, as a click elsewhere would put it
// there: the command then works on what the user sees, and the typed text cannot land over the
// command's result afterwards.
// Without an editor (none made yet) the command runs alone.
template <class Command> auto RunCommand(ContainerControl1* ed, Command&& command) {
    if (ed) ed->EndStripEdits();
    return std::forward<Command>(command)();
}

} // namespace editor
