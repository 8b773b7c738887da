#pragma once

// The source-data page's controls at their designed places and sizes, one row per control in
// the order they are made. Those that take focus are visited by Tab in the same order: row by
// row, each check box before its edit boxes, the angle unit after AC, then the list and the
// button.
#include "AppStrings.h"
#include "MainUnit.h"

#include <QRect>
#include <array>
#include <cstddef>
#include <string_view>
#include <variant>

namespace SourceDataLayout {

// What a row makes. The kinds up to SolveButton are in the order of Member's alternatives.
enum class Kind {
    Image,
    Group,
    Label,
    CheckBox,
    Edit,
    UnitBox,    // the angle unit: degrees or radians
    MethodList, // the methods the checked parameters allow
    SolveButton,
    AngleCheckBox, // a check box whose caption is a Greek letter
};

// Where a control sits: on the page or in the group box of the source data.
enum class In { Page, Inputs };

// The window's member that holds a control of type Widget, and any of those the rows fill.
template <class Widget> using Field = Widget* TMainForm::*;
using Member =
    std::variant<Field<InkPicture>, Field<QGroupBox>, Field<QLabel>, Field<QCheckBox>,
                 Field<QLineEdit>, Field<QComboBox>, Field<QListWidget>, Field<QPushButton>>;

struct Control {
    Kind Type;
    In Parent;
    const char* Name;    // the object name
    const char* Caption; // the text it shows; null for none (the image is the triangle)
    QRect Place;         // in the parent, in pixels
    const char* Spoken;  // what a screen reader says for it; null for nothing
    Member Filled;
};

using enum Kind;
using enum In;

// A row: kind, parent, object name, caption, {left, top, width, height}; below them the
// screen-reader name and the member it fills.
// clang-format off
inline constexpr Control Controls[] = {
    {Image,         Page,   "TriangleImage",            nullptr,                 {8, 8, 185, 185},
                    STriangleImageSpoken,            &TMainForm::TriangleImage},
    {Group,         Page,   "InputGroupBox",            SInputGroupBox,          {200, 0, 177, 281},
                    nullptr,                         &TMainForm::InputGroupBox},
    {CheckBox,      Inputs, "SideABCheckBox",           SSideABCheckBox,         {16, 24, 41, 17},
                    SSideABCheckBoxSpoken,           &TMainForm::SideABCheckBox},
    {Edit,          Inputs, "SideABEdit",               nullptr,                 {64, 24, 97, 21},
                    SSideABEditSpoken,               &TMainForm::SideABEdit},
    {CheckBox,      Inputs, "SideBCCheckBox",           SSideBCCheckBox,         {16, 48, 41, 17},
                    SSideBCCheckBoxSpoken,           &TMainForm::SideBCCheckBox},
    {Edit,          Inputs, "SideBCEdit",               nullptr,                 {64, 48, 97, 21},
                    SSideBCEditSpoken,               &TMainForm::SideBCEdit},
    {CheckBox,      Inputs, "SideACCheckBox",           SSideACCheckBox,         {16, 72, 41, 17},
                    SSideACCheckBoxSpoken,           &TMainForm::SideACCheckBox},
    {Edit,          Inputs, "SideACEdit",               nullptr,                 {64, 72, 97, 21},
                    SSideACEditSpoken,               &TMainForm::SideACEdit},
    {Label,         Inputs, "AnglesMeasureLabel",       SAnglesMeasureLabel,     {16, 96, 36, 13},
                    nullptr,                         &TMainForm::AnglesMeasureLabel},
    {UnitBox,       Inputs, "AnglesMeasureComboBox",    nullptr,                 {64, 96, 97, 21},
                    SAnglesMeasureComboBoxSpoken,    &TMainForm::AnglesMeasureComboBox},
    {AngleCheckBox, Inputs, "AngleAlphaCheckBox",       SAngleAlphaCheckBox,     {16, 120, 41, 17},
                    SAngleAlphaCheckBoxSpoken,       &TMainForm::AngleAlphaCheckBox},
    {Edit,          Inputs, "AngleAlphaEdit",           nullptr,                 {64, 120, 97, 21},
                    SAngleAlphaEditSpoken,           &TMainForm::AngleAlphaEdit},
    {AngleCheckBox, Inputs, "AngleBetaCheckBox",        SAngleBetaCheckBox,      {16, 144, 41, 17},
                    SAngleBetaCheckBoxSpoken,        &TMainForm::AngleBetaCheckBox},
    {Edit,          Inputs, "AngleBetaEdit",            nullptr,                 {64, 144, 97, 21},
                    SAngleBetaEditSpoken,            &TMainForm::AngleBetaEdit},
    {AngleCheckBox, Inputs, "AngleGammaCheckBox",       SAngleGammaCheckBox,     {16, 168, 41, 17},
                    SAngleGammaCheckBoxSpoken,       &TMainForm::AngleGammaCheckBox},
    {Edit,          Inputs, "AngleGammaEdit",           nullptr,                 {64, 168, 97, 21},
                    SAngleGammaEditSpoken,           &TMainForm::AngleGammaEdit},
    {CheckBox,      Inputs, "PointACheckBox",           SPointACheckBox,         {16, 200, 41, 17},
                    SPointACheckBoxSpoken,           &TMainForm::PointACheckBox},
    {Edit,          Inputs, "PointAXEdit",              nullptr,                 {64, 200, 41, 21},
                    SPointAXEditSpoken,              &TMainForm::PointAXEdit},
    {Label,         Inputs, "LabelComma1",              SLabelComma,             {104, 208, 9, 13},
                    nullptr,                         &TMainForm::LabelComma1},
    {Edit,          Inputs, "PointAYEdit",              nullptr,                 {112, 200, 49, 21},
                    SPointAYEditSpoken,              &TMainForm::PointAYEdit},
    {CheckBox,      Inputs, "PointBCheckBox",           SPointBCheckBox,         {16, 224, 41, 17},
                    SPointBCheckBoxSpoken,           &TMainForm::PointBCheckBox},
    {Edit,          Inputs, "PointBXEdit",              nullptr,                 {64, 224, 41, 21},
                    SPointBXEditSpoken,              &TMainForm::PointBXEdit},
    {Label,         Inputs, "LabelComma2",              SLabelComma,             {104, 232, 9, 13},
                    nullptr,                         &TMainForm::LabelComma2},
    {Edit,          Inputs, "PointBYEdit",              nullptr,                 {112, 224, 49, 21},
                    SPointBYEditSpoken,              &TMainForm::PointBYEdit},
    {CheckBox,      Inputs, "PointCCheckBox",           SPointCCheckBox,         {16, 248, 41, 17},
                    SPointCCheckBoxSpoken,           &TMainForm::PointCCheckBox},
    {Edit,          Inputs, "PointCXEdit",              nullptr,                 {64, 248, 41, 21},
                    SPointCXEditSpoken,              &TMainForm::PointCXEdit},
    {Label,         Inputs, "LabelComma3",              SLabelComma,             {104, 256, 9, 13},
                    nullptr,                         &TMainForm::LabelComma3},
    {Edit,          Inputs, "PointCYEdit",              nullptr,                 {112, 248, 49, 21},
                    SPointCYEditSpoken,              &TMainForm::PointCYEdit},
    {Label,         Page,   "ApplicableMethodsLabel",   SApplicableMethodsLabel, {384, 8, 156, 13},
                    nullptr,                         &TMainForm::ApplicableMethodsLabel},
    {MethodList,    Page,   "ApplicableMethodsListBox", nullptr,                 {384, 24, 217, 97},
                    SApplicableMethodsListBoxSpoken, &TMainForm::ApplicableMethodsListBox},
    {SolveButton,   Page,   "SolveTriangleButton",      nullptr,                 {504, 128, 99, 25},
                    SSolveTriangleButtonSpoken,      &TMainForm::SolveTriangleButton},
};
// clang-format on

// Whether every row's member holds the type of widget its kind makes.
constexpr bool KindsFitMembers() {
    for (const Control& row : Controls) {
        const Kind made = row.Type == AngleCheckBox ? CheckBox : row.Type;
        if (row.Filled.index() != std::size_t(made))
            return false;
    }
    return true;
}
static_assert(KindsFitMembers(), "a row's member does not hold the widget its kind makes");

// The controls of a parameter are named after its kind and its name in the parameter table,
// with the control's kind after them: SideABCheckBox, AngleAlphaEdit, PointAXEdit.
constexpr bool NamedFor(std::string_view row, TParameterKind kind, std::string_view name,
                        std::string_view control) {
    const std::string_view prefix = kind == TParameterKind::Side    ? "Side"
                                    : kind == TParameterKind::Angle ? "Angle"
                                                                    : "Point";
    return row.size() == prefix.size() + name.size() + control.size() && row.starts_with(prefix) &&
           row.substr(prefix.size()).starts_with(name) && row.ends_with(control);
}

// The member of the row named for a parameter's control. Where no row is named so, or its
// member holds another kind of widget, the tables below are no constant expressions and the
// build fails.
template <class Widget>
constexpr Field<Widget> ControlOf(TParameterKind kind, std::string_view name,
                                  std::string_view control) {
    for (const Control& row : Controls)
        if (NamedFor(row.Name, kind, name, control))
            return std::get<Field<Widget>>(row.Filled);
    throw "the source-data page has no such control";
}

// The check box of each parameter and the edit box of each number, in the parameter table's
// order.
inline constexpr std::array<Field<QCheckBox>, ParameterCount> ParameterBoxes = [] {
    std::array<Field<QCheckBox>, ParameterCount> boxes{};
    for (std::size_t i = 0; i < ParameterCount; ++i)
        boxes[i] = ControlOf<QCheckBox>(Parameters[i].Kind, Parameters[i].Name, "CheckBox");
    return boxes;
}();
inline constexpr std::array<Field<QLineEdit>, NumberCount> NumberEdits = [] {
    std::array<Field<QLineEdit>, NumberCount> edits{};
    for (std::size_t i = 0; i < NumberCount; ++i)
        edits[i] =
            ControlOf<QLineEdit>(Parameters[NumberParameters[i]].Kind, Numbers[i].Name, "Edit");
    return edits;
}();

} // namespace SourceDataLayout
