# The views of the schedule windows, relative to app/.
set(QUENCHEL_APP_SCHEDULE_SOURCES
  schedule/sched_search_form_view.cpp
  schedule/foot_form_view.cpp
  schedule/edit_sched_form_view.cpp
  schedule/schedule_views.cpp
)
