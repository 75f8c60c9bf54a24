#pragma once
// The help page: the About panel, the two keyboard-shortcut lists and the command topics, each
// topic an icon (the editor's own picture) and a line of text. The page is static: it reads
// nothing of the document or the editor, and nothing on it acts on a click.
#include "platform/Canvas.h"
#include "platform/ContainerControl.h"
#include "platform/Label.h"
#include "platform/TextEdit.h"

class ContainerControlHelp : public platform::ContainerControl {
    Q_OBJECT
public:
    explicit ContainerControlHelp(QWidget* parent = nullptr);

    // The design size; the help window gives its instance a size of its own.
    static constexpr int DesignWidth = 1182;
    static constexpr int DesignHeight = 906;

    // The controls the window and the tests reach by name; every other control is found with
    // Find<T>(name).
    platform::Label* HelpLabel7() const {
        return Find<platform::Label>(QStringLiteral("HelpLabel7"));
    }
    platform::Label* HelpLabel4() const {
        return Find<platform::Label>(QStringLiteral("HelpLabel4"));
    }
    platform::Label* HelpLabel6() const {
        return Find<platform::Label>(QStringLiteral("HelpLabel6"));
    }
    platform::TextArea* TextEULA() const {
        return Find<platform::TextArea>(QStringLiteral("TextEULA"));
    }
    platform::Label* LabelCurrentBay() const {
        return Find<platform::Label>(QStringLiteral("LabelCurrentBay"));
    }

    void LabelCurrentBay_Open(platform::Label& label);

private:
    void Layout();
    void CreateControls();
    void CreateTopics(QWidget* panel);
    void CreateShortcuts(QWidget* windowsPanel, QWidget* macPanel);
    void CreateAbout(QWidget* panel);

    platform::Canvas* AddPanel(const QString& name, int left, int top, int width, int height);
    platform::Canvas* AddFrame(const QString& name, QWidget* parent, int left, int top, int width,
                               int height);
    platform::Canvas* AddIcon(const QString& name, QWidget* parent, const QString& picture,
                              int left, int top, int width, int height);
    platform::Label* AddText(const QString& name, QWidget* parent, int left, int top, int width,
                             int height, const QString& text);
};
