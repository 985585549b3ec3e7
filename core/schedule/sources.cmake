# The schedule records and horse feet.
set(QUENCHEL_CORE_SCHEDULE_SOURCES
  schedule/horse_feet.cpp
  schedule/schedule_lookups.cpp
  schedule/schedule_records.cpp
)
