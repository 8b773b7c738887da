#include "EditInk.h"

#include "Contrast.h"

#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QVariant>

namespace {

constexpr char InkProperty[] = "editInk";
constexpr double MarkContrast = 3.0;

// The colours come from the box's surroundings: the box's own text colour is the one set here.
QColor InkColor(EditInk ink, const QPalette& around) {
    const QColor base = around.color(QPalette::Base);
    const bool dark = IsDarkSurface(base);
    switch (ink) {
    case EditInk::Rejected:
        return dark ? LightenedFor(QColor(255, 0, 0), base, MarkContrast) : QColor(255, 0, 0);
    case EditInk::Changed:
        return dark ? around.color(QPalette::Text) : QColor(0, 0, 0);
    case EditInk::Start:
        break;
    }
    return around.color(QPalette::Text);
}

// Setting the colour sends the box a palette change of its own; that pass finds the colour
// already set and stops.
void ShowInk(QLineEdit* edit) {
    const QPalette around = edit->parentWidget() ? edit->parentWidget()->palette() : QPalette();
    const QColor color = InkColor(EditInk(edit->property(InkProperty).toInt()), around);
    if (edit->testAttribute(Qt::WA_SetPalette) && edit->palette().color(QPalette::Text) == color)
        return;
    // Only the text colour is the box's own; the rest goes on following the surroundings.
    QPalette palette;
    palette.setColor(QPalette::Text, color);
    edit->setPalette(palette);
}

// Shows a coloured box's ink again whenever its palette changes.
class InkFollower : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange)
            ShowInk(static_cast<QLineEdit*>(watched));
        return false;
    }
};

} // namespace

void SetEditInk(QLineEdit* edit, EditInk ink) {
    if (!edit->property(InkProperty).isValid())
        edit->installEventFilter(new InkFollower(edit));
    edit->setProperty(InkProperty, int(ink));
    ShowInk(edit);
}
