#include "PaperTextEdit.h"

#include "Contrast.h"

#include <QApplication>
#include <QEvent>

PaperTextEdit::PaperTextEdit(QWidget* parent) : QTextEdit(parent) {
    FollowPalette();
}

void PaperTextEdit::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::ParentChange:
        FollowPalette();
        break;
    default:
        break;
    }
}

// Only the page and its default text are set, so every other colour (scroll bars, selection)
// goes on following the surroundings. Setting them sends a palette change of its own; the
// second pass finds nothing to do.
void PaperTextEdit::FollowPalette() {
    const QPalette around =
        parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
    if (IsDarkSurface(around.color(QPalette::Base))) {
        if (testAttribute(Qt::WA_SetPalette) && palette().color(QPalette::Base) == Qt::white &&
            palette().color(QPalette::Text) == Qt::black) {
            return;
        }
        QPalette paper;
        paper.setColor(QPalette::Base, Qt::white);
        paper.setColor(QPalette::Text, Qt::black);
        setPalette(paper);
    } else if (testAttribute(Qt::WA_SetPalette)) {
        setPalette(QPalette());
    }
}
