#pragma once

// The texts of the platform's own services: saving files (UTF-8; %1, %2 are filled in).
inline constexpr const char* SSaveFailed = "Не удалось сохранить файл %1: %2";
inline constexpr const char* SNotRegularFile = "это не обычный файл";
