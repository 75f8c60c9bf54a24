// The named pictures: name, width, height and how the picture is made (an expression over
// `size`, evaluated in pictures::make). The one table behind the accessors and the lookup by name.
// Include it with QM_PICTURE defined.

// Main toolbar, 50 x 40
QM_PICTURE(ButtonFile, 50, 40,
           ToolButton(size, Glyph::Folder, QStringLiteral("File"), State::Normal))
QM_PICTURE(ButtonFileOver, 50, 40,
           ToolButton(size, Glyph::Folder, QStringLiteral("File"), State::Over))
QM_PICTURE(ButtonFileDown, 50, 40,
           ToolButton(size, Glyph::Folder, QStringLiteral("File"), State::Down))
QM_PICTURE(ButtonPrinter, 50, 40,
           ToolButton(size, Glyph::Print, QStringLiteral("Print"), State::Normal))
QM_PICTURE(ButtonPrinterOver, 50, 40,
           ToolButton(size, Glyph::Print, QStringLiteral("Print"), State::Over))
QM_PICTURE(ButtonPrinterDown, 50, 40,
           ToolButton(size, Glyph::Print, QStringLiteral("Print"), State::Down))
QM_PICTURE(ButtonCombo, 50, 40,
           ToolButton(size, Glyph::Spacing, QStringLiteral("Spacing"), State::Normal))
QM_PICTURE(ButtonComboOver, 50, 40,
           ToolButton(size, Glyph::Spacing, QStringLiteral("Spacing"), State::Over))
QM_PICTURE(ButtonComboDown, 50, 40,
           ToolButton(size, Glyph::Spacing, QStringLiteral("Spacing"), State::Down))
QM_PICTURE(ButtonLabelSingle, 50, 40,
           ToolButton(size, Glyph::Presets, QStringLiteral("Presets"), State::Normal))
QM_PICTURE(ButtonLabelSingleOver, 50, 40,
           ToolButton(size, Glyph::Presets, QStringLiteral("Presets"), State::Over))
QM_PICTURE(ButtonLabelSingleDown, 50, 40,
           ToolButton(size, Glyph::Presets, QStringLiteral("Presets"), State::Down))
QM_PICTURE(ButtonLabelDouble, 50, 40,
           ToolButton(size, Glyph::Gear, QStringLiteral("Gear"), State::Normal))
QM_PICTURE(ButtonLabelDoubleOver, 50, 40,
           ToolButton(size, Glyph::Gear, QStringLiteral("Gear"), State::Over))
QM_PICTURE(ButtonLabelDoubleDown, 50, 40,
           ToolButton(size, Glyph::Gear, QStringLiteral("Gear"), State::Down))
QM_PICTURE(ButtonCut, 50, 40, ToolButton(size, Glyph::Cut, QStringLiteral("Cut"), State::Normal))
QM_PICTURE(ButtonCutOver, 50, 40, ToolButton(size, Glyph::Cut, QStringLiteral("Cut"), State::Over))
QM_PICTURE(ButtonCutDown, 50, 40, ToolButton(size, Glyph::Cut, QStringLiteral("Cut"), State::Down))
QM_PICTURE(ButtonCopy, 50, 40, ToolButton(size, Glyph::Copy, QStringLiteral("Copy"), State::Normal))
QM_PICTURE(ButtonCopyOver, 50, 40,
           ToolButton(size, Glyph::Copy, QStringLiteral("Copy"), State::Over))
QM_PICTURE(ButtonCopyDown, 50, 40,
           ToolButton(size, Glyph::Copy, QStringLiteral("Copy"), State::Down))
QM_PICTURE(ButtonPaste, 50, 40,
           ToolButton(size, Glyph::Paste, QStringLiteral("Paste"), State::Normal))
QM_PICTURE(ButtonPasteOver, 50, 40,
           ToolButton(size, Glyph::Paste, QStringLiteral("Paste"), State::Over))
QM_PICTURE(ButtonPasteDown, 50, 40,
           ToolButton(size, Glyph::Paste, QStringLiteral("Paste"), State::Down))
QM_PICTURE(ButtonColor, 50, 40,
           ToolButton(size, Glyph::Palette, QStringLiteral("Color"), State::Normal))
QM_PICTURE(ButtonColorOver, 50, 40,
           ToolButton(size, Glyph::Palette, QStringLiteral("Color"), State::Over))
QM_PICTURE(ButtonColorDown, 50, 40,
           ToolButton(size, Glyph::Palette, QStringLiteral("Color"), State::Down))
