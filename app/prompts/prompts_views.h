#pragma once
// The views of the small shared dialogs: text and number prompts, the question, the time
// and the date pickers.

namespace quenchel {

class QtFormHost;

void RegisterPromptViews(QtFormHost& host);

}  // namespace quenchel
