# Report fields, the results engine, printed reports, the report window and web page.
set(QUENCHEL_CORE_REPORTS_SOURCES
  reports/active_report_form.cpp
  reports/rank_order.cpp
  reports/rep_fields.cpp
  reports/report_columns.cpp
  reports/report_compute.cpp
  reports/report_page.cpp
  reports/report_page_metrics.cpp
  reports/report_print_command.cpp
  reports/report_ranking.cpp
  reports/report_sums.cpp
  reports/report_table.cpp
  reports/score_index.cpp
  reports/team_member_rows.cpp
  reports/web_page.cpp
  reports/web_text.cpp
)
