# Scoring: the score records that enter a competitor in a class, the score entry form and
# the score grid with batch entry.
set(QUENCHEL_CORE_SCORING_SOURCES
  scoring/score_class_facts.cpp
  scoring/score_edit_form.cpp
  scoring/score_grid_form.cpp
  scoring/score_records.cpp
  scoring/scoring_commands.cpp
)
