# What every window of a subsystem is given: the services bundle and the command table.
set(QUENCHEL_CORE_FORMS_SOURCES
  forms/command_table.cpp
)
