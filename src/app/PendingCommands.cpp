// Editor commands that the menus and buttons already name but whose areas have not landed yet.
// Each does nothing until its area defines it in its own folder and drops it from here.
#include "app/App.h"
#include "editor/ContainerControl1.h"

void ContainerControl1::NewFile() {}
void ContainerControl1::OpeningFiles() {}
void ContainerControl1::SavingFiles() {}
void ContainerControl1::SavingAsFiles() {}
void ContainerControl1::Cut() {}
void ContainerControl1::Copy() {}
void ContainerControl1::Paste() {}
void ContainerControl1::CenterMergeMultiple() {}
void ContainerControl1::DrawMultiple() {}
void ContainerControl1::BoldMultiple() {}
void ContainerControl1::Insert() {}
void ContainerControl1::ColorSelect() {}
void ContainerControl1::Help() {}
void ContainerControl1::PatchbayColorMethod() {}

// With nothing that can be saved yet there is nothing to ask about: quit.
void ContainerControl1::ExitProgram() {
    CancelClicked = false;
    App::instance().Quit(0);
}
