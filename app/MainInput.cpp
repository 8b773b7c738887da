// Reading the typed numbers into the solver.
#include "MainUnit.h"

#include "EditInk.h"
#include "LocaleNumbers.h"
#include "MessageBox.h"
#include "TriangleInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

bool TMainForm::ReadSourceData() {
    TriangleInput input;
    input.Given = CheckedParameters();
    for (size_t i = 0; i < NumberCount; ++i)
        input.Texts[i] = NumberEdit(i)->text();
    // Degrees are chosen when the unit box shows its first entry, compared as text.
    input.Radians = AnglesMeasureComboBox->currentText() != AnglesMeasureComboBox->itemText(0);
    try {
        ReadNumbers(input, DecimalSeparator(), *FSolver);
    } catch (const EBadNumber& error) {
        QLineEdit* edit = NumberEdit(size_t(error.Number));
        SetEditInk(edit, EditInk::Rejected);
        ShowMessageBox(MessageBoxKind::Warning, QString::fromUtf8(error.what()),
                       MessageBoxButtons::Ok);
        return false;
    } catch (...) {
        return false;
    }
    return true;
}

void TMainForm::SomeEditChange(QObject* Sender) {
    if (auto* edit = qobject_cast<QLineEdit*>(Sender))
        SetEditInk(edit, EditInk::Changed);
}
