#pragma once
// The views of the scoring windows.

namespace quenchel {

class QtFormHost;

void RegisterScoringViews(QtFormHost& host);

}  // namespace quenchel
