/*
 * Holds the interface wording as plain UTF-8 byte strings, apart from the code that builds the
 * controls. Callers turn a text into a QString with fromUtf8 when they create a window; fromLatin1
 * would garble the Cyrillic and Greek letters. Visible captions and spoken names take separate
 * paths: a caption goes to the widget or action, a spoken name to setAccessibleName. Being inline
 * constexpr, the pointers can be defined here and included from several sources without clashing
 * at link time.
 */
#pragma once

// The texts Kelvora's windows show, in UTF-8. A control's caption is named after the control's
// object name; what a screen reader says for it adds "Spoken".

// The main window: its title, pages, commands and menus.
inline constexpr const char* SMainForm = "Решение треугольников";
inline constexpr const char* SSourceDataTab = "Исходные данные";
inline constexpr const char* SResultsTab = "Резутьтаты";
// In action, menu and button captions "&" is not shown: it makes the next letter the keyboard
// mnemonic. Mnemonics should differ within one menu, while different menus may share a letter, as
// "В" does in the exit and help captions.
inline constexpr const char* SFileNewAction = "&Новый";
inline constexpr const char* SFileSaveReportAction = "&Сохранить ...";
inline constexpr const char* SFileExitAction = "&Выход";
inline constexpr const char* SHelpIndexAction = "&Вызов справки";
inline constexpr const char* SHelpAboutAction = "&О программе ...";
// Serves two controls: the action takes this text, and BindButtonToAction copies it to the push
// button, mnemonic included, so a change here shows on the button too.
inline constexpr const char* SSolveTriangleAction = "&Решить";
inline constexpr const char* SFileMenuItem = "&Файл";
inline constexpr const char* SHelpMenuItem = "&Справка";

// The source-data page.
inline constexpr const char* STriangleImageSpoken = "Треугольник ABC с углами альфа, бета и гамма";
inline constexpr const char* SInputGroupBox = "Исходные данные";
inline constexpr const char* SSideABCheckBox = "AB =";
// Spoken in full because "AB =" read aloud would not tell that ticking the box marks the side as
// known.
inline constexpr const char* SSideABCheckBoxSpoken = "Сторона AB известна";
inline constexpr const char* SSideABEditSpoken = "Сторона AB";
inline constexpr const char* SSideBCCheckBox = "BC =";
inline constexpr const char* SSideBCCheckBoxSpoken = "Сторона BC известна";
inline constexpr const char* SSideBCEditSpoken = "Сторона BC";
inline constexpr const char* SSideACCheckBox = "AC =";
inline constexpr const char* SSideACCheckBoxSpoken = "Сторона AC известна";
inline constexpr const char* SSideACEditSpoken = "Сторона AC";
inline constexpr const char* SAnglesMeasureLabel = "Углы в";
// MakeUnitBox adds degrees before radians, so degrees has index 0 and is what the new box shows
// first.
inline constexpr const char* SAnglesMeasureDegrees = "градусах";
inline constexpr const char* SAnglesMeasureRadians = "радианах";
inline constexpr const char* SAnglesMeasureComboBoxSpoken = "Единица измерения углов";
inline constexpr const char* SAngleAlphaCheckBox = "α =";
inline constexpr const char* SAngleAlphaCheckBoxSpoken = "Угол альфа известен";
inline constexpr const char* SAngleAlphaEditSpoken = "Угол альфа";
inline constexpr const char* SAngleBetaCheckBox = "β =";
inline constexpr const char* SAngleBetaCheckBoxSpoken = "Угол бета известен";
inline constexpr const char* SAngleBetaEditSpoken = "Угол бета";
inline constexpr const char* SAngleGammaCheckBox = "γ =";
inline constexpr const char* SAngleGammaCheckBoxSpoken = "Угол гамма известен";
inline constexpr const char* SAngleGammaEditSpoken = "Угол гамма";
inline constexpr const char* SPointACheckBox = "A =";
inline constexpr const char* SPointACheckBoxSpoken = "Точка A известна";
// A point has one check box but two edits, so each edit's spoken name must give both the axis and
// the point.
inline constexpr const char* SPointAXEditSpoken = "Координата X точки A";
inline constexpr const char* SPointAYEditSpoken = "Координата Y точки A";
inline constexpr const char* SPointBCheckBox = "B =";
inline constexpr const char* SPointBCheckBoxSpoken = "Точка B известна";
inline constexpr const char* SPointBXEditSpoken = "Координата X точки B";
inline constexpr const char* SPointBYEditSpoken = "Координата Y точки B";
inline constexpr const char* SPointCCheckBox = "C =";
inline constexpr const char* SPointCCheckBoxSpoken = "Точка C известна";
inline constexpr const char* SPointCXEditSpoken = "Координата X точки C";
inline constexpr const char* SPointCYEditSpoken = "Координата Y точки C";
// The comma between a point's two coordinates.
inline constexpr const char* SLabelComma = ",";
inline constexpr const char* SApplicableMethodsLabel = "Возможные методы решения :";
inline constexpr const char* SApplicableMethodsListBoxSpoken = "Возможные методы решения";
inline constexpr const char* SSolveTriangleButtonSpoken = "Решить треугольник";

// The About window.
inline constexpr const char* SAboutBox = "О программе ...";
inline constexpr const char* SOKButton = "&OK";

// Texts the main window formats or shows in message boxes (%1 is filled in).
inline constexpr const char* SInternalError = "Произошла внутренняя ошибка :\n%1";
// Keep %1 in any rewording, or the question no longer tells which file would be replaced.
inline constexpr const char* SOverwriteFile = "Перезаписать файл %1 ?";