QM_PICTURE(ButtonCenter, 50, 40,
           ToolButton(size, Glyph::Merge, QStringLiteral("Merge"), State::Normal))
QM_PICTURE(ButtonCenterOver, 50, 40,
           ToolButton(size, Glyph::Merge, QStringLiteral("Merge"), State::Over))
QM_PICTURE(ButtonCenterDown, 50, 40,
           ToolButton(size, Glyph::Merge, QStringLiteral("Merge"), State::Down))
QM_PICTURE(ButtonCenterDisabled, 50, 40,
           ToolButton(size, Glyph::Merge, QStringLiteral("Merge"), State::Disabled))
QM_PICTURE(ButtonLine, 50, 40, ToolButton(size, Glyph::Line, QStringLiteral("Line"), State::Normal))
QM_PICTURE(ButtonLineOver, 50, 40,
           ToolButton(size, Glyph::Line, QStringLiteral("Line"), State::Over))
QM_PICTURE(ButtonLineDown, 50, 40,
           ToolButton(size, Glyph::Line, QStringLiteral("Line"), State::Down))
QM_PICTURE(ButtonBold, 50, 40, ToolButton(size, Glyph::Bold, QStringLiteral("Bold"), State::Normal))
QM_PICTURE(ButtonBoldOver, 50, 40,
           ToolButton(size, Glyph::Bold, QStringLiteral("Bold"), State::Over))
QM_PICTURE(ButtonBoldDown, 50, 40,
           ToolButton(size, Glyph::Bold, QStringLiteral("Bold"), State::Down))

// Colour panel, 50 x 40
QM_PICTURE(ButtonWhite, 50, 40, Swatch(size, QColor(QRgb(0xFFFFFF)), State::Normal))
QM_PICTURE(ButtonWhiteOver, 50, 40, Swatch(size, QColor(QRgb(0xFFFFFF)), State::Over))
QM_PICTURE(ButtonWhiteDown, 50, 40, Swatch(size, QColor(QRgb(0xFFFFFF)), State::Down))
QM_PICTURE(ButtonYellow, 50, 40, Swatch(size, QColor(QRgb(0xFCEE21)), State::Normal))
QM_PICTURE(ButtonYellowOver, 50, 40, Swatch(size, QColor(QRgb(0xFCEE21)), State::Over))
QM_PICTURE(ButtonYellowDown, 50, 40, Swatch(size, QColor(QRgb(0xFCEE21)), State::Down))
QM_PICTURE(ButtonOrange, 50, 40, Swatch(size, QColor(QRgb(0xFFB03B)), State::Normal))
QM_PICTURE(ButtonOrangeOver, 50, 40, Swatch(size, QColor(QRgb(0xFFB03B)), State::Over))
QM_PICTURE(ButtonOrangeDown, 50, 40, Swatch(size, QColor(QRgb(0xFFB03B)), State::Down))
QM_PICTURE(ButtonGreen, 50, 40, Swatch(size, QColor(QRgb(0x8CC144)), State::Normal))
QM_PICTURE(ButtonGreenOver, 50, 40, Swatch(size, QColor(QRgb(0x8CC144)), State::Over))
QM_PICTURE(ButtonGreenDown, 50, 40, Swatch(size, QColor(QRgb(0x8CC144)), State::Down))
QM_PICTURE(ButtonBlue, 50, 40, Swatch(size, QColor(QRgb(0x29ABE2)), State::Normal))
QM_PICTURE(ButtonBlueOver, 50, 40, Swatch(size, QColor(QRgb(0x29ABE2)), State::Over))
QM_PICTURE(ButtonBlueDown, 50, 40, Swatch(size, QColor(QRgb(0x29ABE2)), State::Down))
QM_PICTURE(ButtonPurple, 50, 40, Swatch(size, QColor(QRgb(0x8080C0)), State::Normal))
QM_PICTURE(ButtonPurpleOver, 50, 40, Swatch(size, QColor(QRgb(0x8080C0)), State::Over))
QM_PICTURE(ButtonPurpleDown, 50, 40, Swatch(size, QColor(QRgb(0x8080C0)), State::Down))
QM_PICTURE(ButtonRed, 50, 40, Swatch(size, QColor(QRgb(0xFF0000)), State::Normal))
QM_PICTURE(ButtonRedOver, 50, 40, Swatch(size, QColor(QRgb(0xFF0000)), State::Over))
QM_PICTURE(ButtonRedDown, 50, 40, Swatch(size, QColor(QRgb(0xFF0000)), State::Down))
QM_PICTURE(ButtonColorPicker, 50, 40,
           ToolButton(size, Glyph::ColorPicker, QStringLiteral("Custom"), State::Normal))
