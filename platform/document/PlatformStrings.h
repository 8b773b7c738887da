#pragma once

// The texts of the platform's own services: saving files and the file-save dialog (UTF-8; %1,
// %2 are filled in).
inline constexpr const char* SSaveFailed = "Не удалось сохранить файл %1: %2";
inline constexpr const char* SNotRegularFile = "это не обычный файл";
inline constexpr const char* SRtfFilter = "Rich Text Format (*.rtf)";
inline constexpr const char* SAllFilesFilter = "Все файлы (*)";
