# The main window's own dialog views and the shared view parts, relative to app/.
set(QUENCHEL_APP_SHELL_SOURCES
  shell/model_dialog.cpp
  shell/dialog_parts.cpp
  shell/typed_text_filter.cpp
  shell/about_form_view.cpp
  shell/installed_guide.cpp
  shell/flash_view.cpp
  shell/shell_views.cpp
  shell/wizard_form_view.cpp
)
