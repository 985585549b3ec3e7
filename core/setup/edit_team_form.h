#pragma once
// The team name prompt: one edit under the heading "Team Name". OK is offered only while
// a name is typed; the caller reads `Name` after an OK.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/form_host.h"

namespace quenchel {

class TEditTeamForm final : public Form {
 public:
  static constexpr std::string_view kFormName = "TEditTeamForm";
  static constexpr std::string_view kCaption = "Teams";
  static constexpr std::string_view kHeading = "Team Name";
  static constexpr std::string_view kOKButton = "&O K";
  static constexpr std::string_view kCloseButton = "&Close";
  // A team name as typed; the rest of the team cell stays free.
  static constexpr std::size_t kMaxNameLength = 48;

  std::string_view FormName() const override { return kFormName; }

  std::string Name;

  bool OKEnabled() const noexcept { return !Name.empty(); }
  // An empty name cannot be confirmed: the prompt stays open.
  ModalResult OKClick() const noexcept { return OKEnabled() ? ModalResult::OK : ModalResult::None; }
  ModalResult CloseClick() const noexcept { return ModalResult::Cancel; }
};

}  // namespace quenchel
