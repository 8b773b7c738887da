#pragma once

#include <QApplication>
#include <QFont>

// Makes a font the application's font for as long as it lives, then puts the previous one back.
//
// A QLineEdit lays out its text in the application's font when it is constructed, before it takes
// its parent's font. While a window whose font is set builds its edit boxes, that loads a face
// nothing draws; with the window's font as the application's meanwhile, the face is the one
// the window draws anyway.
class ScopedApplicationFont {
public:
    explicit ScopedApplicationFont(const QFont& font) : FPrevious(QApplication::font()) {
        QApplication::setFont(font);
    }
    ~ScopedApplicationFont() { QApplication::setFont(FPrevious); }

    ScopedApplicationFont(const ScopedApplicationFont&) = delete;
    ScopedApplicationFont& operator=(const ScopedApplicationFont&) = delete;

private:
    QFont FPrevious;
};
