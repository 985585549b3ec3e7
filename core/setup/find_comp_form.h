#pragma once
// Batch Edit's finder: a combo of every competitor's name; choosing one shows its number,
// and OK hands that competitor to the competitor form.

#include <string>
#include <string_view>
#include <vector>

#include "platform/form_host.h"

namespace quenchel {

class Competition;

class TfmFindComp final : public Form {
 public:
  static constexpr std::string_view kFormName = "TfmFindComp";
  static constexpr std::string_view kCaption = "Find Competitor";
  static constexpr std::string_view kNameLabel = "Competitor";
  static constexpr std::string_view kNumberLabel = "Number";
  static constexpr std::string_view kOKButton = "OK";
  static constexpr std::string_view kCancelButton = "Cancel";

  explicit TfmFindComp(const Competition& competition) : competition_(competition) {}
  std::string_view FormName() const override { return kFormName; }

  // "First Last" of every competitor, in list order.
  std::vector<std::string> NameItems;
  std::string NameCB;
  // The chosen competitor's number; empty while the text names none.
  std::string CompNo;

  void FormActivate();
  // Each change of the name text.
  void NameCBChange();
  // OK when a competitor is chosen; None (the finder stays open) otherwise.
  ModalResult OKClick() const noexcept { return Chosen() != 0 ? ModalResult::OK : ModalResult::None; }
  ModalResult CancelClick() const noexcept { return ModalResult::Cancel; }
  // The chosen competitor's number, 0 while none is chosen.
  int Chosen() const noexcept;

 private:
  const Competition& competition_;
};

}  // namespace quenchel