QM_PICTURE(ButtonColorPickerOver, 50, 40,
           ToolButton(size, Glyph::ColorPicker, QStringLiteral("Custom"), State::Over))
QM_PICTURE(ButtonColorPickerDown, 50, 40,
           ToolButton(size, Glyph::ColorPicker, QStringLiteral("Custom"), State::Down))

// Small buttons, 58 x 25
QM_PICTURE(ButtonUndo, 58, 25,
           SmallButton(size, Glyph::Undo, QStringLiteral("Undo"), State::Normal))
QM_PICTURE(ButtonUndoOver, 58, 25,
           SmallButton(size, Glyph::Undo, QStringLiteral("Undo"), State::Over))
QM_PICTURE(ButtonUndoDown, 58, 25,
           SmallButton(size, Glyph::Undo, QStringLiteral("Undo"), State::Down))
QM_PICTURE(ButtonUndoDisabled, 58, 25,
           SmallButton(size, Glyph::Undo, QStringLiteral("Undo"), State::Disabled))
QM_PICTURE(ButtonRedo, 58, 25,
           SmallButton(size, Glyph::Redo, QStringLiteral("Redo"), State::Normal))
QM_PICTURE(ButtonRedoOver, 58, 25,
           SmallButton(size, Glyph::Redo, QStringLiteral("Redo"), State::Over))
QM_PICTURE(ButtonRedoDown, 58, 25,
           SmallButton(size, Glyph::Redo, QStringLiteral("Redo"), State::Down))
QM_PICTURE(ButtonRedoDisabled, 58, 25,
           SmallButton(size, Glyph::Redo, QStringLiteral("Redo"), State::Disabled))
QM_PICTURE(SmallButtonCheck, 58, 25, SmallButton(size, Glyph::Apply, QString(), State::Normal))
QM_PICTURE(SmallButtonCheckOver, 58, 25, SmallButton(size, Glyph::Apply, QString(), State::Over))
QM_PICTURE(SmallButtonCheckDown, 58, 25, SmallButton(size, Glyph::Apply, QString(), State::Down))
QM_PICTURE(SmallButtonAdd, 58, 25, SmallButton(size, Glyph::Add, QString(), State::Normal))
QM_PICTURE(SmallButtonAddOver, 58, 25, SmallButton(size, Glyph::Add, QString(), State::Over))
QM_PICTURE(SmallButtonAddDown, 58, 25, SmallButton(size, Glyph::Add, QString(), State::Down))
QM_PICTURE(SmallButtonRefresh, 58, 25, SmallButton(size, Glyph::Refresh, QString(), State::Normal))
QM_PICTURE(SmallButtonRefreshOver, 58, 25,
           SmallButton(size, Glyph::Refresh, QString(), State::Over))
QM_PICTURE(SmallButtonRefreshDown, 58, 25,
           SmallButton(size, Glyph::Refresh, QString(), State::Down))
QM_PICTURE(SmallButtonEdit, 58, 25, SmallButton(size, Glyph::Edit, QString(), State::Normal))
QM_PICTURE(SmallButtonEditOver, 58, 25, SmallButton(size, Glyph::Edit, QString(), State::Over))
QM_PICTURE(SmallButtonEditDown, 58, 25, SmallButton(size, Glyph::Edit, QString(), State::Down))
QM_PICTURE(SmallButtonCopyLabel, 58, 25,
           SmallButton(size, Glyph::CopyLabel, QString(), State::Normal))
QM_PICTURE(SmallButtonCopyLabelOver, 58, 25,
           SmallButton(size, Glyph::CopyLabel, QString(), State::Over))
QM_PICTURE(SmallButtonCopyLabelDown, 58, 25,
           SmallButton(size, Glyph::CopyLabel, QString(), State::Down))

