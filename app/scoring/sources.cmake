# The views of the scoring windows, relative to app/.
set(QUENCHEL_APP_SCORING_SOURCES
  scoring/score_edit_form_view.cpp
  scoring/score_grid_form_view.cpp
  scoring/scoring_views.cpp
)
