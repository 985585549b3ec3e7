#pragma once
// What every window of a subsystem is handed: the competition, the platform, the
// program's printing, and a way to tell the main window that the active class changed.
// One bundle, so that a new window needs no new way of being connected.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/platform.h"

namespace quenchel {

class Competition;
class DSNode;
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
  // Not an aggregate, so that a service added later needs no change where bundles are made.
  FormServices(Competition& competitionIn, Platform platformIn, const PrintServices* printingIn = nullptr,
               std::function<void()> activeClassChangedIn = {})
      : competition(competitionIn),
        platform(platformIn),
        printing(printingIn),
        activeClassChanged(std::move(activeClassChangedIn)) {}

  Competition& competition;
  Platform platform;
  // None where nothing can print (tests, until the program connects its printer).
  const PrintServices* printing = nullptr;
  // Refreshes the main window's heading after the active class changed.
  std::function<void()> activeClassChanged;
  // Gives a competitor without a team a team name (the competitor form, which the set-up
  // commands connect); true when the competitor has one afterwards. None: nobody asks.
  std::function<bool(DSNode& competitor)> requestTeamName;
  // Shows the change-class dialog (the set-up commands connect it); none: nobody can
  // change the active class from a window.
  std::function<void()> changeActiveClass;
  // The main window's Save As flow (the clear-data utility runs it when it is done); true
  // when the competition was written. None: nothing is saved.
  std::function<bool()> saveAs;
  // Called after the score fields of the active class were reordered, so that windows
  // holding field choices of that class (the judges' sheet) refill them. None: nobody.
  std::function<void()> scoreFieldsChanged;
  // Shows the striker picker (the set-up commands connect it): the chosen display name,
  // none after Cancel or when nobody was chosen.
  std::function<std::optional<std::string>()> pickStriker;
  // Shows the print and web page fonts form (the set-up commands connect it).
  std::function<void()> showFonts;

  // activeClassChanged, or nothing where no main window listens.
  std::function<void()> ActiveClassListener() const {
    return activeClassChanged ? activeClassChanged : [] {};
  }
};

}  // namespace quenchel
