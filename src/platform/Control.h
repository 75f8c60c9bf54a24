#pragma once
// What the adapter's controls share: the Open event that their container raises once all of its
// controls exist, a place given in the container's coordinates whatever control they lie on, and
// the font of their own text (sizes in pixels, "System" the application font).
#include "platform/Guard.h"

#include <QString>
#include <functional>
#include <type_traits>
#include <utility>

class QWidget;

namespace platform {

class Control {
public:
    virtual ~Control() = default;

    std::function<void()> Open;

    // Raises Open the first time only; its container calls it (ContainerControl::RaiseOpen).
    virtual void RaiseOpen();
    bool Opened() const { return opened_; }

    // Raises no more events. A container mutes its controls when it is destroyed: Qt still moves
    // the focus among them then, and their handlers belong to an owner that is gone.
    void Mute() { muted_ = true; }
    bool Muted() const { return muted_; }

protected:
    // Runs an event handler through Guarded, unless the control is muted.
    template <class F> auto Raise(F&& f) const -> std::invoke_result_t<F> {
        using R = std::invoke_result_t<F>;
        if (muted_) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        return Guarded(std::forward<F>(f));
    }

private:
    bool opened_ = false;
    bool muted_ = false;
};

// The container whose coordinates place w: its nearest ContainerControl ancestor, else its
// window. Null for a window itself.
QWidget* OwnerOf(const QWidget* w);

// Left and top of w in its owner's coordinates, also for a control that lies on another control
// (it moves with that control). Setting them moves w within its parent to match.
int Left(const QWidget* w);
int Top(const QWidget* w);
void SetLeft(QWidget* w, int left);
void SetTop(QWidget* w, int top);
void SetPosition(QWidget* w, int left, int top);
void SetBounds(QWidget* w, int left, int top, int width, int height);

// The control's own visible setting: a shown control on a hidden parent still reports True.
bool Visible(const QWidget* w);

// Horizontal alignment codes of labels and fields: 0 left, 1 centred, 2 right.
enum TextAlignments { TextAlignLeft = 0, TextAlignCenter = 1, TextAlignRight = 2 };
int QtAlignmentToCode(int qtAlignment);
int CodeToQtAlignment(int code);

// Gives w the font the controls use for their own text: the family ("System" the application
// font), the size in pixels (0 the default size) and bold. For the list box and the text area.
void ApplyTextStyle(QWidget* w, const QString& font, int pixels, bool bold);

// The font of a control's own text.
class TextStyle {
public:
    QString TextFont() const { return font_; }
    void SetTextFont(const QString& name);
    int TextSize() const { return size_; } // pixels; 0 the default size
    void SetTextSize(int pixels);
    bool Bold() const { return bold_; }
    void SetBold(bool on);

protected:
    explicit TextStyle(QWidget* self);

private:
    void Apply();
    QWidget* self_;
    QString font_ = QStringLiteral("System");
    int size_ = 0;
    bool bold_ = false;
};

} // namespace platform
