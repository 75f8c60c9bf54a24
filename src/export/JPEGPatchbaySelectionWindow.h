#pragma once
// "Patchbay Selection": the window every picture export starts from. One box per patchbay (a
// patchbay without a label cannot be ticked), the face colour and the background of the pictures,
// "OK" and "Cancel". "OK" starts the export run: the progress box at once, then, after a wait
// that lets it show, one screenshot of the editor per ticked patchbay, the editor restored, and
// the export view with the patchbay layout picture.
//
// The window stays alive, hidden, from "OK" until the export view closes: the view reads and
// finally resets its count of screenshots.
#include "platform/Canvas.h"
#include "platform/CheckBox.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/NamedControl.h"
#include "platform/PushButton.h"
#include "platform/RadioButton.h"
#include "platform/ScrollBar.h"
#include "platform/Separator.h"
#include "platform/Timer.h"
#include "platform/Window.h"

#include <QImage>
#include <QPalette>
#include <QPointer>
#include <memory>

class ContainerControl1;

class JPEGPatchbaySelectionWindow : public platform::Window,
                                    public platform::GlobalWindow<JPEGPatchbaySelectionWindow> {
    Q_OBJECT
public:
    static constexpr int Boxes = 19;
    // The wait between "OK" and the screenshots, in which the progress box shows.
    static constexpr int RunDelayMilliseconds = 2000;
    // The wait of windows made from now on; tests and the benchmark cut it short.
    static void SetRunDelayMilliseconds(int milliseconds);

    // "Export as Image" and "Print Canvas": the window for a new export, its boxes following the
    // patchbays' labels of this moment.
    static void ShowForExport();

    JPEGPatchbaySelectionWindow();
    ~JPEGPatchbaySelectionWindow() override;

    // ---- state the export run and the export view share ----
    int Patchbay = 0;    // the patchbay being exported
    int CurWinWidth = 0; // the main window's size before the run
    int CurWinHeight = 0;
    int DefaultColor = 0;             // the editor's face colour when the window was set up
    int IsSelecteded = 0;             // ticked boxes
    int PatchbayColor = 0;            // face colour of the pictures: 0 black, 1 silver
    int HowManyPatchbaysExported = 0; // screenshots of the current export

    void Layout();
    void CreateControls();

    QM_CONTROL(platform::Canvas, Canvas2)
    QM_CONTROL(platform::Label, Label2)
    QM_CONTROL(platform::PushButton, PushButton1)
    QM_CONTROL(platform::PushButton, PushButton2)
    QM_CONTROL(platform::Separator, Separator1)
    QM_CONTROL(platform::GroupBox, GroupBox1)
    QM_CONTROL(platform::RadioButton, Silver)
    QM_CONTROL(platform::RadioButton, Black)
    QM_CONTROL(platform::CheckBox, CheckBoxBackground)
    QM_CONTROL(platform::Timer, Timer1)
    QM_CONTROL(platform::Timer, Timer2)
    // CheckBox1 .. CheckBox19: the box of patchbay n.
    platform::CheckBox* CheckBox(int n) const;

    // ---- the boxes ----
    void CheckBox_Open(int n);   // enabled exactly when patchbay n holds a label
    void CheckBox_Action(int n); // counts the ticked boxes
    void EnableDisableOK();

    // ---- the export run ----
    void Event_Open();         // deselects the editor, centres the window, keeps the face colour
    void PushButton1_Action(); // OK
    void PushButton2_Action(); // Cancel
    void Black_Action();
    void Silver_Action();
    void Timer1_Action(); // shows the progress box
    void Timer2_Action(); // runs the export
    void First();
    // Exports every ticked patchbay; false, with the reason, when a screenshot failed.
    bool CheckifChecked(QString* why);
    bool CreateFiles(QString* why);
    void AfterCreateFiles();

    // From "OK" until the run has ended; user input reaches no window meanwhile.
    bool Running() const { return blocker_ != nullptr; }

private:
    // What the run changes, as it was before.
    struct EditorState {
        QPointer<ContainerControl1> editor;
        QPointer<QWidget> window;
        QPointer<platform::ScrollBar> scroll;
        int scrollValue = 0;
        int bay = 1;
        bool ownPalette = false;
        QPalette palette;
        bool autoFill = false;
        QString buttonPicture;
        bool buttonTransparent = false;
        QImage face;
        platform::Color caption = 0;
        QImage exportBackdrop; // what the export view shows behind the bands
    };
    ContainerControl1* Editor() const;
    void BlockInput(bool on);
    // Puts the editor and its window back as they were before the run and ends it.
    void EndRun();
    // A run that cannot go on: the editor back, the pictures taken so far gone, and why.
    void StopRun(const QString& why);

    std::unique_ptr<EditorState> saved_;
    std::unique_ptr<QObject> blocker_;
};
