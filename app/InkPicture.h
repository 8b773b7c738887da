#pragma once

#include <QByteArray>
#include <QWidget>

// A line drawing in black, drawn from a PaintScript recorded from an SVG file at build time.
// Where black would not read on the colour the picture stands on (a dark palette), its black is
// drawn in the palette's window-text colour instead; on a light palette it is drawn as it is. It
// follows a palette change at once, as every paint reads the palette.
class InkPicture : public QWidget {
    Q_OBJECT

public:
    InkPicture(const QByteArray& script, QWidget* parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QByteArray FScript;
};