// Toolbar round buttons, 25 x 25 (the band shows through)
QM_PICTURE(MenuEditFontBigger, 25, 25, RoundButton(size, Glyph::FontBigger, State::Normal))
QM_PICTURE(MenuEditFontBiggerOver, 25, 25, RoundButton(size, Glyph::FontBigger, State::Over))
QM_PICTURE(MenuEditFontBiggerDown, 25, 25, RoundButton(size, Glyph::FontBigger, State::Down))
QM_PICTURE(MenuEditFontSmaller, 25, 25, RoundButton(size, Glyph::FontSmaller, State::Normal))
QM_PICTURE(MenuEditFontSmallerOver, 25, 25, RoundButton(size, Glyph::FontSmaller, State::Over))
QM_PICTURE(MenuEditFontSmallerDown, 25, 25, RoundButton(size, Glyph::FontSmaller, State::Down))
QM_PICTURE(MenuHelp, 25, 25, RoundButton(size, Glyph::Help, State::Normal))
QM_PICTURE(MenuHelpOver, 25, 25, RoundButton(size, Glyph::Help, State::Over))
QM_PICTURE(MenuHelpDown, 25, 25, RoundButton(size, Glyph::Help, State::Down))
QM_PICTURE(MenuPref, 25, 25, RoundButton(size, Glyph::Preferences, State::Normal))
QM_PICTURE(MenuPrefOver, 25, 25, RoundButton(size, Glyph::Preferences, State::Over))
QM_PICTURE(MenuPrefDown, 25, 25, RoundButton(size, Glyph::Preferences, State::Down))

// Menu entries, 180 x 40 (captions are labels laid over them from x 72)
QM_PICTURE(MenuNew, 180, 40, MenuButton(size, Glyph::New, false, State::Normal))
QM_PICTURE(MenuNewOver, 180, 40, MenuButton(size, Glyph::New, false, State::Over))
QM_PICTURE(MenuNewDown, 180, 40, MenuButton(size, Glyph::New, false, State::Down))
QM_PICTURE(MenuOpen, 180, 40, MenuButton(size, Glyph::Open, false, State::Normal))
QM_PICTURE(MenuOpenOver, 180, 40, MenuButton(size, Glyph::Open, false, State::Over))
QM_PICTURE(MenuOpenDown, 180, 40, MenuButton(size, Glyph::Open, false, State::Down))
QM_PICTURE(MenuOpenRecent, 180, 40, MenuButton(size, Glyph::OpenRecent, true, State::Normal))
QM_PICTURE(MenuOpenRecentOver, 180, 40, MenuButton(size, Glyph::OpenRecent, true, State::Over))
QM_PICTURE(MenuSave, 180, 40, MenuButton(size, Glyph::Save, false, State::Normal))
QM_PICTURE(MenuSaveOver, 180, 40, MenuButton(size, Glyph::Save, false, State::Over))
QM_PICTURE(MenuSaveDown, 180, 40, MenuButton(size, Glyph::Save, false, State::Down))
QM_PICTURE(MenuSaveAs, 180, 40, MenuButton(size, Glyph::SaveAs, false, State::Normal))
QM_PICTURE(MenuSaveAsOver, 180, 40, MenuButton(size, Glyph::SaveAs, false, State::Over))
QM_PICTURE(MenuSaveAsDown, 180, 40, MenuButton(size, Glyph::SaveAs, false, State::Down))
QM_PICTURE(MenuExportJPG, 180, 40, MenuButton(size, Glyph::Image, false, State::Normal))
QM_PICTURE(MenuExportJPGOver, 180, 40, MenuButton(size, Glyph::Image, false, State::Over))
QM_PICTURE(MenuExportJPGDown, 180, 40, MenuButton(size, Glyph::Image, false, State::Down))
QM_PICTURE(MenuExit, 180, 40, MenuButton(size, Glyph::Exit, false, State::Normal))
QM_PICTURE(MenuExitOver, 180, 40, MenuButton(size, Glyph::Exit, false, State::Over))
QM_PICTURE(MenuExitDown, 180, 40, MenuButton(size, Glyph::Exit, false, State::Down))
QM_PICTURE(MenuExitTRANS, 180, 40, MenuButtonClear(size, Glyph::Exit))
QM_PICTURE(MenuPrint, 180, 40, MenuButton(size, Glyph::Print, false, State::Normal))
QM_PICTURE(MenuPrintOver, 180, 40, MenuButton(size, Glyph::Print, false, State::Over))
QM_PICTURE(MenuPrintDown, 180, 40, MenuButton(size, Glyph::Print, false, State::Down))
QM_PICTURE(MenuPageSetp, 180, 40, MenuButton(size, Glyph::PageSetup, false, State::Normal))
QM_PICTURE(MenuPageSetpOver, 180, 40, MenuButton(size, Glyph::PageSetup, false, State::Over))
QM_PICTURE(MenuPageSetpDown, 180, 40, MenuButton(size, Glyph::PageSetup, false, State::Down))
QM_PICTURE(ButtonsSaveJPG, 180, 40, MenuButton(size, Glyph::Save, false, State::Normal))
QM_PICTURE(ButtonsSaveJPGOver, 180, 40, MenuButton(size, Glyph::Save, false, State::Over))
QM_PICTURE(ButtonsSaveJPGDown, 180, 40, MenuButton(size, Glyph::Save, false, State::Down))

