// Reading the typed numbers into the solver.
#include "MainUnit.h"

#include "AppStrings.h"
#include "CheckedMath.h"
#include "Exceptions.h"
#include "LocaleNumbers.h"
#include "MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>

namespace {

// A typed number that cannot be read; the reader has already told the user.
class ENumberConversion : public Exception {
public:
    using Exception::Exception;
};

void SetFontColor(QLineEdit* edit, const QColor& color) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, color);
    edit->setPalette(palette);
}

} // namespace

long double TMainForm::ReadValue(const QString& Description, QLineEdit* Edit, bool Given,
                                 long double Default) {
    if (!Given)
        return Default;
    const std::optional<long double> value = ParseNumber(Edit->text(), DecimalSeparator());
    if (value)
        return *value;
    SetFontColor(Edit, QColor(255, 0, 0));
    const QString message = QString::fromUtf8(SBadValue).arg(Description, Edit->text());
    ShowMessageBox(MessageBoxKind::Warning, message, MessageBoxButtons::Ok);
    throw ENumberConversion(message.toStdString());
}

long double TMainForm::ReadAngle(const QString& Description, QLineEdit* Edit, bool Given,
                                 long double Default) {
    const long double value = ReadValue(Description, Edit, Given, Default);
    static constexpr long double DegreesToRadians = Pi / 180.0L;
    if (AnglesMeasureComboBox->currentText() == AnglesMeasureComboBox->itemText(0))
        return (CheckedReal(value) * DegreesToRadians).Value();
    return value;
}

bool TMainForm::ReadSourceData() {
    using Reader = long double (TMainForm::*)(const QString&, QLineEdit*, bool, long double);
    struct Row {
        const char* description;
        QLineEdit* edit;
        QCheckBox* given;
        long double TKelvora::*value;
        Reader read;
    };
    const Row rows[] = {
        {"стороны AB", SideABEdit, SideABCheckBox, &TKelvora::AB, &TMainForm::ReadValue},
        {"стороны BC", SideBCEdit, SideBCCheckBox, &TKelvora::BC, &TMainForm::ReadValue},
        {"стороны AC", SideACEdit, SideACCheckBox, &TKelvora::AC, &TMainForm::ReadValue},
        {"угла Альфа", AngleAlphaEdit, AngleAlphaCheckBox, &TKelvora::Alpha, &TMainForm::ReadAngle},
        {"угла Бета", AngleBetaEdit, AngleBetaCheckBox, &TKelvora::Beta, &TMainForm::ReadAngle},
        {"угла Гамма", AngleGammaEdit, AngleGammaCheckBox, &TKelvora::Gamma, &TMainForm::ReadAngle},
        {"координата X точки A", PointAXEdit, PointACheckBox, &TKelvora::AX, &TMainForm::ReadValue},
        {"координата Y точки A", PointAYEdit, PointACheckBox, &TKelvora::AY, &TMainForm::ReadValue},
        {"координата X точки B", PointBXEdit, PointBCheckBox, &TKelvora::BX, &TMainForm::ReadValue},
        {"координата Y точки B", PointBYEdit, PointBCheckBox, &TKelvora::BY, &TMainForm::ReadValue},
        {"координата X точки C", PointCXEdit, PointCCheckBox, &TKelvora::CX, &TMainForm::ReadValue},
        {"координата Y точки C", PointCYEdit, PointCCheckBox, &TKelvora::CY, &TMainForm::ReadValue},
    };
    try {
        for (const Row& row : rows)
            (*FSolver).*row.value = (this->*row.read)(QString::fromUtf8(row.description), row.edit,
                                                      row.given->isChecked(), 0);
    } catch (...) {
        return false;
    }
    return true;
}

void TMainForm::SomeEditChange(QObject* Sender) {
    if (auto* edit = qobject_cast<QLineEdit*>(Sender))
        SetFontColor(edit, QColor(0, 0, 0));
}
