# The main window: menu, command guards, file flows, backup.
set(QUENCHEL_CORE_SHELL_SOURCES
  shell/backup_names.cpp
  shell/competition_loading.cpp
  shell/main_form.cpp
  shell/main_form_forms.cpp
  shell/main_menu.cpp
  shell/wizard_form.cpp
)
