#pragma once

#include "core/version.h"
#include "services/system_info.h"
#include "toolkit/controls.h"
#include "toolkit/window.h"

namespace brimvex {

class frmAbout : public Window {
public:
    explicit frmAbout(const Context& context, RegistryLookup registry = GetKeyValue);

private:
    PictureBox* picIcon = new PictureBox("picIcon");
    Label* lblTitle = new Label("lblTitle", applicationTitle);
    Label* lblVersion = new Label("lblVersion", QString("Version ") + applicationVersion);
    Label* lblDescription = new Label("lblDescription", "欢迎免费使用及自由传播！");
    Label* lblDisclaimer =
        new Label("lblDisclaimer", "计算结果仅供设计参考。\n量产前请核对元件规格书，并以样机实测为准。");
    Button* cmdOK = new Button("cmdOK", "OK");
    Button* cmdSysInfo = new Button("cmdSysInfo", "&System Info...");

    void keyPressEvent(QKeyEvent* event) override;
    void StartSysInfo();

    RegistryLookup registry_;
};

} // namespace brimvex
