#pragma once

// The messages of kelvora-solve beyond the window's own texts (UTF-8; %1, %2 are filled in).

// Parameters and methods.
inline constexpr const char* SNoValue = "Параметр без значения: \"%1\" (нужно ИМЯ=ЗНАЧЕНИЕ)";
inline constexpr const char* SUnknownParameter =
    "Неизвестный параметр \"%1\"; известны AB, BC, AC, Alpha, Beta, Gamma, A, B, C";
inline constexpr const char* SParameterTwice = "Параметр %1 задан дважды";
inline constexpr const char* SUnknownMethod = "Неизвестный метод решения: \"%1\"";

// The command line.
inline constexpr const char* SMoreHelp = "%1\nПодробнее: kelvora-solve --help";
inline constexpr const char* SCsvAlone =
    "--csv не сочетается с --list, --rtf и --method (метод задаёт столбец Method)";
inline constexpr const char* SCsvOneOutput =
    "После --csv ВХОД ожидается не больше одного имени: ВЫХОД";
inline constexpr const char* SListNoRtf = "--list не сочетается с --rtf";
inline constexpr const char* SNoParameters = "Не задано ни одного параметра треугольника";

// CSV.
inline constexpr const char* SUnknownColumn =
    "Неизвестный столбец \"%1\" в заголовке CSV; известны AB, BC, AC, Alpha, Beta, Gamma, AX, "
    "AY, BX, BY, CX, CY, Method";
inline constexpr const char* SColumnTwice = "Столбец \"%1\" в заголовке CSV дважды";
inline constexpr const char* SUnterminatedQuotes = "Кавычки не закрыты до конца файла";
inline constexpr const char* SFieldCount = "Полей в строке %1, а в заголовке %2";

// Files.
inline constexpr const char* SOpenFailed = "Не удалось открыть файл %1: %2";
inline constexpr const char* SReadFailed = "Не удалось прочитать файл %1: %2";
inline constexpr const char* SStandardOutput = "стандартный вывод";
inline constexpr const char* SWriteError = "ошибка записи";
