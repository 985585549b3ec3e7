#pragma once
// Every view of the window program, registered with the form host in one place: the
// program and the smoke test over the registry call the same function.

namespace quenchel {

class QtFormHost;

void RegisterAllViews(QtFormHost& host);

}  // namespace quenchel
