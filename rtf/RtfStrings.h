#pragma once

// The messages of the RTF reader and of the resources read with it (UTF-8; %1, %2 are filled in
// by QString::arg).

// Reading a document.
inline constexpr const char* SNotRtf = "Это не документ RTF: он должен начинаться с {\\rtf";
inline constexpr const char* SUnclosedGroups = "Документ RTF оборван: не закрыто групп { }: %1";
inline constexpr const char* STooDeep =
    "Документ RTF вложен слишком глубоко: больше %1 уровней групп { }";
inline constexpr const char* SBinaryPastEnd =
    "Документ RTF оборван: двоичные данные \\bin выходят за его конец";
inline constexpr const char* SCutInControlWord = "Документ RTF оборван посреди управляющего слова";
inline constexpr const char* SCutInHexByte =
    "Документ RTF оборван посреди escape-последовательности \\'";

// Reading a resource (%1: its path, %2: why it failed).
inline constexpr const char* SResourceNotOpened = "Не удалось открыть ресурс %1: %2";
inline constexpr const char* SResourceUnreadable = "Ресурс %1: %2";
