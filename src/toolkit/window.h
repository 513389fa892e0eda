#pragma once

#include "core/catalogue.h"
#include "core/design_state.h"
#include "core/site.h"
#include "toolkit/navigator.h"

#include <QWidget>

#include <optional>

namespace brimvex {

/// What the application makes once and every window works with.
struct Context {
    Tarq& state;
    const Site& site;
    const Catalogue& catalogue;
    Navigator& windows;
    QString reportFolder;
};

/// What the user is told when a query for ICs or for diodes finds none.
inline constexpr auto noSuitableChip =
    "暂时没有合适的芯片数据，请尝试使用其它系列芯片,或者自行添加芯片参数！";

/// A size given in twips, in pixels.
constexpr QSize twips(int width, int height) {
    return {width / 15, height / 15};
}

/// A window of the program. Its constructor is its load; it is destroyed when it is closed.
class Window : public QWidget {
public:
    bool isWorkingWindow() const { return kind_ != Kind::Notice; }

    /// For the navigator: puts the window in front of `opener`, the window that the user was in.
    void present(Window* opener);
    virtual void runActivation();

protected:
    enum class Kind { Normal, Dialog, Notice };

    /// Room for the title bar and borders, whose true size is not known before a window is shown.
    static constexpr QMargins decorations{4, 28, 4, 4};

    Window(const Context& context, const QString& name, const QString& caption, Kind kind = Kind::Normal);

    /// Refreshes the window from the design state. `Navigator` says when.
    virtual void activate() {}
    bool isFirstActivation() const { return activations_ == 1; }

    /// Runs when the window is being closed, which cannot be refused.
    virtual void closing() {}

    /// Hides this window and shows another.
    void goTo(WindowId id) { windows.show(id, this); }

    void inform(const QString& text);
    /// True for Yes.
    bool ask(const QString& question);
    /// Asks whether to leave the program, and returns the exit window or `otherwise`.
    WindowId askToExit(WindowId otherwise);

    /// Raises the busy flag and shows the notice, which stays until some time after it is cleared.
    void beginBusy();
    /// The rows of an answer; after a failure none, and the user has been told why.
    std::optional<Rows> rowsOrReport(Answer answer);

    /// Takes the size, or as much of it as the screen has room for.
    void resizeWithinScreen(QSize size);
    void centre();

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    Tarq& state;
    const Site& site;
    const Catalogue& catalogue;
    Navigator& windows;

private:
    QRect roomOnScreen() const;
    void placeAt(QPoint topLeft);

    Kind kind_;
    int activations_ = 0;
};

} // namespace brimvex
