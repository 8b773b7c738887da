#pragma once

#include <array>

// kelvora-solve's names and messages (UTF-8; %1, %2 are filled in by QString::arg).

// The columns of CSV files besides the parameter table's numbers: the method asked for or used,
// the measures and the error of the output.
inline constexpr const char* MethodColumnName = "Method";
inline constexpr std::array<const char*, 4> MeasureColumnNames{"Perimeter", "Area", "InRadius",
                                                               "CircumRadius"};
inline constexpr const char* ErrorColumnName = "Error";

// Parameters and methods (%2: the known names).
inline constexpr const char* SNoValue = "Параметр без значения: \"%1\" (нужно ИМЯ=ЗНАЧЕНИЕ)";
inline constexpr const char* SUnknownParameter = "Неизвестный параметр \"%1\"; известны %2";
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

// --help: the description (%1 to %3: the parameters of the sides, the angles and the points,
// %4: the methods one per line, %5: the CSV input's columns, %6: the CSV output's columns), the
// options and the positional arguments.
inline constexpr const char* SDescription =
    R"(Решает плоский треугольник, как программа Kelvora, и печатает её отчёт.
Параметры задаются как ИМЯ=ЗНАЧЕНИЕ:
%1стороны
%2углы при A, B и C (в градусах, с --radians в радианах)
%3координаты вершин (где десятичный разделитель не запятая,
                            можно и A=x,y); точку с запятой в оболочке берут в кавычки
Числа пишутся с десятичным разделителем локали пользователя, как в окне программы.

Методы решения (--method принимает номер или название):
%4Без --method решается первым применимым методом, как в окне без выбора.

--csv ВХОД [ВЫХОД] решает по треугольнику на строку CSV (RFC 4180; "-" означает
стандартный ввод или вывод). Заголовок называет столбцы из
  %5;
пустая ячейка означает, что число не задано. В CSV числа всегда пишутся с точкой,
в любой локали. Выход:
  %6
(углы в единицах входа). Строка с ошибкой не останавливает остальные; в ней
остаются заданные стороны и углы (ячейка, которую не удалось прочитать как число,
пуста), а в Error стоит сообщение.

Коды выхода: 0 решено; 1 треугольник не решён (сообщение ядра; в CSV хотя бы одна
строка с ошибкой); 2 неверное число, параметр или заголовок CSV; 3 ошибка файла.)";
inline constexpr const char* SMethodOption = "Метод решения: номер 0-3 или название.";
inline constexpr const char* SMethodValue = "метод";
inline constexpr const char* SRadiansOption = "Углы в радианах, а не в градусах.";
inline constexpr const char* SListOption =
    "Напечатать методы, применимые к заданным параметрам, по одному в строке (как список в "
    "окне, значения не читаются).";
inline constexpr const char* SRtfOption = "Записать отчёт в файл RTF, как команда «Сохранить», "
                                          "вместо печати; файл с тем же именем заменяется.";
inline constexpr const char* SRtfValue = "файл";
inline constexpr const char* SCsvOption = "Решить треугольники из файла CSV (см. выше).";
inline constexpr const char* SCsvValue = "вход";
inline constexpr const char* SParametersArgument = "параметры";
inline constexpr const char* SParametersHelp = "ИМЯ=ЗНАЧЕНИЕ ... или ВЫХОД при --csv.";
inline constexpr const char* SParametersSyntax = "[ИМЯ=ЗНАЧЕНИЕ...]";

// CSV (%2: the known names).
inline constexpr const char* SUnknownColumn =
    "Неизвестный столбец \"%1\" в заголовке CSV; известны %2";
inline constexpr const char* SColumnTwice = "Столбец \"%1\" в заголовке CSV дважды";
inline constexpr const char* SUnterminatedQuotes = "Кавычки не закрыты до конца файла";
inline constexpr const char* SFieldCount = "Полей в строке %1, а в заголовке %2";

// Files.
inline constexpr const char* SOpenFailed = "Не удалось открыть файл %1: %2";
inline constexpr const char* SReadFailed = "Не удалось прочитать файл %1: %2";
inline constexpr const char* SStandardOutput = "стандартный вывод";
inline constexpr const char* SWriteError = "ошибка записи";
