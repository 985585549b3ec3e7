/*
 * Records info and flash boxes as they arrive, tagged by kind, and replays them through real
 * dialogs in arrival order when ShowOn is called.
 */
#include "platform/deferred_dialogs.h"

#include <utility>

namespace quenchel {

void DeferredDialogs::ShowInfo(std::string_view caption, std::string_view text) {
  kept_.push_back({false, std::string(caption), std::string(text)});
}

void DeferredDialogs::Flash(std::string_view caption, std::string_view text) {
  kept_.push_back({true, std::string(caption), std::string(text)});
}

void DeferredDialogs::ShowOn(Dialogs& dialogs) {
  // Empties kept_ before showing anything, so each kept box is shown only once.
  std::vector<Kept> kept = std::exchange(kept_, {});
  for (const Kept& box : kept) {
    if (box.flash)
      dialogs.Flash(box.caption, box.text);
    else
      dialogs.ShowInfo(box.caption, box.text);
  }
}

}  // namespace quenchel
