#pragma once
// Keeps the boxes that work running off the window thread shows, to show them on the
// window thread once it has finished, in the same order. Such work asks nothing: a
// question gets the answer of a box that cannot be shown (No, Cancel).

#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs.h"

namespace quenchel {

class DeferredDialogs final : public Dialogs {
 public:
  bool AskYesNo(std::string_view, std::string_view) override { return false; }
  void ShowInfo(std::string_view caption, std::string_view text) override;
  void Flash(std::string_view caption, std::string_view text) override;

  // Shows what was kept through `dialogs`, in order, and forgets it.
  void ShowOn(Dialogs& dialogs);

 private:
  struct Kept {
    bool flash;
    std::string caption;
    std::string text;
  };
  std::vector<Kept> kept_;
};

}  // namespace quenchel
