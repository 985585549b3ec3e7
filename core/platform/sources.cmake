# The seam: the interfaces the logic calls and their scripted versions for tests.
set(QUENCHEL_CORE_PLATFORM_SOURCES
  platform/clock.cpp
  platform/random_numbers.cpp
  platform/scripted_dialogs.cpp
  platform/scripted_platform.cpp
  platform/background_work.cpp
  platform/deferred_dialogs.cpp
)
