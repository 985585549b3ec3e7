#pragma once
// Registers the views of the schedule windows with the form host.

namespace quenchel {

class QtFormHost;

void RegisterScheduleViews(QtFormHost& host);

}  // namespace quenchel
