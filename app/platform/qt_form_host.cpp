/*
 * Keeps a name-ordered map from each form name to a function that shows its Qt view. ShowModal
 * looks the form up by name and runs that view modally over the current dialog parent.
 */
#include "platform/qt_form_host.h"

#include <QMessageBox>

#include "platform/dialog_parent.h"
#include "platform/text_codec.h"

namespace quenchel {

void QtFormHost::Register(std::string_view formName, ShowView showView) {
  views_.insert_or_assign(std::string(formName), std::move(showView));
}

// The transparent comparator lets the map find a string_view without building a std::string first.
bool QtFormHost::IsRegistered(std::string_view formName) const { return views_.find(formName) != views_.end(); }

std::vector<std::string> QtFormHost::RegisteredNames() const {
  std::vector<std::string> names;
  for (const auto& entry : views_) names.push_back(entry.first);
  return names;
}

ModalResult QtFormHost::ShowModal(Form& form) {
  const auto view = views_.find(form.FormName());
  if (view == views_.end()) {
    QMessageBox::information(DialogParent(parent_), tr("Not available yet"), FromCellText(form.FormName()));
    return ModalResult::Cancel;
  }
  // A copy, so that a view registering others while it runs cannot pull the rug.
  const ShowView show = view->second;
  return show(form, DialogParent(parent_));
}

}  // namespace quenchel
