# Scoring: the score records that enter a competitor in a class.
set(QUENCHEL_CORE_SCORING_SOURCES
  scoring/score_records.cpp
)
