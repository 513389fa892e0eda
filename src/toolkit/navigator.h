#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>

namespace brimvex {

class Window;

enum class WindowId {
    Step1,
    Step2,
    Step3,
    Step4,
    Step5,
    Step6,
    Step7,
    Step8,
    Step9,
    Step10,
    ClosingPage,
    PsrDesigner,
    IcDialog,
    BusyNotice,
    Browser,
    About,
    Exit,
};

/// Owns the windows, at most one of each, and decides when one is activated: once when the program
/// shows it, and once when the user comes back to it from another of the program's working windows.
/// An activation overwrites typed inputs, so coming back from anything else (another application, a
/// message box, a drop-down list, the busy notice) must not count.
class Navigator : public QObject {
    Q_OBJECT

public:
    using Factory = std::function<Window*(WindowId)>;

    explicit Navigator(Factory factory);
    ~Navigator() override;

    /// Null while the window does not exist.
    Window* find(WindowId id) const;
    /// Creates the window if it does not exist.
    Window& get(WindowId id);

    /// Brings the window to the front, hides `leaving` if there is one, and activates the window.
    void show(WindowId id, Window* leaving = nullptr);

    /// Destroys a window that has been closed. The next `show` creates it anew.
    void discard(Window& window);

signals:
    /// The user has left the program.
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void userCameTo(const QObject* object);
    void bringUp(Window& window, Window* leaving);
    void enter(Window& window);

    Factory factory_;
    std::map<WindowId, Window*> windows_;
    QList<Window*> visited_; ///< the working windows, the one that the user is in last
    /// Until the focus has reached this window, the window manager may pass it through others.
    QPointer<Window> awaitingFocus_;
};

} // namespace brimvex
