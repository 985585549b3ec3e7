# The views of the results windows, relative to app/.
set(QUENCHEL_APP_REPORTS_SOURCES
  reports/active_report_form_view.cpp
  reports/report_views.cpp
  reports/report_view_parts.cpp
  reports/report_list_form_view.cpp
  reports/change_report_form_view.cpp
  reports/batch_form_views.cpp
  reports/report_edit_form_view.cpp
)
