#pragma once
// The set-up wizard: eight pages that lead a new user through naming the competition,
// defining classes, entering competitors, scores, reports and the schedule, opening the
// real windows on the way.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "forms/command.h"
#include "platform/form_host.h"

namespace quenchel {

// One page of the wizard; Back answers No, Next Yes and Cancel Cancel.
class WizardForm final : public Form {
 public:
  static constexpr std::string_view kFormName = "WizardForm";
  static constexpr std::string_view kBackButton = "&Back";
  static constexpr std::string_view kNextButton = "&Next";
  static constexpr std::string_view kCancelButton = "&Cancel";
  static constexpr int kLastStep = 7;

  std::string_view FormName() const override { return kFormName; }

  // Sets the page up for step 0..7: heading, caption, text and which buttons show.
  void ShowStep(int step);

  int Step() const noexcept { return step_; }
  const std::string& Heading() const noexcept { return heading_; }
  const std::string& Caption() const noexcept { return caption_; }
  const std::string& Text() const noexcept { return text_; }
  bool BackVisible() const noexcept { return step_ > 0; }
  bool NextVisible() const noexcept { return step_ < kLastStep; }

  ModalResult BackClick() const noexcept { return ModalResult::No; }
  ModalResult NextClick() const noexcept { return ModalResult::Yes; }
  ModalResult CancelClick() const noexcept { return ModalResult::Cancel; }

 private:
  int step_ = 0;
  std::string heading_;
  std::string caption_;
  std::string text_;
};

// The command whose window Next opens on this step; none on steps 0 and 7.
std::optional<Command> WizardStepCommand(int step);

// Runs the wizard from step 0 until Cancel (or a page closed without a choice). Next on a
// step first runs that step's command through `run`, which applies the command's guard:
// a window that cannot show the competition yet says why, and the wizard goes on.
void RunSetupWizard(FormHost& forms, const std::function<void(Command)>& run);

}  // namespace quenchel
