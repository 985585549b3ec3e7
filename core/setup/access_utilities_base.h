#pragma once
// The extended utilities' password form: the right password reveals three developer items
// of the main window's menu, any other text hides them.

#include <string>
#include <string_view>

#include "platform/form_host.h"

namespace quenchel {

class TAccessUtilitiesBase final : public Form {
 public:
  static constexpr std::string_view kFormName = "TAccessUtilitiesBase";
  static constexpr std::string_view kHeading = "Extended Ulilities";
  static constexpr std::string_view kPasswordLabel = "Password";
  static constexpr std::string_view kOKButton = "&OK";

  std::string_view FormName() const override { return kFormName; }

  // The typed password; the window shows a "*" for each character.
  std::string Password;

  // Empties the password (the window puts the cursor in it).
  void FormActivate() {
    Password.clear();
    granted_ = false;
  }
  // OK, or Enter in the password: compares and closes.
  ModalResult OKClick() {
    granted_ = Password == kPassword;
    return ModalResult::OK;
  }
  // Whether the last OK was given the right password.
  bool Granted() const noexcept { return granted_; }

 private:
  static constexpr std::string_view kPassword = "tavel";
  bool granted_ = false;
};

}  // namespace quenchel
