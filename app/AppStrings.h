#pragma once

// The window's texts that the program formats or shows in message boxes.
inline constexpr const char* SNotEnoughData = "Недостаточно данных для решения треугольника";
inline constexpr const char* SBadValue = "Неверное значение %1 : \"%2\"";
inline constexpr const char* SInternalError = "Произошла внутренняя ошибка :\n%1";
inline constexpr const char* SOverwriteFile = "Перезаписать файл %1 ?";
inline constexpr const char* SSaveFailed = "Не удалось сохранить файл %1: %2";
inline constexpr const char* SNotRegularFile = "это не обычный файл";
inline constexpr const char* SRtfFilter = "Rich Text Format (*.rtf)";
inline constexpr const char* SAllFilesFilter = "Все файлы (*)";
