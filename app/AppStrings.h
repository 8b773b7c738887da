#pragma once

// The main window's texts that it formats or shows in message boxes (UTF-8; %1 is filled in).
inline constexpr const char* SInternalError = "Произошла внутренняя ошибка :\n%1";
inline constexpr const char* SOverwriteFile = "Перезаписать файл %1 ?";
