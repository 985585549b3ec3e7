#pragma once
// Registers the views of the judges' sheet and label windows with the program's host.

namespace quenchel {

class QtFormHost;

void RegisterSheetViews(QtFormHost& host);

}  // namespace quenchel
