#pragma once

// The texts of the platform's widgets: the file-save dialog's filters (UTF-8).
inline constexpr const char* SRtfFilter = "Rich Text Format (*.rtf)";
inline constexpr const char* SAllFilesFilter = "Все файлы (*)";
