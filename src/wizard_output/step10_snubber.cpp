#include "wizard_output/step10_snubber.h"

#include "core/snubber.h"

#include <algorithm>

namespace brimvex {
namespace {

/// The leakage inductance assumed until it is measured, as a share of the primary inductance.
constexpr double usualLeakage = 0.05;

} // namespace

Frm10::Frm10(const Context& context)
    : StepWindow(context,
                 {"Frm10", "RCD吸收电路设计", "zvkfrm10", WindowId::Step9, usualStepSize,
                  Centring::OnEveryActivation},
                 new WebPanel("Web1")) {
    int labels = 0;
    const auto label = [&labels](const QString& text) {
        return new Label(indexed("Label1", labels++), text);
    };
    std::vector<Items> form;
    for (const Line& line : allLines()) {
        form.push_back({label(line.caption), line.box->wide(), label(line.unit)});
        line.box->onChange([this, box = line.box] { recompute(box); });
    }
    layOut({grid(form)}, backAndNext());
}

std::vector<Frm10::Line> Frm10::allLines() const {
    std::vector<Line> lines = inputs;
    std::ranges::copy(results, std::back_inserter(lines));
    return lines;
}

void Frm10::activate() {
    txtLk->fill(state.PriLm * usualLeakage);
    recompute();
}

void Frm10::recompute(const TextBox* typedIn) {
    // The results are read too: one that the inputs do not determine keeps the number in its box.
    for (const Line& line : allLines())
        line.figure = line.box->number();
    CalcSnubber(state);
    for (const Line& line : results) {
        if (line.box->number() != line.figure || line.box != typedIn) // or "7." could never become "7.2"
            line.box->fill(line.figure);
    }
}

} // namespace brimvex
