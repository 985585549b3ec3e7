/*
 * Drives the set-up wizard's pages from a table indexed by step number. Each entry gives the
 * page's heading, its caption suffix and the command whose window Next opens. ShowStep fills a
 * WizardForm's heading, caption and text from that table and from PageText. RunSetupWizard shows
 * one form modally in a loop: on Yes it runs the step's command and moves forward, on No it moves
 * back, and on anything else it stops.
 */
#include "shell/wizard_form.h"

#include <array>

#include "store/product.h"

namespace quenchel {

namespace {

struct StepPage {
  std::string_view heading;  // empty: the product name and " Set-up Wizard"
  std::string_view caption;  // after "Step " and the step's digit
  std::optional<Command> opens;
};

// One entry per step 0..7, so kSteps[step] is the page for that step. Steps 4 and 6 use their own
// caption suffixes.
constexpr std::array<StepPage, WizardForm::kLastStep + 1> kSteps{{
    {"", " Set-up Wizard", std::nullopt},
    {"Competition Name", " Set-up Wizard", Command::NameOfCompetition},
    {"Classes", " Set-up Wizard", Command::Classes},
    {"Competitors", " Set-up Wizard", Command::Competitors},
    {"Enter Scores", " Set-up Scores", Command::Scores},
    {"Reports", " Set-up Wizard", Command::Reports},
    {"Schedule", " Set-up Schedule", Command::Schedule},
    {"End of Set-up Wizard", " End of Set-up Wizard", std::nullopt},
}};

// Body text of each page. The product name is spliced into step 0, and any step outside 0..6 gets
// the closing page's text.
std::string PageText(int step) {
  const std::string product(kProductName);
  switch (step) {
    case 0:
      return "Welcome to the set-up wizard.\n This wizard will guide you through the set-up process. \n\nIt is "
             "important to remember that " +
             product +
             " has a concept of 'Active Class'. This is to prevent the accidental entry of scores into the wrong "
             "class. You will need to change the 'Active Class' to enter scores for another class or to use its "
             "Schedule.\n\n Press [Next]";
    case 1:
      return "Give the Name of the Competition (not a class name).\n\nYou can return to this form at any time by "
             "selecting from the main menu \n\nSet Up > Name of Competition.\n\n Press [Next]";
    case 2:
      return "Next you will define each Class in the competition.\n\nClick the [Add] button on the next Form to add "
             "each Class.\n\n The Scheduling tabs marked (Schedule) will be auto filled\nwith standard Schedule "
             "settings which you can edit at any time.\n\nYou can return to this form at any time by selecting from "
             "the main menu:\n\n Set Up > Classes.\n\n Press [Next]";
    case 3:
      return "Enter the competitors for the competition.\n\n Click the 'Add' button.\n\n Each Competitor must be "
             "individually 'Entered' into a Class\n by ticking the box on the Classes Entered Tab.\n\n You can "
             "return to this form at any time by selecting from the main menu Set up > Competitors.\n\n Press [Next]";
    case 4:
      return "In Scores you can enter the scores awarded by the judge.\nSelect a competitor then press [Edit "
             "Selected]\nOr press [Batch Enter] to enter multiple competitors by their Competitor Number.\n\nYou can "
             "return to this form at any time by selecting from the main menu Active Class > Scores.\n\n Press [Next]";
    case 5:
      return "Create a Report to find the winners of the Competition.\n\n Click the [Add] button for each "
             "report.\n\nYou can return to this form at any time by selecting from the main menu Reports > Edit "
             "Report.\n\n Press [Next]";
    case 6:
      return "In a Schedule you cen set which Round, Forge and horse's foot \nthe competitor will compete on.\n\nYou "
             "can return to this form at any time by selecting from the main menu \n\nActive Class > Schedule.\n\n "
             "Press [Next]";
    default:
      return "End of the Wizard.\n\n You can return to this Wizard at any time by selecting from the main menu\n Set "
             "up > Set-up Wizard.\n\n Press [Cancel]";
  }
}

}  // namespace

void WizardForm::ShowStep(int step) {
  // Clamps out-of-range steps: -3 shows step 0 and 9 shows step 7, so the table index below is
  // always in range.
  step_ = step < 0 ? 0 : step > kLastStep ? kLastStep : step;
  const StepPage& page = kSteps[static_cast<std::size_t>(step_)];
  // Step 0 has no heading of its own, so it shows the product name followed by " Set-up Wizard".
  heading_ = page.heading.empty() ? std::string(kProductName) + " Set-up Wizard" : std::string(page.heading);
  // Step 2 gives "Step 2 Set-up Wizard"; step 4 gives "Step 4 Set-up Scores".
  caption_ = "Step " + std::to_string(step_) + std::string(page.caption);
  text_ = PageText(step_);
}

std::optional<Command> WizardStepCommand(int step) {
  // Out-of-range steps get no command here, instead of being clamped as ShowStep clamps them.
  if (step < 0 || step > WizardForm::kLastStep) return std::nullopt;
  return kSteps[static_cast<std::size_t>(step)].opens;
}

void RunSetupWizard(FormHost& forms, const std::function<void(Command)>& run) {
  WizardForm page;
  // The same form object is reused; ShowStep resets all of its text before each showing.
  int step = 0;
  for (;;) {
    page.ShowStep(step);
    switch (forms.ShowModal(page)) {
      case ModalResult::Yes:
        // Next is hidden on the last page; a Next that arrives there anyway stays.
        if (step == WizardForm::kLastStep) break;
        // The window opens before the step advances. Next on step 1 runs NameOfCompetition and
        // then step 2 shows; Next on step 0 runs nothing.
        if (const std::optional<Command> command = WizardStepCommand(step)) run(*command);
        ++step;
        break;
      case ModalResult::No:
        // Back on step 0 stays on step 0.
        if (step > 0) --step;
        break;
      default:
        // Cancel, or any other answer, ends the wizard at once without running a command.
        return;
    }
  }
}

}  // namespace quenchel
