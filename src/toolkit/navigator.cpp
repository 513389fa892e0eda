/*
 * Creates windows on first request, keeps them by id and decides when each one's activation runs.
 * A working window that is shown goes through `bringUp`, then `enter`, which makes it the last of
 * `visited_`. The application-wide event filter reaches the same `enter` when the user switches
 * windows, and `awaitingFocus_` keeps the two paths from activating one window twice.
 */
#include "toolkit/navigator.h"

#include "toolkit/window.h"

#include <QCoreApplication>

#include <algorithm>

namespace brimvex {

Navigator::Navigator(Factory factory) : factory_(std::move(factory)) {
    qApp->installEventFilter(this);
}

Navigator::~Navigator() {
    qApp->removeEventFilter(this); // the focus wanders as the windows go
    visited_.clear();
    // Each window leaves the map before its destructor runs, so `find` cannot return one that is
    // half destroyed.
    while (!windows_.empty())
        delete windows_.extract(windows_.begin()).mapped();
}

Window* Navigator::find(WindowId id) const {
    const auto found = windows_.find(id);
    return found == windows_.end() ? nullptr : found->second;
}

Window& Navigator::get(WindowId id) {
    if (Window* existing = find(id))
        return *existing;
    Window* window = factory_(id);
    windows_[id] = window;
    return *window;
}

void Navigator::show(WindowId id, Window* leaving) {
    Window& window = get(id);
    if (window.isWorkingWindow()) {
        bringUp(window, leaving);
    } else if (!window.isVisible()) {
        window.show();
        window.runActivation();
    }
}

void Navigator::discard(Window& window) {
    const bool userWasInIt = !visited_.isEmpty() && visited_.last() == &window;
    // Forgotten at once though deleted later, so a `get` in between builds a new window.
    std::erase_if(windows_, [&](const auto& entry) { return entry.second == &window; });
    visited_.removeOne(&window);
    window.deleteLater();

    const auto previous = std::find_if(visited_.rbegin(), visited_.rend(), std::mem_fn(&Window::isVisible));
    if (userWasInIt && previous != visited_.rend())
        bringUp(**previous, &window);
}

bool Navigator::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (watched == awaitingFocus_)
            awaitingFocus_ = nullptr;
        else if (!awaitingFocus_)
            userCameTo(watched);
        break;
    case QEvent::MouseButtonPress: // the focus is not going where it was sent
    case QEvent::KeyPress:
        if (awaitingFocus_ && watched->isWidgetType())
            userCameTo(static_cast<QWidget*>(watched)->window());
        break;
    default: break;
    }
    return false;
}

void Navigator::userCameTo(const QObject* object) {
    // Comparing pointers filters out message boxes and popups, which are not in `visited_`. With
    // A, B visited, coming to A gives B, A and activates A; coming to B again does nothing.
    const qsizetype index = visited_.indexOf(object);
    if (index < 0 || !visited_[index]->isVisible())
        return;
    awaitingFocus_ = nullptr;
    if (index != visited_.size() - 1)
        enter(*visited_[index]);
}

void Navigator::bringUp(Window& window, Window* leaving) {
    // Set before `present`, which may already cause focus events. An active window gets no further
    // WindowActivate, so waiting for one would leave the filter ignoring focus changes.
    awaitingFocus_ = window.isActiveWindow() ? nullptr : &window;
    window.present(visited_.isEmpty() ? nullptr : visited_.last());
    if (leaving)
        leaving->hide(); // only now, so that the focus never falls to another application
    enter(window);
}

void Navigator::enter(Window& window) {
    visited_.removeOne(&window);
    visited_.append(&window);
    window.runActivation();
}

} // namespace brimvex
