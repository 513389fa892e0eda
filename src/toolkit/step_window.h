#pragma once

#include "toolkit/controls.h"
#include "toolkit/layout.h"
#include "toolkit/web_panel.h"
#include "toolkit/window.h"

namespace brimvex {

inline constexpr QSize usualStepSize = twips(11400, 6300);

enum class Centring { OnCreation, OnEveryActivation };

struct StepFrame {
    QString name;
    QString caption;
    QString usagePageType;
    WindowId neighbour;         ///< where Back leads, and the answer No to the exit question
    QSize size = usualStepSize; ///< the window grows beyond it where its form needs the room
    Centring centring = Centring::OnCreation;
};

/// What all steps share: the form at the left, scrolling if it must, its buttons below it, a web panel
/// at the right that opens on the usage page, and the exit question.
class StepWindow : public Window {
public:
    void runActivation() override;

protected:
    StepWindow(const Context& context, const StepFrame& frame, WebPanel* panel);

    /// Puts the window together and centres it.
    void layOut(const Items& form, QLayout* buttons = new QHBoxLayout);

    /// The usual buttons, Back as `Command1` and Next as `Command2`, with `middle` between them.
    QLayout* backAndNext(const Items& middle = {}, const Items& besideBack = {});
    Button* nextButton(const QString& name);

    virtual void back() { goTo(frame_.neighbour); }
    virtual void next() {}
    void closing() override;

    /// Makes room for rows that have been shown, as far as the screen allows.
    void growToFitForm();

    /// Opens the IC dialog on a query.
    void chooseIc(IcQuery query);
    /// Gives a button the look and the task of opening the IC dialog.
    Button* asIcButton(Button* button, IcQuery query);

    WebPanel* web() const { return panel_; }

private:
    StepFrame frame_;
    WebPanel* panel_;
    QWidget* formColumn_ = nullptr;
};

/// A power in watts, for the corner of the eye.
class PowerLabel : public Label {
public:
    explicit PowerLabel(const QString& name = "lbPower", const QString& meaning = "输入功率");
    void showWatts(double watts);
};

} // namespace brimvex