// Patchbay button, 105 x 25 (black and silver face)
QM_PICTURE(ButtonPatchbayNumber, 105, 25, PatchbayButton(size, false, State::Normal))
QM_PICTURE(ButtonPatchbayNumberOver, 105, 25, PatchbayButton(size, false, State::Over))
QM_PICTURE(ButtonPatchbayNumberDown, 105, 25, PatchbayButton(size, false, State::Down))
QM_PICTURE(ButtonPatchbayNumberTrans, 105, 25, PatchbayButton(size, true, State::Normal))
QM_PICTURE(ButtonPatchbayNumberTransOver, 105, 25, PatchbayButton(size, true, State::Over))
QM_PICTURE(ButtonPatchbayNumberTransDown, 105, 25, PatchbayButton(size, true, State::Down))

// Backdrops
QM_PICTURE(MainBackground3, 1940, 1080, MainBackground(size))
QM_PICTURE(white, 1056, 816, Plain(size, Qt::white))
QM_PICTURE(GreyBackground, 1920, 70, ToolbarBand(size))
QM_PICTURE(ToolbarBackground, 1920, 80, SecondBand(size))
QM_PICTURE(PatchbayBlack2, 1940, 351, PatchbayFace(size, false))
QM_PICTURE(PatchbaySilver, 1940, 351, PatchbayFace(size, true))
QM_PICTURE(backgroundGradient, 1665, 351, JackBand(size, false))
QM_PICTURE(backgroundGradientSilver, 1665, 351, JackBand(size, true))
QM_PICTURE(HelpBackground, 857, 531, HelpPanel(size))
QM_PICTURE(Splash, 668, 349, Splash(size))

// Icons beside fields and on the help page
QM_PICTURE(Width, 30, 30, DimensionIcon(size, Dimension::Width))
QM_PICTURE(Height, 30, 30, DimensionIcon(size, Dimension::Height))
QM_PICTURE(Points, 30, 30, DimensionIcon(size, Dimension::Points))
QM_PICTURE(Groups, 30, 30, DimensionIcon(size, Dimension::Groups))
QM_PICTURE(user_add, 19, 18, Icon(size, Glyph::UserAdd))
QM_PICTURE(computer_edit, 19, 18, Icon(size, Glyph::Computer))
QM_PICTURE(font_go, 25, 25, Icon(size, Glyph::Font))
QM_PICTURE(document_font, 25, 25, Icon(size, Glyph::CellText))
QM_PICTURE(combo_boxes, 32, 32, ComboBoxesIcon(size))
QM_PICTURE(x, 12, 12, CloseBox(size))
QM_PICTURE(PrintingTop, 30, 30, OffsetIcon(size, Offset::Top))
QM_PICTURE(PrintingBottom, 30, 30, OffsetIcon(size, Offset::Bottom))
QM_PICTURE(PrintingSlide, 30, 30, OffsetIcon(size, Offset::Slide))
QM_PICTURE(MenuPrintAlign, 50, 40, PrintAlignIcon(size))
QM_PICTURE(draw_line, 32, 32, Icon(size, Glyph::Line))
QM_PICTURE(page_cut, 32, 32, Icon(size, Glyph::Cut))
QM_PICTURE(page_copy, 32, 32, Icon(size, Glyph::Copy))
QM_PICTURE(page_paste, 32, 32, Icon(size, Glyph::Paste))
QM_PICTURE(undo, 32, 32, Icon(size, Glyph::Undo))
QM_PICTURE(redo, 32, 32, Icon(size, Glyph::Redo))
QM_PICTURE(text_bold, 32, 32, Icon(size, Glyph::Bold))
QM_PICTURE(shape_align_center, 32, 32, Icon(size, Glyph::Merge))
QM_PICTURE(color_swatch, 32, 32, Icon(size, Glyph::Palette))
QM_PICTURE(combo_box_edit, 32, 32, Icon(size, Glyph::Spacing))
QM_PICTURE(SingleLabel, 32, 32, Icon(size, Glyph::Presets))
QM_PICTURE(DoubleLabel, 32, 32, Icon(size, Glyph::Gear))
QM_PICTURE(win, 67, 67, KeyboardIcon(size, false))
QM_PICTURE(osx, 67, 67, KeyboardIcon(size, true))
QM_PICTURE(TolvoWhite, 75, 75, Logo(size))
