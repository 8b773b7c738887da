#pragma once

#include <QByteArray>
#include <QColor>
#include <QSvgWidget>

// A line drawing in black, loaded from an SVG file. Where black would not read on the colour
// the picture stands on (a dark palette), its black is drawn in the palette's window-text
// colour instead; on a light palette the file is shown as it is. It follows a palette change
// at once.
class InkPicture : public QSvgWidget {
    Q_OBJECT

public:
    InkPicture(const QString& file, QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;

private:
    void FollowPalette();

    QString FFile;
    QByteArray FDrawing;
    QColor FInk; // the colour the black is drawn in now
};
