/*
 * Registers each schedule window's view class with its model class in the given form host through
 * RegisterView: the search form, the foot picker and the schedule editor.
 */
#include "schedule/schedule_views.h"

#include "schedule/edit_sched_form.h"
#include "schedule/edit_sched_form_view.h"
#include "schedule/foot_form.h"
#include "schedule/foot_form_view.h"
#include "schedule/sched_search_form.h"
#include "schedule/sched_search_form_view.h"
#include "shell/register_view.h"

namespace quenchel {

void RegisterScheduleViews(QtFormHost& host) {
  RegisterView<SchedSearchFormView, TSchedSearchForm>(host);
  RegisterView<FootFormView, TFootForm>(host);
  RegisterView<EditSchedFormView, TEditSchedForm>(host);
}

}  // namespace quenchel
