#pragma once
// The views of the main window's own dialogs.

namespace quenchel {

class QtFormHost;

// Registers the about box and the welcome screen. The flash notice is no form: hand
// ShowFlashNotice (flash_view.h) to QtDialogs::SetFlashPresenter.
void RegisterShellViews(QtFormHost& host);

}  // namespace quenchel
