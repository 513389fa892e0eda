#pragma once

#include "core/settings.h"
#include "toolkit/window.h"

namespace brimvex {

/// One run of the program: the design, the catalogue, the site, and the windows that work on them.
class Application {
public:
    explicit Application(const Settings& settings);

    /// The start routine.
    void Main() { windows_.show(WindowId::Step1); }

    const Context& context() const { return context_; }

private:
    Window* create(WindowId id) const;

    Tarq state_;
    Site site_;
    Catalogue catalogue_;
    Navigator windows_;
    Context context_;
};

} // namespace brimvex
