# The schedule records and horse feet, the schedule search and the foot picker.
set(QUENCHEL_CORE_SCHEDULE_SOURCES
  schedule/auto_allocate.cpp
  schedule/clash_checks.cpp
  schedule/date_time_text.cpp
  schedule/horse_feet.cpp
  schedule/place_table.cpp
  schedule/schedule_lookups.cpp
  schedule/schedule_model.cpp
  schedule/schedule_records.cpp
  schedule/sched_search_table.cpp
  schedule/sched_search_form.cpp
  schedule/foot_form.cpp
  schedule/schedule_web_page.cpp
  schedule/edit_sched_form.cpp
  schedule/schedule_commands.cpp
)
