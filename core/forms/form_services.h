#pragma once
// What every window of a subsystem is handed: the competition, the platform, the
// program's printing, and a way to tell the main window that the active class changed.
// One bundle, so that a new window needs no new way of being connected.

#include <functional>

#include "platform/platform.h"

namespace quenchel {

class Competition;
class PrintDialog;
class TPrintPreviewForm;
struct PrintContext;

// The printer's page, the print dialog and the preview, made once by the program.
struct PrintServices {
  const PrintContext& context;
  PrintDialog& dialog;
  TPrintPreviewForm& preview;
};

struct FormServices {
  Competition& competition;
  Platform platform;
  // None where nothing can print (tests, until the program connects its printer).
  const PrintServices* printing = nullptr;
  // Refreshes the main window's heading after the active class changed.
  std::function<void()> activeClassChanged;

  // activeClassChanged, or nothing where no main window listens.
  std::function<void()> ActiveClassListener() const {
    return activeClassChanged ? activeClassChanged : [] {};
  }
};

}  // namespace quenchel
