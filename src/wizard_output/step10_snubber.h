#pragma once

#include "toolkit/step_window.h"

namespace brimvex {

/// Step 10: the RCD clamp that takes the energy of the leakage inductance.
class Frm10 : public StepWindow {
public:
    explicit Frm10(const Context& context);

private:
    /// A line of the form, and the figure of the design state that its box holds.
    struct Line {
        QString caption;
        TextBox* box;
        QString unit;
        double& figure;
    };

    TextBox* txtLk = new TextBox("txtLk");
    std::vector<Line> inputs{
        {"初级侧漏电感Lk (uH)", txtLk, "uH", state.Lk},
        {"缓冲电容器标称电压Uc", new TextBox("txtVc", "120"), "V", state.Vc},
        {"缓冲电容器标称电压纹波因数", new TextBox("txtCvp", "5"), "%", state.Cvp},
    };
    std::vector<Line> results{
        {"缓冲电阻Rsn", new TextBox("txtRsn", Role::Result), "kΩ", state.Rsn},
        {"缓冲电容Csn", new TextBox("txtCsn", Role::Result), "nF", state.Csn},
        {"缓冲电阻功耗", new TextBox("txtRp", Role::Result), "W", state.Rp},
        {"最大缓冲电容器电压", new TextBox("txtCvv", Role::Result), "V", state.Cvv},
        {"最大MOSFET电压", new TextBox("txtMosUmax", Role::Result), "V", state.MosUmax},
    };

    std::vector<Line> allLines() const;
    void activate() override;
    void next() override { goTo(WindowId::ClosingPage); }
    void recompute(const TextBox* typedIn = nullptr);
};

} // namespace brimvex
