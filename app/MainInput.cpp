// Reading the typed numbers into the solver.
#include "MainUnit.h"

#include "Angles.h"
#include "Exceptions.h"
#include "LocaleNumbers.h"
#include "MessageBox.h"
#include "SourceNumbers.h"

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
    const QString message = BadValueMessage(Description, Edit->text());
    ShowMessageBox(MessageBoxKind::Warning, message, MessageBoxButtons::Ok);
    throw ENumberConversion(message.toStdString());
}

long double TMainForm::ReadAngle(const QString& Description, QLineEdit* Edit, bool Given,
                                 long double Default) {
    const long double value = ReadValue(Description, Edit, Given, Default);
    if (AnglesMeasureComboBox->currentText() == AnglesMeasureComboBox->itemText(0))
        return DegreesToRadians(value);
    return value;
}

bool TMainForm::ReadSourceData() {
    // The edit boxes and check boxes of the numbers, in the order of SourceNumbers.
    QLineEdit* const edits[] = {SideABEdit,    SideBCEdit,     SideACEdit,  AngleAlphaEdit,
                                AngleBetaEdit, AngleGammaEdit, PointAXEdit, PointAYEdit,
                                PointBXEdit,   PointBYEdit,    PointCXEdit, PointCYEdit};
    QCheckBox* const boxes[] = {SideABCheckBox,     SideBCCheckBox,    SideACCheckBox,
                                AngleAlphaCheckBox, AngleBetaCheckBox, AngleGammaCheckBox,
                                PointACheckBox,     PointACheckBox,    PointBCheckBox,
                                PointBCheckBox,     PointCCheckBox,    PointCCheckBox};
    try {
        for (size_t i = 0; i < SourceNumbers.size(); ++i) {
            const SourceNumber& number = SourceNumbers[i];
            const auto read = number.Angle ? &TMainForm::ReadAngle : &TMainForm::ReadValue;
            (*FSolver).*number.Value = (this->*read)(QString::fromUtf8(number.Description),
                                                     edits[i], boxes[i]->isChecked(), 0);
        }
    } catch (...) {
        return false;
    }
    return true;
}

void TMainForm::SomeEditChange(QObject* Sender) {
    if (auto* edit = qobject_cast<QLineEdit*>(Sender))
        SetFontColor(edit, QColor(0, 0, 0));
}
