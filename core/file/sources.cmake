# The competition file: writer, readers, crash-safe writing, backups kept, the lock file.
set(QUENCHEL_CORE_FILE_SOURCES
  file/atomic_file.cpp
  file/backup_generations.cpp
  file/competition_reader.cpp
  file/competition_writer.cpp
  file/file_format.cpp
  file/file_identity.cpp
  file/file_lock.cpp
  file/file_system_calls.cpp
  file/line_reader.cpp
  file/old_competition_reader.cpp
  file/reader_parts.cpp
)
