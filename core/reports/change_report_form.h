#pragma once
// The active report chooser: a drop-down of the report names, "&O K" and "&Cancel".

#include <string>
#include <string_view>
#include <vector>

#include "forms/form_services.h"
#include "platform/form_host.h"
#include "platform/platform.h"

namespace quenchel {

class Competition;

class TChangeActiveReportForm final : public Form {
 public:
  static constexpr std::string_view kFormName = "TChangeActiveReportForm";
  static constexpr std::string_view kCaption = "Active Report";
  static constexpr std::string_view kHeading = "Change Active Report";
  static constexpr std::string_view kLabel = "Active Report";
  static constexpr std::string_view kOKButton = "&O K";
  static constexpr std::string_view kCancelButton = "&Cancel";

  explicit TChangeActiveReportForm(const FormServices& services);

  std::string_view FormName() const override { return kFormName; }

  // ActiveReportCB: its list (alphabetical) and its text, which may be typed.
  std::vector<std::string> Items;
  std::string Text;

  // With no active report the first report in ReportList becomes active.
  void FormActivate();
  void ActiveReportCBChange(std::string_view text) { Text = text; }
  ModalResult OKClick();
  ModalResult CancelClick() { return ModalResult::Cancel; }

 private:
  Competition& competition_;
  Platform platform_;
};

// Shows the chooser modally (activation included).
void ShowChangeActiveReport(const FormServices& services);

}  // namespace quenchel
