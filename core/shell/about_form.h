#pragma once
// The about box: the product name as caption, name and version as heading, the release
// date, and a link to the user guide when it is installed.

#include <functional>
#include <string>
#include <string_view>

#include "platform/form_host.h"
#include "store/product.h"

namespace quenchel {

class About1 final : public Form {
 public:
  static constexpr std::string_view kFormName = "About1";

  std::string_view FormName() const override { return kFormName; }

  std::string Caption() const { return std::string(kProductName); }
  std::string Heading() const { return std::string(kProductName) + std::string(kVersion); }
  std::string BuildDate() const { return "Build Date: " + std::string(kReleaseDate); }

  ModalResult OKClick() const noexcept { return ModalResult::OK; }

  // Set by the main window when the guide is installed; the link shows only then.
  std::function<void()> openGuide;
  bool ShowsGuideLink() const noexcept { return static_cast<bool>(openGuide); }
  void GuideLinkClick() const {
    if (openGuide) openGuide();
  }
};

}  // namespace quenchel
